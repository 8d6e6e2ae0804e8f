// Random and damaged input must never crash or hang the engine, and every
// answer must be one the protocol allows. The in-process run also checks
// that a move is only ever played on an empty playable cell; random games
// on every board size check every move of whole games; the process runs
// check that the real program answers byte for byte as the session does
// (the Windows engine too, under wine: see EngineProcess.h).

#include "EngineProcess.h"
#include "FuzzInput.h"
#include "RandomGames.h"
#include "pbrain/LineSplitter.h"
#include "pbrain/ProtocolSession.h"
#include "pbrain/ProtocolText.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <memory>

using namespace quinarelle;

namespace {

constexpr std::string_view kAbout =
    R"(name="Quinarelle", version="1.0", author="Oakhollows", country="Unknown", )"
    R"(www="https://oakhollows.example/quinarelle", email="support@oakhollows.example")";

// Bytes above 0x7e fail whether char is signed or not: they compare as negative or as too large.
// Empty text passes here and is turned down by IsAllowedAnswer(), which asks for a known form.
bool IsPrintableText(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// "x,y" with both 0..19, written as the engine writes numbers.
std::optional<Cell> MoveCell(std::string_view answer) {
    const auto comma = answer.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    int x = 0, y = 0;
    const auto xs = answer.substr(0, comma), ys = answer.substr(comma + 1);
    const auto rx = std::from_chars(xs.data(), xs.data() + xs.size(), x);
    const auto ry = std::from_chars(ys.data(), ys.data() + ys.size(), y);
    if (rx.ec != std::errc{} || rx.ptr != xs.data() + xs.size() || ry.ec != std::errc{} ||
        ry.ptr != ys.data() + ys.size() || x < 0 || y < 0 || x >= kLargestBoard || y >= kLargestBoard ||
        CellText({x, y}) != answer)
        return std::nullopt;
    return Cell{x, y};
}

// The cells of a move ("x,y") or of the three stones of a Swap2 opening
// ("x1,y1 x2,y2 x3,y3"); empty for anything else.
std::vector<Cell> AnswerCells(std::string_view answer) {
    std::vector<Cell> cells;
    for (std::size_t from = 0; from <= answer.size();) {
        const auto blank = std::min(answer.find(' ', from), answer.size());
        const auto cell = MoveCell(answer.substr(from, blank - from));
        if (!cell)
            return {};
        cells.push_back(*cell);
        from = blank + 1;
    }
    return cells.size() == 1 || cells.size() == 3 ? cells : std::vector<Cell>{};
}

bool IsAllowedAnswer(std::string_view answer) {
    if (!IsPrintableText(answer))
        return false;
    if (answer == "OK" || answer == "SWAP" || answer == kAbout || !AnswerCells(answer).empty())
        return true;
    for (std::string_view prefix : {"ERROR ", "UNKNOWN "})
        if (answer.starts_with(prefix) && answer.size() > prefix.size())
            return true;
    return false;
}

// The stone list and the cells agree: every listed stone is on its cell and
// nothing else but the closed cells is occupied.
bool PositionConsistent(const EnginePosition& position) {
    int occupied = 0, closed = 0;
    for (int x = 0; x < position.Size(); ++x)
        for (int y = 0; y < position.Size(); ++y) {
            occupied += position.IsOccupied({x, y}) ? 1 : 0;
            closed += position.IsClosed({x, y}) ? 1 : 0;
        }
    if (occupied != static_cast<int>(position.Stones().size()) + closed)
        return false;
    return std::ranges::all_of(position.Stones(), [&](const PlacedStone& stone) {
        return position.At(stone.cell) == stone.side && !position.IsClosed(stone.cell);
    });
}

QByteArray Describe(std::string_view line) {
    return QByteArray::fromStdString("'" + Printable(line) + "'");
}

} // namespace

class ProtocolFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void sessionSurvivesRandomLines();
    void engineAnswersRandomInputLikeTheSession();
    void randomGamesOnEverySize_data();
    void randomGamesOnEverySize();
    void engineAnswersRandomGamesLikeTheSession();
};

