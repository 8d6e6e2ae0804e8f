// The status labels paint digits and colons from the artwork's glyph strip;
// what they show must read as the same text QLabel would draw, in the same
// place, at every screen ratio, and anything else is QLabel's own drawing.
#include "widgets/DigitLabel.h"
#include "pictures/GameFonts.h"
#include "pictures/GameFont.h"

#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

const QColor kBadge(16, 38, 92); // the dark blue behind the values

// A status label as the main window sets it up: 45 x 13, centred, white
// on the badge, in the labels' font.
template <typename Label>
QImage Render(const QString& text, qreal ratio, const QColor& colour = Qt::white, int width = 45) {
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kBadge);
    palette.setColor(QPalette::WindowText, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    QFont font(QString::fromLatin1(GameFont::kFamily));
    font.setPixelSize(13);
    font.setBold(true);
    window.setFont(font);
    window.setFixedSize(width, 13);
    auto* label = new Label(&window);
    label->setGeometry(0, 0, width, 13);
    label->setAlignment(Qt::AlignCenter);
    label->setText(text);
    QImage image(QSize(qCeil(width * ratio), qCeil(13 * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    window.render(&image);
    return image;
}

// How much lighter than the badge a pixel is: the lettering's ink.
int Ink(QRgb pixel) {
    return qMax(0, qGray(pixel) - qGray(kBadge.rgb()));
}

// The box of the pixels with clear ink, and the ink in all.
QRect InkBox(const QImage& image, qint64* total) {
    QRect box;
    *total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int ink = Ink(image.pixel(x, y));
            *total += ink;
            if (ink > 64)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Why the painted label does not read as the drawn one; empty when it does.
QString Apart(const QImage& drawn, const QImage& painted, qreal ratio) {
    if (painted.size() != drawn.size())
        return QStringLiteral("sizes differ");
    qint64 drawnInk = 0, paintedInk = 0;
    const QRect drawnBox = InkBox(drawn, &drawnInk);
    const QRect paintedBox = InkBox(painted, &paintedInk);
    // The same place, to a device pixel or so (glyphs sit on whole device
    // pixels, where text may sit between them).
    const int slack = qCeil(ratio);
    if (qAbs(paintedBox.left() - drawnBox.left()) > slack || qAbs(paintedBox.right() - drawnBox.right()) > slack ||
        qAbs(paintedBox.top() - drawnBox.top()) > slack || qAbs(paintedBox.bottom() - drawnBox.bottom()) > slack)
        return QStringLiteral("painted %1,%2 %3x%4, drawn %5,%6 %7x%8")
            .arg(paintedBox.x()).arg(paintedBox.y()).arg(paintedBox.width()).arg(paintedBox.height())
            .arg(drawnBox.x()).arg(drawnBox.y()).arg(drawnBox.width()).arg(drawnBox.height());
    // As much ink: the same glyphs at the same weight, not a blur or a
    // missing character.
    if (qAbs(paintedInk - drawnInk) > drawnInk / 8)
        return QStringLiteral("ink %1 against %2").arg(paintedInk).arg(drawnInk);
    // Pixel by pixel in blocks of three by three, as glyphs may sit a
    // fraction of a pixel apart from the text's: each glyph in its place.
    qint64 apart = 0;
    for (int by = -1; by < drawn.height(); by += 1)
        for (int bx = -1; bx < drawn.width(); bx += 1) {
            qint64 a = 0, b = 0;
            for (int y = qMax(0, by); y < qMin(drawn.height(), by + 3); ++y)
                for (int x = qMax(0, bx); x < qMin(drawn.width(), bx + 3); ++x) {
                    a += Ink(drawn.pixel(x, y));
                    b += Ink(painted.pixel(x, y));
                }
            apart += qAbs(a - b);
        }
    if (apart > 9 * drawnInk / 4)
        return QStringLiteral("blocks apart by %1 of %2").arg(apart).arg(9 * drawnInk);
    return {};
}

} // namespace

class DigitLabelTest : public QObject {
    Q_OBJECT

private slots:
    // The labels' font is the carried face, as in the game once a dialog
    // has been shown; the strip is drawn from the same file.
    void initTestCase() { QVERIFY(LoadGameFonts()); }

    void readsAsTheTextDrawn_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5, 2.0})
            for (const char* text : {"00:00", "0", "1", "59:59", "0:0", "123:45", "1000", "100:05", "999:59"})
                QTest::addRow("%s at %g", text, ratio) << QString::fromLatin1(text) << ratio;
    }

    void readsAsTheTextDrawn() {
        QFETCH(QString, text);
        QFETCH(qreal, ratio);
        const QString apart = Apart(Render<QLabel>(text, ratio), Render<DigitLabel>(text, ratio), ratio);
        QVERIFY2(apart.isEmpty(), qPrintable(apart));
    }

    // The measure tells wrong glyphs apart: every glyph taken from the next
    // or the previous cell of the strip, a colon in a digit's place, or the
    // glyphs moved along.
    void tellsDigitsApart_data() {
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("painted");
        QTest::newRow("next cell") << QStringLiteral("10:00") << QStringLiteral("21:11");
        QTest::newRow("previous cell") << QStringLiteral("59:59") << QStringLiteral("48:48");
        QTest::newRow("colon for digit") << QStringLiteral("100") << QStringLiteral("1:0");
        QTest::newRow("moved along") << QStringLiteral("12:34") << QStringLiteral("123:4");
    }

    void tellsDigitsApart() {
        QFETCH(QString, drawn);
        QFETCH(QString, painted);
        for (qreal ratio : {1.0, 2.0})
            QVERIFY(!Apart(Render<QLabel>(drawn, ratio), Render<DigitLabel>(painted, ratio), ratio).isEmpty());
    }

    // A score or clock wider than the label is drawn narrower, whole: no
    // ink at the label's edges (where cut glyphs would leave theirs), and as
    // much ink as the whole text has, narrowed by the same share.
    void wideTextKeepsEveryDigit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<qreal>("ratio");
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            // Scores, and clocks past 100 and 1000 minutes.
            for (const char* text : {"1234:5678", "99999:99999", "123:457", "9999:59", "1234:56"})
                QTest::addRow("%s at %g", text, ratio) << QString::fromLatin1(text) << QColor(Qt::white) << ratio;
            // Drawn by QLabel's text, condensed the same way.
            QTest::addRow("yellow 1234:5678 at %g", ratio) << QStringLiteral("1234:5678") << QColor(Qt::yellow)
                                                          << ratio;
        }
    }

    void wideTextKeepsEveryDigit() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(qreal, ratio);
        const QImage fitted = Render<DigitLabel>(text, ratio, colour);
        qint64 fittedInk = 0;
        const QRect box = InkBox(fitted, &fittedInk);
        QVERIFY2(box.left() >= 1 && box.right() <= fitted.width() - 2,
                 qPrintable(QStringLiteral("ink from x %1 to %2 of %3").arg(box.left()).arg(box.right()).arg(fitted.width())));
        // The same text in a label wide enough for it.
        const QImage whole = Render<DigitLabel>(text, ratio, colour, 120);
        qint64 wholeInk = 0;
        const QRect wholeBox = InkBox(whole, &wholeInk);
        const double share = double(box.width()) / wholeBox.width();
        QVERIFY2(share < 1.0, "not narrowed");
        // Narrow glyphs at ratio 1 lose some ink to smoothing.
        QVERIFY2(qAbs(fittedInk - share * wholeInk) < 0.25 * share * wholeInk,
                 qPrintable(QStringLiteral("ink %1, whole text narrowed to %2: %3").arg(fittedInk).arg(share).arg(share * wholeInk)));
    }

    // Characters the strip lacks, or another colour, are QLabel's drawing.
    void otherTextIsQLabels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("minus") << QStringLiteral("-1") << QColor(Qt::white);
        QTest::newRow("letters") << QStringLiteral("1 min") << QColor(Qt::white);
        QTest::newRow("yellow digits") << QStringLiteral("12:34") << QColor(Qt::yellow);
        QTest::newRow("empty") << QString() << QColor(Qt::white);
    }

    void otherTextIsQLabels() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(Render<DigitLabel>(text, 1.0, colour), Render<QLabel>(text, 1.0, colour));
    }
};

QTEST_MAIN(DigitLabelTest)
#include "tst_DigitLabel.moc"
