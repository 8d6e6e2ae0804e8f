// Line ends as managers send them, including a line end split between two
// reads of the pipe.

#include "pbrain/LineSplitter.h"

#include <QtTest>

#include <string>
#include <vector>

using quinarelle::LineSplitter;

using Lines = std::vector<std::string>;
// QFETCH and addColumn carry table cells as QVariant, so the vector type has to be known to the
// meta-type system.
Q_DECLARE_METATYPE(Lines)

class LineSplitterTest : public QObject {
    Q_OBJECT

private slots:
    void splitsLines_data();
    void splitsLines();
    void crEndsTheLineBeforeItsLfArrives();
    void overlongLineKeepsOneByteMoreThanTheLimit();
};

void LineSplitterTest::splitsLines_data() {
    QTest::addColumn<QStringList>("chunks");  // fed one after another
    QTest::addColumn<Lines>("expected");      // completed lines, then the unterminated rest

    QTest::newRow("LF") << QStringList{"A\nB\n"} << Lines{"A", "B"};
    QTest::newRow("CR LF") << QStringList{"A\r\nB\r\n"} << Lines{"A", "B"};
    QTest::newRow("CR") << QStringList{"A\rB\r"} << Lines{"A", "B"};
    // The CR ends A in the first read, the LF opening the second read belongs to it and adds no
    // empty line, and the last LF likewise belongs to the CR after B.
    QTest::newRow("CR LF split between reads") << QStringList{"A\r", "\nB\r", "\n"} << Lines{"A", "B"};
    QTest::newRow("LF CR is two line ends") << QStringList{"A\n\rB\n"} << Lines{"A", "", "B"};
    QTest::newRow("CR CR is two line ends") << QStringList{"A\r\rB\n"} << Lines{"A", "", "B"};
    QTest::newRow("last line without an end") << QStringList{"A\nB"} << Lines{"A", "B"};
    QTest::newRow("bytes across reads") << QStringList{"ST", "ART 2", "0\nBE", "GIN"}
                                        << Lines{"START 20", "BEGIN"};
    // An empty read completes no line, and Finish() has no rest to hand over.
    QTest::newRow("nothing") << QStringList{""} << Lines{};
}

void LineSplitterTest::splitsLines() {
    QFETCH(QStringList, chunks);
    QFETCH(Lines, expected);

    // The limit lies well above every row's line length, so it plays no part here.
    LineSplitter splitter(100);
    Lines lines;
    for (const QString& chunk : chunks)
        for (std::string& line : splitter.Feed(chunk.toStdString()))
            lines.push_back(std::move(line));
    // Finish() gives a value just when bytes without a line end are left over.
    if (auto last = splitter.Finish())
        lines.push_back(*last);
    QCOMPARE(lines, expected);
}

void LineSplitterTest::crEndsTheLineBeforeItsLfArrives() {
    LineSplitter splitter(100);
    QCOMPARE(splitter.Feed("BEGIN\r"), Lines{"BEGIN"});
    QCOMPARE(splitter.Feed("\n"), Lines{});
    QVERIFY(!splitter.Finish());
}

void LineSplitterTest::overlongLineKeepsOneByteMoreThanTheLimit() {
    LineSplitter splitter(10);
    // Of the 25 bytes 11 are kept, so a caller comparing with the limit of 10 can tell an overlong
    // line from one that just fits. The rest is dropped up to the LF, and the next line comes out
    // whole.
    const Lines lines = splitter.Feed(std::string(25, 'x') + "\nshort\n");
    QCOMPARE(lines, (Lines{std::string(11, 'x'), "short"}));
}

QTEST_GUILESS_MAIN(LineSplitterTest)
#include "tst_LineSplitter.moc"
