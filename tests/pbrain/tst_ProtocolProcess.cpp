// The real engine through a pipe: whole sessions in, answers out. The same
// table runs against the Windows engine under wine (see EngineProcess.h).

#include "EngineProcess.h"

#include <QProcess>
#include <QtTest>

namespace {

const QString kAbout = QStringLiteral(R"(name="Quinarelle", version="1.0", author="Oakhollows")");

// An expected line: "*" is any one line, a trailing "*" a prefix, anything
// else the exact text.
bool Matches(const QString& actual, const QString& expected) {
    // Must come before the prefix case, which would also take "*" but demand at least one
    // character; this way an empty line matches too.
    if (expected == QLatin1String("*"))
        return true;
    // Something has to follow the prefix: for "ERROR *" the answer must start with the six
    // characters "ERROR " and be longer than that.
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1)) && actual.size() > expected.size() - 1;
    return actual == expected;
}

// Every field cell (1..19 both ways) listed in a BOARD block, except `skip`.
QByteArray FullFieldBlock(const QByteArray& skip = {}) {
    QByteArray block = "BOARD\n";
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            const QByteArray cell = QByteArray::number(x) + ',' + QByteArray::number(y);
            // Sides alternate like a chequerboard: 1,1 has the even sum 2 and gets side 1, while
            // 1,2 has the sum 3 and gets side 2.
            if (cell != skip)
                block += cell + ',' + QByteArray::number(1 + (x + y) % 2) + '\n';
        }
    return block + "DONE\n";
}

} // namespace

class ProtocolProcessTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs a function named with _data first and then the test of the same name once for
    // each row.
    void sessions_data();
    void sessions();
    void answersEachLineWithoutWaitingForMoreInput_data();
    void answersEachLineWithoutWaitingForMoreInput();
};

