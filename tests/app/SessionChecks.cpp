#include "SessionChecks.h"

#include "game/GameClock.h"
#include "mainwindow/StoneSprite.h"
#include "mainwindow/TForm1.h"
#include "game/ProductInfo.h"
#include "persistence/StoredValues.h"
#include "widgets/PictureControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace quinarelle;

namespace SessionChecks {

namespace {

const QStringList& IntegerNames() {
    static const QStringList names = {
        QStringLiteral("NField"),  QStringLiteral("NPair"),  QStringLiteral("HumanFirst"),
        QStringLiteral("GameAll"), QStringLiteral("GameWin"), QStringLiteral("Score1"),
        QStringLiteral("Score2"),  QStringLiteral("Score3"),  QStringLiteral("Score4"),
        QStringLiteral("Score5")};
    return names;
}

const QStringList& TextNames() {
    static const QStringList names = {
        QStringLiteral("DisplayName"), QStringLiteral("Version"), QStringLiteral("URL"),
        QStringLiteral("Player1"),     QStringLiteral("Player2"), QStringLiteral("Player3"),
        QStringLiteral("Player4"),     QStringLiteral("Player5")};
    return names;
}

// A store keeps one parse per file name for the whole process, so the file
// is read through a copy under a name never opened before.
std::unique_ptr<QSettings> ParseFromDisk(const QString& iniPath, QTemporaryFile& copy, QString& fault) {
    QFile original(iniPath);
    if (!original.open(QIODevice::ReadOnly)) {
        fault = QStringLiteral("settings file %1 cannot be read: %2").arg(iniPath, original.errorString());
        return nullptr;
    }
    copy.setFileTemplate(QDir::tempPath() + QStringLiteral("/quinarelle-monkey-XXXXXX.ini"));
    if (!copy.open() || copy.write(original.readAll()) < 0 || !copy.flush()) {
        fault = QStringLiteral("cannot copy the settings file: %1").arg(copy.errorString());
        return nullptr;
    }
    copy.close();
    return std::make_unique<QSettings>(copy.fileName(), QSettings::IniFormat);
}

QString Describe(const std::vector<std::int32_t>& scores) {
    QStringList parts;
    for (std::int32_t score : scores)
        parts << QString::number(score);
    return parts.join(QLatin1Char(' '));
}

bool SamePicture(const QPixmap& a, const QPixmap& b) {
    return a.cacheKey() == b.cacheKey() || a.toImage() == b.toImage();
}

} // namespace

int CountStones(const Board& board, CellState side) {
    int count = 0;
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y)
            count += board(X, Y) == side;
    return count;
}

QString StoredText(const QString& iniPath, const QString& name) {
    QTemporaryFile copy;
    QString fault;
    const auto settings = ParseFromDisk(iniPath, copy, fault);
    return settings ? settings->value(name).toString() : QString();
}

QStringList StoredSettings(const QString& iniPath, const GameSession& session) {
    QStringList faults;
    QTemporaryFile copy;
    QString fault;
    const auto settings = ParseFromDisk(iniPath, copy, fault);
    if (!settings)
        return {fault};
    if (settings->status() != QSettings::NoError)
        return {QStringLiteral("the settings file does not parse (status %1)").arg(int(settings->status()))};

    QStringList expected = IntegerNames() + TextNames();
    QStringList keys = settings->allKeys();
    expected.sort();
    keys.sort();
    if (keys != expected)
        faults << QStringLiteral("stored values are [%1], expected the 18 [%2]")
                      .arg(keys.join(QLatin1Char(',')), expected.join(QLatin1Char(',')));

    std::map<QString, std::int32_t> integers;
    for (const QString& name : IntegerNames()) {
        const QVariant stored = settings->value(name);
        if (const std::optional<std::int32_t> value = StoredValues::ToInteger(stored))
            integers[name] = *value;
        else
            faults << QStringLiteral("%1 is not an integer: %2").arg(name, StoredValues::Describe(stored));
    }
    for (const QString& name : TextNames())
        if (!StoredValues::ToName(settings->value(name)))
            faults << QStringLiteral("%1 is not a text: %2").arg(name, StoredValues::Describe(settings->value(name)));
    if (!faults.isEmpty())
        return faults;

    const auto text = [&](const char* name) { return settings->value(QLatin1String(name)).toString(); };
    if (text("DisplayName") != QLatin1String(product::kName) || text("Version") != QLatin1String(product::kVersion) ||
        text("URL") != QLatin1String(product::kWebAddress))
        faults << QStringLiteral("identification values changed: %1, %2, %3")
                      .arg(text("DisplayName"), text("Version"), text("URL"));
    for (const char* name : {"NField", "NPair"})
        if (integers[QLatin1String(name)] < 1 || integers[QLatin1String(name)] > 3)
            faults << QStringLiteral("%1 stored as %2").arg(QLatin1String(name)).arg(integers[QLatin1String(name)]);
    if (integers[QStringLiteral("HumanFirst")] != 0 && integers[QStringLiteral("HumanFirst")] != 1)
        faults << QStringLiteral("HumanFirst stored as %1").arg(integers[QStringLiteral("HumanFirst")]);

    // Every change of a counter is written at once, so the file and the
    // session agree whenever no game is ending.
    if (integers[QStringLiteral("GameAll")] != session.GameAll ||
        integers[QStringLiteral("GameWin")] != session.GameWin)
        faults << QStringLiteral("stored counters %1/%2, session %3/%4")
                      .arg(integers[QStringLiteral("GameWin")])
                      .arg(integers[QStringLiteral("GameAll")])
                      .arg(session.GameWin)
                      .arg(session.GameAll);

    // A record replaces one rank in memory and in the file alike; sorting
    // only reorders equal scores in memory. So the file keeps the session's
    // scores, and in order, since the run began from an empty file.
    std::vector<std::int32_t> stored;
    std::vector<std::int32_t> held;
    for (int r = 1; r <= HighScoreTable::Ranks; ++r) {
        stored.push_back(integers[QStringLiteral("Score%1").arg(r)]);
        held.push_back(session.Scores.Score[r]);
    }
    if (!std::is_sorted(stored.begin(), stored.end()))
        faults << QStringLiteral("stored scores out of order: %1").arg(Describe(stored));
    std::sort(stored.begin(), stored.end());
    std::sort(held.begin(), held.end());
    if (stored != held)
        faults << QStringLiteral("stored scores %1, session %2").arg(Describe(stored), Describe(held));
    return faults;
}

