// The real engine through a pipe: whole sessions in, answers out. The same
// table runs against the Windows engine under wine (see EngineProcess.h).

#include "EngineProcess.h"

#include <QProcess>
#include <QtTest>

namespace {

// Expected in full wherever ABOUT is sent. It ends in a quote, not an asterisk, so Matches
// compares every character of it.
const QString kAbout = QString::fromLatin1(
    "name=\"Quinarelle\", version=\"1.0\", author=\"Oakhollows\", country=\"Unknown\", "
    "www=\"https://oakhollows.example/quinarelle\", email=\"support@oakhollows.example\"");

// An expected line: "*" is any one line, a trailing "*" a prefix, anything
// else the exact text.
bool Matches(const QString& actual, const QString& expected) {
    // Must stand before the prefix test: there a bare "*" would leave an empty prefix and demand
    // at least one character, so an empty line would fail.
    if (expected == QLatin1String("*"))
        return true;
    // The wildcard has to stand for something: "ERROR *" gives the six-character prefix "ERROR ",
    // and the answer must be longer than six, so an ERROR without a reason fails.
    if (expected.endsWith(QLatin1Char('*')))
        return actual.startsWith(expected.chopped(1)) && actual.size() > expected.size() - 1;
    return actual == expected;
}

// Every field cell (1..19 both ways) listed in a BOARD block, except `skip`.
QByteArray FullFieldBlock(const QByteArray& skip = {}) {
    QByteArray block = "BOARD\n";
    for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y) {
            // Compared with `skip` as text, so `skip` must be written like "1,1", without blanks.
            // The default, an empty array, equals no cell, and all 361 are listed.
            const QByteArray cell = QByteArray::number(x) + ',' + QByteArray::number(y);
            // Owners alternate along rows and columns: 1,1 gives 1 + 2 % 2 = 1 and 1,2 gives 1 + 3
            // % 2 = 2. Diagonal neighbours share an owner.
            if (cell != skip)
                block += cell + ',' + QByteArray::number(1 + (x + y) % 2) + '\n';
        }
    return block + "DONE\n";
}

// Every cell of an N x N board listed in a BOARD block: `skip` left out,
// the cells of `closed` as field 3.
QByteArray FullBoardBlock(int size, const QByteArray& skip, const QList<QByteArray>& closed) {
    QByteArray block = "BOARD\n";
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y) {
            const QByteArray cell = QByteArray::number(x) + ',' + QByteArray::number(y);
            // `skip` is tested before `closed`, so a cell named in both is left out of the block.
            // An empty `skip` fills the whole board.
            if (cell != skip)
                block += cell + ',' + (closed.contains(cell) ? "3" : QByteArray::number(1 + (x + y) % 2)) + '\n';
        }
    return block + "DONE\n";
}

} // namespace

// Two ways of driving the engine program. The session table hands over a complete input and
// compares the collected output afterwards; the conversation test keeps the pipe open and sends
// the next command only after the last answer, which shows delays that the table cannot.
class ProtocolProcessTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the data function by its name, the test's name plus "_data", and runs the test
    // once for each row it adds. Renaming one means renaming the other.
    void sessions_data();
    void sessions();
    void answersEachLineWithoutWaitingForMoreInput_data();
    void answersEachLineWithoutWaitingForMoreInput();
};