void ProtocolProcessTest::sessions_data() {
    // Each row is the full input of a fresh engine process, so no row depends on an earlier one.
    // Input lines that get no answer have no entry in the expected list.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // Opening rules as the game plays them.
    QTest::newRow("engine opens") << QByteArray("START 20\nBEGIN\n") << QStringList{"OK", "10,10"};
    QTest::newRow("opponent opens anywhere")
        << QByteArray("START 20\nTURN 3,7\n") << QStringList{"OK", "11,11"};
    // The usual reply cell is taken by the opponent here, so the engine moves to the one beside
    // it.
    QTest::newRow("opponent opens on 11,11")
        << QByteArray("START 20\nTURN 11,11\n") << QStringList{"OK", "10,11"};
    // Managers count 0 to 19 and the field covers 1 to 19, so 0,0 is a legal turn outside the
    // field. The second TURN shows that the stone was recorded; the TAKEBACK names a margin cell
    // that holds nothing.
    QTest::newRow("opponent's first stone in the margin still opens the game")
        << QByteArray("START 20\nTURN 0,0\nTURN 0,0\nTAKEBACK 0,19\n")
        << QStringList{"OK", "11,11", "ERROR *", "ERROR *"};
    // The single-stone extension depends on the parity of the opponent's column.
    QTest::newRow("reply to odd column")
        << QByteArray("START 20\nBEGIN\nTURN 13,10\n") << QStringList{"OK", "10,10", "11,10"};
    // Column 12 is even and the engine extends to the left of its stone, to 9,10; for column 13
    // above it went right, to 11,10.
    QTest::newRow("reply to even column")
        << QByteArray("START 20\nBEGIN\nTURN 12,10\n") << QStringList{"OK", "10,10", "9,10"};
    // Column 8 is even and would call for 9,10, but the opponent stands just beyond that cell, so
    // the engine turns to the other axis.
    QTest::newRow("reply with the left side blocked")
        << QByteArray("START 20\nBEGIN\nTURN 8,10\n") << QStringList{"OK", "10,10", "10,9"};

    // Both INFO lines go unanswered, which is why four commands give two answers.
    QTest::newRow("about and info before start")
        << QByteArray("ABOUT\nINFO timeout_turn 1000\nINFO\nSTART 20\n") << QStringList{kAbout, "OK"};
    // The sixth refusal is the one for BEGIN: it shows that none of the five bad START lines, the
    // overflowing number included, started the engine.
    QTest::newRow("start refusals keep the engine unstarted")
        << QByteArray("START\nSTART 15\nSTART abc\nSTART 20 20\nSTART 99999999999999999999999\nBEGIN\n")
        << QStringList{"ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *"};
    // The three lines of the block share one refusal. The closing 10,11 is the opening reply to
    // 11,11, so the earlier TURN 1,1 can't have left a stone.
    QTest::newRow("commands before start are refused and leave nothing behind")
        << QByteArray("BEGIN\nTURN 1,1\nTAKEBACK 1,1\nRESTART\nBOARD\n1,1,1\nDONE\nSTART 20\nTURN 11,11\n")
        << QStringList{"ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "OK", "10,11"};
    // After seven refusals 11,11 still gets the opening reply, so no bad turn was recorded. The
    // last TURN aims at the engine's own stone.
    QTest::newRow("bad turns change nothing")
        << QByteArray("START 20\nTURN 20,5\nTURN -1,5\nTURN a,b\nTURN 5\nTURN 5,5,5\nTURN\n"
                      "TURN 99999999999999999999999,1\nTURN 11,11\nTURN 10,11\n")
        << QStringList{"OK", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *",
                       "ERROR *", "ERROR *", "10,11", "ERROR *"};
    // Outside a block a stone line is an unknown command, whereas DONE is known but out of place
    // and gets ERROR. Each of the three unprintable bytes is echoed as one question mark.
    QTest::newRow("unknown commands")
        << QByteArray("HELLO world\n10,10,1\nSUGGEST\nDONE\n\x01\xff\x7f\n")
        << QStringList{"UNKNOWN HELLO", "UNKNOWN 10,10,1", "UNKNOWN SUGGEST", "ERROR *", "UNKNOWN ???"};
    QTest::newRow("lower case commands")
        << QByteArray("start 20\nBegin\nabout\n") << QStringList{"OK", "10,10", kAbout};
    QTest::newRow("arguments on commands that take none")
        << QByteArray("START 20\nBEGIN now\nRESTART all\n") << QStringList{"OK", "ERROR *", "ERROR *"};

    // The older stone goes first, so takebacks needn't run backwards through the game. The opening
    // reply at the end shows that the engine sees an empty board again.
    QTest::newRow("takeback both stones restores the empty board")
        << QByteArray("START 20\nTURN 3,7\nTAKEBACK 3,7\nTAKEBACK 11,11\nTAKEBACK 11,11\nTURN 11,11\n")
        << QStringList{"OK", "11,11", "OK", "OK", "ERROR *", "10,11"};
    // The last TAKEBACK succeeds only because the malformed ones before it left the stone in
    // place.
    QTest::newRow("takeback malformed")
        << QByteArray("START 20\nBEGIN\nTAKEBACK\nTAKEBACK 10\nTAKEBACK 10,20\nTAKEBACK 10,10\n")
        << QStringList{"OK", "10,10", "ERROR *", "ERROR *", "ERROR *", "OK"};
    // The reply to 3,3 doesn't matter for this case, hence the "*".
    QTest::newRow("restart clears the game")
        << QByteArray("START 20\nBEGIN\nTURN 3,3\nRESTART\nBEGIN\n")
        << QStringList{"OK", "10,10", "*", "OK", "10,10"};
    QTest::newRow("start again clears the game")
        << QByteArray("START 20\nTURN 3,3\nSTART 20\nTURN 11,11\n")
        << QStringList{"OK", "11,11", "OK", "10,11"};

    // In a block 1 marks the engine's stones and 2 the opponent's; the order of the lines doesn't
    // say whose stone is whose.
    QTest::newRow("board: opponent's stone listed first")
        << QByteArray("START 20\nBOARD\n11,11,2\n10,10,1\nDONE\n") << QStringList{"OK", "10,11"};
    // The same position as in "reply to odd column", set up by a block instead of turns, gets the
    // same answer.
    QTest::newRow("board: engine's stone listed first")
        << QByteArray("START 20\nBOARD\n10,10,1\n13,10,2\nDONE\n") << QStringList{"OK", "11,10"};
    // The block replaces the position that BEGIN made, so 10,10 is free again and the engine opens
    // there a second time.
    QTest::newRow("board: empty block lets the engine open")
        << QByteArray("START 20\nBEGIN\nBOARD\nDONE\n") << QStringList{"OK", "10,10", "10,10"};
    // The move is the one given without the extra line, and the failed TAKEBACK shows that 5,5 was
    // never stored.
    QTest::newRow("board: field 3 is ignored")
        << QByteArray("START 20\nBOARD\n10,10,1\n5,5,3\n13,10,2\nDONE\nTAKEBACK 5,5\n")
        << QStringList{"OK", "11,10", "ERROR *"};
    QTest::newRow("board: lower case, blanks and CR LF")
        << QByteArray("start 20\r\nboard\r\n 11 , 11 , 2 \r\n\r\n10,10,1\r\ndone\r\n")
        << QStringList{"OK", "10,11"};
    // A refused block leaves the previous position: 10,10 can still be taken back.
    QTest::newRow("board: bad coordinate refuses the whole block")
        << QByteArray("START 20\nBEGIN\nBOARD\n1,1,1\n25,3,2\n2,2,2\nDONE\nTAKEBACK 10,10\nTAKEBACK 1,1\n")
        << QStringList{"OK", "10,10", "ERROR *", "OK", "ERROR *"};
    QTest::newRow("board: cell listed twice")
        << QByteArray("START 20\nBEGIN\nBOARD\n1,1,1\n1,1,2\nDONE\nTAKEBACK 10,10\n")
        << QStringList{"OK", "10,10", "ERROR *", "OK"};
    // Each of the four blocks gets a single refusal, given for the block as a whole; an argument
    // after BOARD spoils it as a bad line does.
    QTest::newRow("board: field value out of range and junk lines")
        << QByteArray("START 20\nBOARD\n1,1,4\nDONE\nBOARD\n1,1\nDONE\nBOARD\nxyz\nDONE\nBOARD 5\nDONE\n")
        << QStringList{"OK", "ERROR *", "ERROR *", "ERROR *", "ERROR *"};
    // ABOUT brings two answers, the refusal of the open block and its own. The stone 1,1 is gone
    // with the block, so it can't be taken back.
    QTest::newRow("board: a command instead of DONE ends the block and runs")
        << QByteArray("START 20\nBOARD\n1,1,1\nABOUT\nTAKEBACK 1,1\n")
        << QStringList{"OK", "ERROR *", kAbout, "ERROR *"};
    // END gives no refusal for the open block, and ABOUT after it is not answered.
    QTest::newRow("board: END inside the block exits")
        << QByteArray("START 20\nBOARD\n1,1,1\nEND\nABOUT\n") << QStringList{"OK"};
    QTest::newRow("board: input ends inside the block")
        << QByteArray("START 20\nBOARD\n1,1,1\n2,2,2\n") << QStringList{"OK"};

    // The first block leaves only 1,1 free and the engine takes it. With the field full, both DONE
    // and a turn in the margin are refused for want of a move. Taking back 1,1 opens that one
    // cell, so BEGIN has to play there.
    QTest::newRow("full field: no move, then the last empty cell")
        << QByteArray("START 20\n" + FullFieldBlock("1,1") + FullFieldBlock() +
                      "TURN 0,5\nTAKEBACK 1,1\nBEGIN\n")
        << QStringList{"OK", "1,1", "ERROR *", "ERROR *", "OK", "1,1"};

    QTest::newRow("CR LF line ends") << QByteArray("START 20\r\nBEGIN\r\n") << QStringList{"OK", "10,10"};
    QTest::newRow("CR line ends") << QByteArray("START 20\rBEGIN\r") << QStringList{"OK", "10,10"};
    // Empty lines and lines of blanks get no answer, and ABOUT runs although the input stops
    // without a line end.
    QTest::newRow("mixed line ends and blank lines")
        << QByteArray("\n\r\n  \r\nSTART 20\r\rBEGIN\n\rABOUT") << QStringList{"OK", "10,10", kAbout};
    // A Windows runtime reading in text mode would take Ctrl-Z for the end of input.
    QTest::newRow("Ctrl-Z is just a byte")
        << QByteArray("START 20\r\n\x1a\r\nBEGIN\r\n") << QStringList{"OK", "UNKNOWN *", "10,10"};
    QTest::newRow("END stops reading") << QByteArray("START 20\nEND\nBEGIN\n") << QStringList{"OK"};
    // Cut at the limit, the line would read as TURN 1,1 with blanks after it, a valid move. ABOUT
    // shows that reading resumes at the next line.
    QTest::newRow("over-long line is refused, not cut")
        << QByteArray("START 20\nTURN 1,1" + QByteArray(100000, ' ') + "x\nABOUT\n")
        << QStringList{"OK", "ERROR *", kAbout};
}

void ProtocolProcessTest::sessions() {
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);

    const EngineRun run = RunEngine(input);
    QVERIFY2(run.finished, "the engine did not exit");
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString shown = run.lines.join(QLatin1String(" | "));
    // The count comes first because the loop below indexes run.lines by the expected list; all
    // answers are shown, as a single one would hardly explain a wrong count.
    QVERIFY2(run.lines.size() == expected.size(), qPrintable(shown));
    // Percent encoding makes CR and LF visible in the message as %0D and %0A; the characters
    // passed along stay readable.
    QVERIFY2(EveryLineEndsWith(run.output, ExpectedLineEnd()),
             qPrintable(QStringLiteral("line ends other than %1 in: %2")
                            .arg(QString::fromLatin1(ExpectedLineEnd().toPercentEncoding()),
                                 QString::fromLatin1(run.output.toPercentEncoding(" ,=\"")))));
    // The three texts go into one arg() call, which fills its places in a single pass, so a
    // percent sign in an answer isn't taken for another place.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(Matches(run.lines[i], expected[i]),
                 qPrintable(QStringLiteral("line %1: got '%2', expected '%3' (all: %4)")
                                .arg(i).arg(run.lines[i], expected[i], shown)));
}