QStringList SessionValues(const GameSession& session) {
    QStringList faults;
    if (session.GameWin < 0 || session.GameAll < session.GameWin)
        faults << QStringLiteral("counters GameWin %1, GameAll %2").arg(session.GameWin).arg(session.GameAll);
    std::vector<std::int32_t> scores(session.Scores.Score.begin() + 1, session.Scores.Score.end());
    if (!std::is_sorted(scores.begin(), scores.end()))
        faults << QStringLiteral("scores out of order: %1").arg(Describe(scores));
    for (int r = 1; r <= HighScoreTable::Ranks; ++r)
        if (session.Scores.Score[r] <= 0)
            faults << QStringLiteral("rank %1 holds %2 moves").arg(r).arg(session.Scores.Score[r]);
    return faults;
}

QStringList Labels(const TForm1& form, const GameSession& session) {
    QStringList faults;
    const auto expect = [&](const QLabel* label, const std::string& shown, const char* what) {
        if (label->text() != QString::fromStdString(shown))
            faults << QStringLiteral("%1 label shows \"%2\", the session holds \"%3\"")
                          .arg(QLatin1String(what), label->text(), QString::fromStdString(shown));
    };
    expect(form.TimeLabel, FormatClock(session.TimeMin, session.TimeSec), "time");
    expect(form.MoveLabel, std::to_string(session.MoveCount), "move");
    expect(form.CountLabel, FormatScore(session.GameWin, session.GameAll), "score");
    return faults;
}

QStringList Stones(const TForm1& form, const GameSession& session) {
    QStringList faults;
    // The sprite drawn last at a cell is the one on top.
    std::map<std::pair<int, int>, const StoneSprite*> top;
    for (const StoneSprite* sprite : form.Sprites()) {
        const QPoint offset = sprite->pos() - form.Field->pos();
        const int X = offset.x() / TForm1::kCellSize;
        const int Y = offset.y() / TForm1::kCellSize;
        if (offset.x() % TForm1::kCellSize || offset.y() % TForm1::kCellSize || !Board::InField(X, Y)) {
            faults << QStringLiteral("a stone sprite at (%1, %2) lies off the field's cells")
                          .arg(sprite->x())
                          .arg(sprite->y());
            continue;
        }
        if (session.Board(X, Y) == csEmpty)
            faults << QStringLiteral("a stone sprite on the empty cell (%1, %2)").arg(X).arg(Y);
        top[{X, Y}] = sprite;
    }
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y) {
            const CellState cell = session.Board(X, Y);
            if (cell == csEmpty)
                continue;
            if (!Board::InField(X, Y)) {
                faults << QStringLiteral("a stone outside the field at (%1, %2)").arg(X).arg(Y);
                continue;
            }
            const auto found = top.find({X, Y});
            if (found == top.end()) {
                faults << QStringLiteral("no sprite shows the stone at (%1, %2)").arg(X).arg(Y);
                continue;
            }
            const PictureControl* owner = cell == csHuman ? form.CellA : form.CellB;
            if (!SamePicture(found->second->picture(), owner->picture()))
                faults << QStringLiteral("the stone at (%1, %2) shows the wrong picture").arg(X).arg(Y);
        }

    const int human = CountStones(session.Board, csHuman);
    const int computer = CountStones(session.Board, csComputer);
    const bool full = human + computer == Board::FieldMax * Board::FieldMax;
    if (human != session.MoveCount)
        faults << QStringLiteral("%1 human stones for a move count of %2").arg(human).arg(session.MoveCount);
    if (computer > human + 1 || (computer < human && !full))
        faults << QStringLiteral("%1 computer stones against %2 human ones").arg(computer).arg(human);
    return faults;
}

QStringList BoardGrowth(const Board& before, const Board& after) {
    const int stonesBefore = CountStones(before, csHuman) + CountStones(before, csComputer);
    const int stonesAfter = CountStones(after, csHuman) + CountStones(after, csComputer);
    if (stonesAfter < stonesBefore)
        return {}; // a new game
    QStringList faults;
    for (int X = 1; X <= Board::Size; ++X)
        for (int Y = 1; Y <= Board::Size; ++Y)
            if (before(X, Y) != csEmpty && after(X, Y) != before(X, Y))
                faults << QStringLiteral("the stone at (%1, %2) changed from %3 to %4")
                              .arg(X)
                              .arg(Y)
                              .arg(int(before(X, Y)))
                              .arg(int(after(X, Y)));
    return faults;
}

} // namespace SessionChecks