// Each row goes through its own RunEngine call and has to send its own START. The expected list
// must hold exactly the lines answered: INFO, END and the lines inside a block add none.
void ProtocolProcessTest::sessions_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");

    // Opening rules as the game plays them.
    QTest::newRow("engine opens") << QByteArray("START 20\nBEGIN\n") << QStringList{"OK", "10,10"};
    // The answer 11,11 does not depend on the opponent's cell unless that cell is 11,11 itself,
    // which the next row covers with 10,11. Later rows use these two answers to show that a board
    // was empty.
    QTest::newRow("opponent opens anywhere")
        << QByteArray("START 20\nTURN 3,7\n") << QStringList{"OK", "11,11"};
    QTest::newRow("opponent opens on 11,11")
        << QByteArray("START 20\nTURN 11,11\n") << QStringList{"OK", "10,11"};
    // The second TURN 0,0 fails because the margin cell now holds a stone, and TAKEBACK 0,19
    // because that cell holds none.
    QTest::newRow("opponent's first stone in the margin still opens the game")
        << QByteArray("START 20\nTURN 0,0\nTURN 0,0\nTAKEBACK 0,19\n")
        << QStringList{"OK", "11,11", "ERROR *", "ERROR *"};
    // The single-stone extension depends on the parity of the opponent's column.
    QTest::newRow("reply to odd column")
        << QByteArray("START 20\nBEGIN\nTURN 13,10\n") << QStringList{"OK", "10,10", "11,10"};
    QTest::newRow("reply to even column")
        << QByteArray("START 20\nBEGIN\nTURN 12,10\n") << QStringList{"OK", "10,10", "9,10"};
    // Column 8 is even, which in the row above led to 9,10. Here that cell lies between the two
    // stones, and the engine turns to 10,9 instead.
    QTest::newRow("reply with the left side blocked")
        << QByteArray("START 20\nBEGIN\nTURN 8,10\n") << QStringList{"OK", "10,10", "10,9"};

    QTest::newRow("about and info before start")
        << QByteArray("ABOUT\nINFO timeout_turn 1000\nINFO\nSTART 20\n") << QStringList{kAbout, "OK"};
    // The manager judges fives and fouls; the engine plays the same cells.
    QTest::newRow("info rule is accepted")
        << QByteArray("INFO rule 1\nINFO rule 4\nSTART 15\nINFO rule 8\nBEGIN\n")
        << QStringList{"OK", "7,7"};
    // The seventh error belongs to BEGIN and shows that none of the six refused STARTs took
    // effect. The long number is far beyond a 64-bit integer, so it must be refused and not
    // wrapped round.
    QTest::newRow("start refusals keep the engine unstarted")
        << QByteArray("START\nSTART 14\nSTART 21\nSTART abc\nSTART 20 20\nSTART 99999999999999999999999\nBEGIN\n")
        << QStringList{"ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *"};

    // Every size from 15 to 20: the opening rules around the board's centre
    // (on 20 the game's field 1..19, on the others the whole board).
    const QList<std::tuple<int, const char*, const char*>> sizes = {
        {15, "7,7", "8,8"}, {16, "7,7", "8,8"}, {17, "8,8", "9,9"},
        {18, "8,8", "9,9"}, {19, "9,9", "10,10"}, {20, "10,10", "11,11"}};
    // The opening is (size - 1) / 2 rounded down, so 15 and 16 both give 7,7; on 20 the middle of
    // 1..19 is 10. The reply to a stone elsewhere lies one further both ways.
    for (const auto& [size, opening, answer] : sizes) {
        const QByteArray start = "START " + QByteArray::number(size) + "\n";
        QTest::newRow(qPrintable(QStringLiteral("size %1: openings").arg(size)))
            << QByteArray(start + "BEGIN\nRESTART\nTURN 0,0\n")
            << QStringList{"OK", opening, "OK", answer};
        const QByteArray last = QByteArray::number(size - 1);
        // The first coordinate off the board. For size 15, the turns at 15,0 and 0,15 and the
        // block with 15,1 are refused; TAKEBACK 14,14 fails only because the cell is empty, and
        // TURN 14,14 then gets one answer of any kind.
        const QByteArray beyond = QByteArray::number(size);
        QTest::newRow(qPrintable(QStringLiteral("size %1: coordinates 0..%2").arg(size).arg(size - 1)))
            << QByteArray(start + "TURN " + beyond + ",0\nTURN 0," + beyond + "\nBOARD\n" + beyond +
                          ",1,1\nDONE\nTAKEBACK " + last + "," + last + "\nTURN " + last + "," + last + "\n")
            << QStringList{"OK", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "*"};
    }
    // The engine's stones at 11..14 on row 14 touch the edge, so 10,14 is the one cell that
    // completes the five.
    QTest::newRow("size 15: the engine's corner moves stay on the board")
        << QByteArray("START 15\nBOARD\n14,14,1\n13,14,1\n12,14,1\n11,14,1\n0,0,2\nDONE\n")
        << QStringList{"OK", "10,14"};
    QTest::newRow("size 15: a four at the edge is not extended off the board")
        << QByteArray("START 15\nBOARD\n14,0,1\n14,1,1\n14,2,1\n14,3,1\n14,4,2\n0,0,2\nDONE\n")
        << QStringList{"OK", "*"};
    // The refused block counts as one error, given for the whole of it. The final 10,11 is the
    // reply to a first stone, so 1,1 was not kept.
    QTest::newRow("commands before start are refused and leave nothing behind")
        << QByteArray("BEGIN\nTURN 1,1\nTAKEBACK 1,1\nRESTART\nBOARD\n1,1,1\nDONE\nSTART 20\nTURN 11,11\n")
        << QStringList{"ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "OK", "10,11"};
    // Seven refusals, then 10,11 as the reply to a first stone: none of the bad turns left a
    // stone. The last TURN fails because it names the engine's own new stone.
    QTest::newRow("bad turns change nothing")
        << QByteArray("START 20\nTURN 20,5\nTURN -1,5\nTURN a,b\nTURN 5\nTURN 5,5,5\nTURN\n"
                      "TURN 99999999999999999999999,1\nTURN 11,11\nTURN 10,11\n")
        << QStringList{"OK", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *",
                       "ERROR *", "ERROR *", "10,11", "ERROR *"};
    // Only the first word is echoed, with unprintable bytes shown as "?". DONE is a known command,
    // so outside a block it gives ERROR and not UNKNOWN.
    QTest::newRow("unknown commands")
        << QByteArray("HELLO world\n10,10,1\nSUGGEST\nDONE\n\x01\xff\x7f\n")
        << QStringList{"UNKNOWN HELLO", "UNKNOWN 10,10,1", "UNKNOWN SUGGEST", "ERROR *", "UNKNOWN ???"};
    // A block the engine does not know is read to its DONE: one answer.
    QTest::newRow("unknown block: one answer")
        << QByteArray("START 20\nYXBOARD\n10,10,1\n11,11,2\n12,12,1\nDONE\nBEGIN\n")
        << QStringList{"OK", "UNKNOWN YXBOARD", "10,10"};
    // The echo keeps the sender's spelling and drops the argument. Before START such a block is
    // still answered UNKNOWN, not ERROR.
    QTest::newRow("unknown block: empty, lower case, before start, with arguments")
        << QByteArray("yxBoard\nDONE\nRENJUBOARD 5\n1,1\nDONE\nSTART 20\nYXBOARD\nDONE\n")
        << QStringList{"UNKNOWN yxBoard", "UNKNOWN RENJUBOARD", "OK", "UNKNOWN YXBOARD"};
    // After ABOUT has closed the block, 11,11,2 is read as a command again and gets an UNKNOWN of
    // its own.
    QTest::newRow("unknown block: a command before DONE ends it")
        << QByteArray("START 20\nYXBOARD\n10,10,1\nABOUT\n11,11,2\nBEGIN\n")
        << QStringList{"OK", "UNKNOWN YXBOARD", kAbout, "UNKNOWN 11,11,2", "10,10"};
    // No UNKNOWN appears here: the answer to such a block is held until the block ends, and END
    // exits without giving it.
    QTest::newRow("unknown block: END inside exits")
        << QByteArray("START 20\nYXBOARD\n10,10,1\nEND\nABOUT\n") << QStringList{"OK"};
    QTest::newRow("lower case commands")
        << QByteArray("start 20\nBegin\nabout\n") << QStringList{"OK", "10,10", kAbout};
    QTest::newRow("arguments on commands that take none")
        << QByteArray("START 20\nBEGIN now\nRESTART all\n") << QStringList{"OK", "ERROR *", "ERROR *"};

    // The second TAKEBACK 11,11 fails because the stone has gone, and 10,11 is again the reply to
    // a first stone.
    QTest::newRow("takeback both stones restores the empty board")
        << QByteArray("START 20\nTURN 3,7\nTAKEBACK 3,7\nTAKEBACK 11,11\nTAKEBACK 11,11\nTURN 11,11\n")
        << QStringList{"OK", "11,11", "OK", "OK", "ERROR *", "10,11"};
    // The last command succeeds only if the three malformed ones left the stone on 10,10.
    QTest::newRow("takeback malformed")
        << QByteArray("START 20\nBEGIN\nTAKEBACK\nTAKEBACK 10\nTAKEBACK 10,20\nTAKEBACK 10,10\n")
        << QStringList{"OK", "10,10", "ERROR *", "ERROR *", "ERROR *", "OK"};
    QTest::newRow("restart clears the game")
        << QByteArray("START 20\nBEGIN\nTURN 3,3\nRESTART\nBEGIN\n")
        << QStringList{"OK", "10,10", "*", "OK", "10,10"};
    QTest::newRow("start again clears the game")
        << QByteArray("START 20\nTURN 3,3\nSTART 20\nTURN 11,11\n")
        << QStringList{"OK", "11,11", "OK", "10,11"};

    // The order of the list matters: the side listed first counts as having opened. Here that is
    // the opponent, so the engine answers as it does to TURN 11,11; in the next row it answers as
    // to an odd column after its own opening.
    QTest::newRow("board: opponent's stone listed first")
        << QByteArray("START 20\nBOARD\n11,11,2\n10,10,1\nDONE\n") << QStringList{"OK", "10,11"};
    QTest::newRow("board: engine's stone listed first")
        << QByteArray("START 20\nBOARD\n10,10,1\n13,10,2\nDONE\n") << QStringList{"OK", "11,10"};
    // The block replaces the position and does not add to it, so the earlier stone on 10,10 is
    // gone and the cell can be played again.
    QTest::newRow("board: empty block lets the engine open")
        << QByteArray("START 20\nBEGIN\nBOARD\nDONE\n") << QStringList{"OK", "10,10", "10,10"};
    // Field 3: occupied by nobody's stone, never played, never taken back.
    QTest::newRow("board: field 3 is an occupied cell")
        << QByteArray("START 20\nBOARD\n10,10,1\n5,5,3\n13,10,2\nDONE\nTAKEBACK 5,5\nTURN 5,5\n")
        << QStringList{"OK", "11,10", "ERROR *", "ERROR *"};
    // With 10,10 closed on an otherwise empty board the engine opens on 1,1. In the other two
    // blocks the closed cell is no obstacle to the reply beside the opponent's stone.
    QTest::newRow("board: field 3 on the opening cell")
        << QByteArray("START 20\nBOARD\n10,10,3\nDONE\nBOARD\n11,11,2\n11,10,3\nDONE\n"
                      "START 15\nBOARD\n7,7,3\n8,8,2\nDONE\n")
        << QStringList{"OK", "1,1", "10,11", "OK", "7,8"};
    // "o S S S E" cannot take the 3 cell; "E S S S o" counts it as nobody's.
    QTest::newRow("board: field 3 at the end of a three")
        << QByteArray("START 20\nBOARD\n5,5,2\n6,5,2\n7,5,2\n8,5,3\n12,12,1\nDONE\n"
                      "BOARD\n5,5,2\n6,5,2\n7,5,2\n12,12,1\nDONE\n")
        << QStringList{"OK", "4,5", "8,5"};
    QTest::newRow("board: field 3 listed twice or with a stone")
        << QByteArray("START 20\nBEGIN\nBOARD\n1,1,3\n1,1,2\nDONE\nTAKEBACK 10,10\n")
        << QStringList{"OK", "10,10", "ERROR *", "OK"};
    // The first block leaves only 3,4 free. The second replaces it and leaves nothing, so its DONE
    // is answered with an error.
    QTest::newRow("full board of 15 with field-3 cells: the last empty cell")
        << QByteArray("START 15\n" + FullBoardBlock(15, "3,4", {"0,0", "7,7", "14,14"}) +
                      FullBoardBlock(15, "", {"0,0"}))
        << QStringList{"OK", "3,4", "ERROR *"};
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
    // Each block yields one error, at its end. BOARD 5 still opens a block; otherwise the DONE
    // after it would add a sixth answer.
    QTest::newRow("board: field value out of range and junk lines")
        << QByteArray("START 20\nBOARD\n1,1,4\nDONE\nBOARD\n1,1\nDONE\nBOARD\nxyz\nDONE\nBOARD 5\nDONE\n")
        << QStringList{"OK", "ERROR *", "ERROR *", "ERROR *", "ERROR *"};
    // The cut-off block reports its error before ABOUT is answered, and the failing TAKEBACK shows
    // that 1,1 was never placed.
    QTest::newRow("board: a command instead of DONE ends the block and runs")
        << QByteArray("START 20\nBOARD\n1,1,1\nABOUT\nTAKEBACK 1,1\n")
        << QStringList{"OK", "ERROR *", kAbout, "ERROR *"};
    QTest::newRow("board: END inside the block exits")
        << QByteArray("START 20\nBOARD\n1,1,1\nEND\nABOUT\n") << QStringList{"OK"};
    QTest::newRow("board: input ends inside the block")
        << QByteArray("START 20\nBOARD\n1,1,1\n2,2,2\n") << QStringList{"OK"};

    // The three stones are really on the board afterwards: TAKEBACK finds the third, 8,7.
    QTest::newRow("swap2: the engine places three")
        << QByteArray("START 20\nSWAP2BOARD\nDONE\nSTART 15\nswap2board\nDONE\nTAKEBACK 8,7\n")
        << QStringList{"OK", "10,10 11,11 11,10", "OK", "7,7 8,8 8,7", "OK"};
    QTest::newRow("swap2: with three stones the engine plays the fourth")
        << QByteArray("START 15\nSWAP2BOARD\n7,7\n8,8\n8,7\nDONE\nTURN 9,8\nTURN 7,7\nTURN 0,0\n")
        << QStringList{"OK", "9,8", "ERROR *", "ERROR *", "*"};
    // Black holds the first, third and fifth stones, 10..12 on row 10. Having swapped, the engine
    // extends that row to 13,10 after the opponent blocks 9,10.
    QTest::newRow("swap2: five stones, black's three open: SWAP, then the game goes on")
        << QByteArray("START 20\nSWAP2BOARD\n10,10\n11,11\n11,10\n3,3\n12,10\nDONE\nTURN 9,10\n")
        << QStringList{"OK", "SWAP", "13,10"};
    // White's 9,7 closes one end of black's 6..8, so the engine stays white: 10,6 lines up with
    // 8,8 and 9,7.
    QTest::newRow("swap2: five stones, black's three closed: the sixth stone")
        << QByteArray("START 15\nSWAP2BOARD\n7,7\n8,8\n8,7\n9,7\n6,7\nDONE\n")
        << QStringList{"OK", "10,6"};
    // Refused in turn: one stone, a repeated cell, a third number, a cell off the board, an
    // argument, four stones, and a block cut off by BEGIN. BEGIN then runs, which gives the "*",
    // and 7,7 is still there to take back.
    QTest::newRow("swap2: refused blocks keep the position")
        << QByteArray("START 15\nBEGIN\nSWAP2BOARD\n1,1\nDONE\nSWAP2BOARD\n1,1\n1,1\n2,2\nDONE\n"
                      "SWAP2BOARD\n1,1,1\nDONE\nSWAP2BOARD\n15,1\nDONE\nSWAP2BOARD 3\nDONE\n"
                      "SWAP2BOARD\n1,1\n2,2\n3,3\n4,4\nDONE\nSWAP2BOARD\n1,1\nBEGIN\nTAKEBACK 7,7\n")
        << QStringList{"OK", "7,7", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *", "ERROR *",
                       "ERROR *", "*", "OK"};
    QTest::newRow("swap2: before start")
        << QByteArray("SWAP2BOARD\nDONE\nSTART 20\nBEGIN\n") << QStringList{"ERROR *", "OK", "10,10"};

    // TURN 0,5 gets an error although margin cells are empty, because the engine may not play in
    // column 0 or row 0. Taking back 1,1 frees a field cell, and BEGIN plays it even on a crowded
    // board.
    QTest::newRow("full field: no move, then the last empty cell")
        << QByteArray("START 20\n" + FullFieldBlock("1,1") + FullFieldBlock() +
                      "TURN 0,5\nTAKEBACK 1,1\nBEGIN\n")
        << QStringList{"OK", "1,1", "ERROR *", "ERROR *", "OK", "1,1"};

    QTest::newRow("CR LF line ends") << QByteArray("START 20\r\nBEGIN\r\n") << QStringList{"OK", "10,10"};
    QTest::newRow("CR line ends") << QByteArray("START 20\rBEGIN\r") << QStringList{"OK", "10,10"};
    // ABOUT has no line end, so it is answered only if the engine treats the end of input as the
    // end of a line.
    QTest::newRow("mixed line ends and blank lines")
        << QByteArray("\n\r\n  \r\nSTART 20\r\rBEGIN\n\rABOUT") << QStringList{"OK", "10,10", kAbout};
    // A Windows runtime reading in text mode would take Ctrl-Z for the end of input.
    QTest::newRow("Ctrl-Z is just a byte")
        << QByteArray("START 20\r\n\x1a\r\nBEGIN\r\n") << QStringList{"OK", "UNKNOWN *", "10,10"};
    QTest::newRow("END stops reading") << QByteArray("START 20\nEND\nBEGIN\n") << QStringList{"OK"};
    // Cut at a length limit, this line would read as a valid TURN 1,1. ABOUT shows that the rest
    // of the line is dropped and reading resumes at the next one.
    QTest::newRow("over-long line is refused, not cut")
        << QByteArray("START 20\nTURN 1,1" + QByteArray(100000, ' ') + "x\nABOUT\n")
        << QStringList{"OK", "ERROR *", kAbout};
}