void ProtocolProcessTest::answersEachLineWithoutWaitingForMoreInput_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

namespace {

// One conversation as a manager holds it: a command, then a wait for its
// answer with the pipe still open. Empty when all went as it should, else
// what went wrong.
QString Converse(const QByteArray& lineEnd) {
    QProcess process;
    StartEngine(process);
    if (!process.waitForStarted())
        return QStringLiteral("the engine did not start");

    // Generous waits: under wine the first answer also waits for its start.
    const auto answer = [&](const QByteArray& command) {
        // write() only queues the bytes; the wait below sends them while it waits for output.
        process.write(command + lineEnd);
        QByteArray received;
        // An answer may arrive in pieces, so reading goes on to its LF. After 20 seconds without
        // output the loop gives up and returns what there is, which then fails the comparison.
        while (!received.contains('\n') && process.waitForReadyRead(20000))
            received += process.readAllStandardOutput();
        return OutputLines(received);
    };
    // The order matters: BEGIN is refused before START.
    const QList<std::pair<QByteArray, QString>> exchanges = {
        {"START 20", "OK"}, {"BEGIN", "10,10"}, {"ABOUT", kAbout}};
    for (const auto& [command, expected] : exchanges) {
        const QStringList got = answer(command);
        // The whole list is compared, so an extra line arriving together with the right answer
        // fails as well.
        if (got != QStringList{expected})
            return QStringLiteral("%1 answered '%2', expected '%3' (status %4, error output '%5')")
                .arg(QString::fromLatin1(command), got.join(QLatin1String(" | ")), expected)
                .arg(process.exitCode())
                .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    }

    // The pipe stays open, so the engine has to exit because of END and not because its input ran
    // out.
    process.write("END" + lineEnd);
    if (!process.waitForFinished(20000))
        return QStringLiteral("the engine did not exit after END");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("the engine exited with status %1 after END").arg(process.exitCode());
    return {};
}

} // namespace

// A lone CR must be enough to end the line.
void ProtocolProcessTest::answersEachLineWithoutWaitingForMoreInput() {
    QFETCH(QByteArray, lineEnd);

    QString failure = Converse(lineEnd);
    // See RunEngine: wine now and then fails a start; the engine, being
    // deterministic, would fail the second conversation the same way.
    if (!failure.isEmpty() && UnderLauncher()) {
        // The first failure is logged before it is overwritten, so a start that needed two tries
        // still shows in the output.
        qWarning("%s; once more", qPrintable(failure));
        failure = Converse(lineEnd);
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_GUILESS_MAIN(ProtocolProcessTest)
#include "tst_ProtocolProcess.moc"