void ProtocolFuzzTest::sessionSurvivesRandomLines() {
    constexpr int kLines = 200000;
    FuzzInput input(7);
    std::mt19937 chunking(11);
    auto session = std::make_unique<ProtocolSession>();
    LineSplitter splitter(ProtocolSession::kMaxLineLength);
    int lines = 0, answers = 0, moves = 0, sessions = 1;

    QElapsedTimer timer;
    timer.start();
    for (int generated = 0; generated < kLines; ++generated) {
        const std::string bytes = input.NextLine(true) + input.NextLineEnd();
        // Pipes deliver arbitrary pieces; feed the bytes in random cuts.
        std::size_t from = 0;
        while (from < bytes.size()) {
            const std::size_t length = std::uniform_int_distribution<std::size_t>(1, 64)(chunking);
            for (const std::string& line : splitter.Feed(std::string_view(bytes).substr(from, length))) {
                ++lines;
                const EnginePosition before = session->Position();
                const bool endsBoardBlock = session->InBoardBlock();  // DONE replaces the position
                const auto out = session->HandleLine(line);
                QVERIFY2(out.size() <= 2, Describe(line).constData());
                for (const std::string& answer : out) {
                    ++answers;
                    QVERIFY2(IsAllowedAnswer(answer),
                             (Describe(line) + " -> " + Describe(answer)).constData());
                    const auto cells = AnswerCells(answer);
                    const auto& after = session->Position();
                    for (const Cell& cell : cells) {
                        ++moves;
                        // Played on a cell that was free, and recorded as the engine's stone.
                        QVERIFY2(after.IsPlayable(cell), (Describe(line) + " -> " + Describe(answer)).constData());
                        QVERIFY2(endsBoardBlock || !before.IsOccupied(cell), Describe(line).constData());
                        QCOMPARE(std::ranges::count_if(after.Stones(), [&](const PlacedStone& s) { return s.cell == cell; }), 1);
                    }
                    if (cells.size() == 1) {
                        QVERIFY(after.Stones().back().cell == cells[0]);
                        QVERIFY(after.Stones().back().side == kEngineSide);
                    } else if (cells.size() == 3) {
                        // A Swap2 opening: the engine holds black, the first and third.
                        QVERIFY(after.At(cells[0]) == kEngineSide && after.At(cells[2]) == kEngineSide);
                        QVERIFY(after.At(cells[1]) == kOpponentSide);
                    }
                }
                if (lines % 997 == 0)
                    QVERIFY2(PositionConsistent(session->Position()), Describe(line).constData());
                if (session->Finished()) {
                    QVERIFY(session->HandleLine("ABOUT").empty());
                    session = std::make_unique<ProtocolSession>();
                    ++sessions;
                }
            }
            from += length;
        }
    }
    qInfo("%d lines, %d answers (%d moves), %d sessions ended by END, in %.1f s", lines, answers,
          moves, sessions - 1, static_cast<double>(timer.elapsed()) / 1000.0);
    QVERIFY(lines >= kLines);
    QVERIFY(moves > 1000);
}

void ProtocolFuzzTest::engineAnswersRandomInputLikeTheSession() {
    constexpr int kLines = 100000;
    FuzzInput input(2024);
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i)
        bytes += QByteArray::fromStdString(input.NextLine(false) + input.NextLineEnd());

    ProtocolSession session;
    LineSplitter splitter(ProtocolSession::kMaxLineLength);
    QStringList expected;
    for (const std::string& line : splitter.Feed(bytes.toStdString()))
        for (const std::string& answer : session.HandleLine(line))
            expected << QString::fromStdString(answer);
    if (const auto last = splitter.Finish())
        for (const std::string& answer : session.HandleLine(*last))
            expected << QString::fromStdString(answer);
    QVERIFY(!session.Finished());

    QElapsedTimer timer;
    timer.start();
    const EngineRun run = RunEngine(bytes, 300000);
    const double seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    QVERIFY2(run.finished, "the engine hung");
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(run.lines[i], expected[i]);
    QVERIFY(EveryLineEndsWith(run.output, ExpectedLineEnd()));
    const auto moves = std::ranges::count_if(run.lines, [](const QString& line) {
        return !AnswerCells(line.toStdString()).empty();
    });
    qInfo("%d lines (%lld bytes) through the engine: %lld answers (%lld moves) in %.1f s", kLines,
          static_cast<long long>(bytes.size()), static_cast<long long>(run.lines.size()),
          static_cast<long long>(moves), seconds);
}

void ProtocolFuzzTest::randomGamesOnEverySize_data() {
    QTest::addColumn<int>("size");
    for (int size = kSmallestBoard; size <= kLargestBoard; ++size)
        QTest::newRow(qPrintable(QStringLiteral("%1 x %1").arg(size))) << size;
}

// Whole games to a five or a full board, every answer checked as it comes.
void ProtocolFuzzTest::randomGamesOnEverySize() {
    QFETCH(int, size);
    constexpr int kGames = 3000;
    RandomGames games(size, 5000 + static_cast<std::uint32_t>(size));
    int fives = 0, full = 0;
    long long moves = 0;
    for (int i = 0; i < kGames; ++i) {
        const RandomGames::Game game = games.Play();
        QVERIFY2(game.failure.empty(),
                 qPrintable(QStringLiteral("game %1: %2").arg(i).arg(QString::fromStdString(game.failure))));
        (game.five ? fives : full) += 1;
        moves += game.moves;
    }
    qInfo("%d x %d: %d random games, every answer legal: %d to a five, %d to a full board, "
          "%lld moves of the engine", size, size, kGames, fives, full, moves);
    QVERIFY(fives > 0 && full > 0);
}

// The real engine plays the same games: the input of a few games per size,
// answered as the session answered it.
void ProtocolFuzzTest::engineAnswersRandomGamesLikeTheSession() {
    constexpr int kGamesPerSize = 200;
    QByteArray bytes;
    QStringList expected;
    for (int size = kSmallestBoard; size <= kLargestBoard; ++size) {
        RandomGames games(size, 900 + static_cast<std::uint32_t>(size));
        for (int i = 0; i < kGamesPerSize; ++i) {
            const RandomGames::Game game = games.Play();
            QVERIFY(game.failure.empty());
            bytes += QByteArray::fromStdString(game.input);
            for (const std::string& answer : game.answers)
                expected << QString::fromStdString(answer);
        }
    }
    const EngineRun run = RunEngine(bytes, 300000);
    QVERIFY2(run.finished, "the engine hung");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(run.lines[i], expected[i]);
    QVERIFY(EveryLineEndsWith(run.output, ExpectedLineEnd()));
    qInfo("%d games per size 15..20 through the engine: %lld answers, all as the session's",
          kGamesPerSize, static_cast<long long>(run.lines.size()));
}

QTEST_GUILESS_MAIN(ProtocolFuzzTest)
#include "tst_ProtocolFuzz.moc"