void ProtocolProcessTest::sessions() {
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);

    const EngineRun run = RunEngine(input);
    // Comes first because the exit status and code mean nothing for a process that has not ended.
    QVERIFY2(run.finished, "the engine did not exit");
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 0);
    const QString shown = run.lines.join(QLatin1String(" | "));
    // Guards the loop below, which indexes both lists by the same number. The message shows all
    // answers, since one missing line shifts those after it.
    QVERIFY2(run.lines.size() == expected.size(), qPrintable(shown));
    // Checked on the raw output, where the line ends are still present. Percent encoding makes
    // them visible in the message: CR LF appears as %0D%0A.
    QVERIFY2(EveryLineEndsWith(run.output, ExpectedLineEnd()),
             qPrintable(QStringLiteral("line ends other than %1 in: %2")
                            .arg(QString::fromLatin1(ExpectedLineEnd().toPercentEncoding()),
                                 QString::fromLatin1(run.output.toPercentEncoding(" ,=\"")))));
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(Matches(run.lines[i], expected[i]),
                 qPrintable(QStringLiteral("line %1: got '%2', expected '%3' (all: %4)")
                                .arg(i).arg(run.lines[i], expected[i], shown)));
}

void ProtocolProcessTest::answersEachLineWithoutWaitingForMoreInput_data() {
    QTest::addColumn<QByteArray>("lineEnd");
    // The hardest of the three: an engine that waited to see whether LF follows CR would hang
    // here, while the table's CR row would pass because the next bytes are already in the pipe.
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

namespace {

// One conversation as a manager holds it: a command, then a wait for its
// answer with the pipe still open. Empty when all went as it should, else
// what went wrong.
QString Converse(const QByteArray& lineEnd) {
    // Local to the conversation: on an early return the destructor kills an engine that is still
    // running.
    QProcess process;
    StartEngine(process);
    if (!process.waitForStarted())
        return QStringLiteral("the engine did not start");

    // Generous waits: under wine the first answer also waits for its start.
    const auto answer = [&](const QByteArray& command) {
        process.write(command + lineEnd);
        QByteArray received;
        // One read may bring only part of a line, so it goes on until LF, which ends both LF and
        // CR LF lines. The 20 seconds apply to each wait; when one runs out, the partial text is
        // returned and fails the comparison.
        while (!received.contains('\n') && process.waitForReadyRead(20000))
            received += process.readAllStandardOutput();
        return OutputLines(received);
    };
    const QList<std::pair<QByteArray, QString>> exchanges = {
        {"START 20", "OK"}, {"BEGIN", "10,10"}, {"ABOUT", kAbout}};
    for (const auto& [command, expected] : exchanges) {
        const QStringList got = answer(command);
        // Compared exactly, without wildcards. A second line that arrived in the same read makes
        // the list longer and fails too.
        if (got != QStringList{expected})
            return QStringLiteral("%1 answered '%2', expected '%3' (status %4, error output '%5')")
                .arg(QString::fromLatin1(command), got.join(QLatin1String(" | ")), expected)
                .arg(process.exitCode())
                .arg(QString::fromLocal8Bit(process.readAllStandardError()));
    }

    process.write("END" + lineEnd);
    if (!process.waitForFinished(20000))
        return QStringLiteral("the engine did not exit after END");
    // waitForFinished also succeeds after a crash, so the kind of exit and the code are checked
    // separately.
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
        // Logs the first failure before it is overwritten; the second conversation alone then
        // decides the result.
        qWarning("%s; once more", qPrintable(failure));
        failure = Converse(lineEnd);
    }
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Creates a QCoreApplication and no GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(ProtocolProcessTest)
#include "tst_ProtocolProcess.moc"
