// Edges in a grab of the dialogs, at the screen ratio the test runs at
// (QT_SCALE_FACTOR): every dialog's outline is one device pixel on all four
// sides, above whatever control reaches the edge, and the frames of the
// selected previews in Options are whole to their corners.
#include "DialogFixture.h"

#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "widgets/PictureControl.h"

#include <QtMath>
#include <QtTest>

namespace {

const QRgb kOutline = qRgb(150, 150, 150);

bool Near(QRgb a, QRgb b, int tolerance) {
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The device pixels of ring `depth` (0: the outermost) on one side.
QList<QPoint> Ring(const QImage& image, int depth, char side) {
    QList<QPoint> points;
    const int w = image.width(), h = image.height();
    for (int i = depth; i < (side == 't' || side == 'b' ? w : h) - depth; ++i) {
        switch (side) {
        case 't': points << QPoint(i, depth); break;
        case 'b': points << QPoint(i, h - 1 - depth); break;
        case 'l': points << QPoint(depth, i); break;
        default: points << QPoint(w - 1 - depth, i); break;
        }
    }
    return points;
}

QImage Grab(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class DialogEdgesTest : public QObject {
    Q_OBJECT

private slots:
    void outlineIsOneDevicePixel_data();
    void outlineIsOneDevicePixel();
    void previewFramesAreWhole_data();
    void previewFramesAreWhole();

private:
    DialogFixture fixture_;
};

void DialogEdgesTest::outlineIsOneDevicePixel_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* name : {"Options", "Game result", "High Scores", "About", "Confirmation"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void DialogEdgesTest::outlineIsOneDevicePixel() {
    QFETCH(QString, dialog);
    const Forms& forms = fixture_.Windows();
    QWidget* window = dialog == QLatin1String("Options")       ? static_cast<QWidget*>(forms.Form2)
                      : dialog == QLatin1String("Game result") ? static_cast<QWidget*>(forms.Form3a)
                      : dialog == QLatin1String("High Scores") ? static_cast<QWidget*>(forms.Form3b)
                      : dialog == QLatin1String("About")       ? static_cast<QWidget*>(forms.Form4)
                                                               : static_cast<QWidget*>(forms.Form5a);
    const QImage grab = Grab(window);
    window->hide();
    QVERIFY(!grab.isNull());
    for (char side : {'t', 'b', 'l', 'r'}) {
        // Outermost: the outline all along.
        int off = 0;
        QPoint firstOff;
        for (const QPoint& p : Ring(grab, 0, side))
            if (!Near(grab.pixel(p), kOutline, 8) && off++ == 0)
                firstOff = p;
        QVERIFY2(off == 0, qPrintable(QStringLiteral("side %1: %2 pixels of the outermost ring are not the outline, "
                                                     "the first at %3,%4")
                                          .arg(side).arg(off).arg(firstOff.x()).arg(firstOff.y())));
        // The next ring in is the dialog's own: an outline two pixels thick
        // shows here.
        const QList<QPoint> inner = Ring(grab, 1, side);
        int outline = 0;
        for (const QPoint& p : inner)
            if (Near(grab.pixel(p), kOutline, 8))
                ++outline;
        QVERIFY2(outline < inner.size() / 2,
                 qPrintable(QStringLiteral("side %1: the outline is two pixels thick (%2 of %3)")
                                .arg(side).arg(outline).arg(inner.size())));
    }
}

void DialogEdgesTest::previewFramesAreWhole_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("pair");
    QTest::addColumn<bool>("humanFirst");
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("board %d", n) << n << n << (n != 2);
}

void DialogEdgesTest::previewFramesAreWhole() {
    QFETCH(int, field);
    QFETCH(int, pair);
    QFETCH(bool, humanFirst);
    auto& session = fixture_.Session();
    session.NField = field;
    session.NPair = pair;
    session.HumanFirst = humanFirst;
    TForm2* options = fixture_.Windows().Form2;
    const QImage grab = Grab(options);
    const qreal ratio = options->devicePixelRatioF();
    options->hide();
    QVERIFY(!grab.isNull());
    PictureControl* boards[] = {options->Box1Image1, options->Box1Image2, options->Box1Image3};
    PictureControl* pairs[] = {options->Box2Image1, options->Box2Image2, options->Box2Image3};
    PictureControl* players[] = {options->Box3Image1, options->Box3Image2};
    for (PictureControl* preview : {boards[field - 1], pairs[pair - 1], players[humanFirst ? 0 : 1]}) {
        const QPoint origin = preview->mapTo(options, QPoint(0, 0));
        // The device pixels wholly inside the preview.
        const QRect device(QPoint(qCeil(origin.x() * ratio), qCeil(origin.y() * ratio)),
                           QPoint(qFloor((origin.x() + preview->width()) * ratio) - 1,
                                  qFloor((origin.y() + preview->height()) * ratio) - 1));
        // The frame is two layout pixels wide; at a ratio between whole
        // numbers its inner device pixel is a blend.
        const int band = qMax(1, qFloor(2 * ratio) - (ratio == qFloor(ratio) ? 0 : 1));
        for (int depth = 0; depth < band; ++depth) {
            // The frame's colour in the middle of its top edge.
            const QRgb frame = grab.pixel(device.center().x(), device.top() + depth);
            for (int d = 0; d < band; ++d) {
                const QPoint corners[] = {
                    {device.left() + d, device.top() + depth},   {device.right() - d, device.top() + depth},
                    {device.left() + d, device.bottom() - depth}, {device.right() - d, device.bottom() - depth},
                };
                for (const QPoint& p : corners)
                    QVERIFY2(Near(grab.pixel(p), frame, 40),
                             qPrintable(QStringLiteral("%1: corner pixel %2,%3 is %4, the frame %5")
                                            .arg(preview->objectName())
                                            .arg(p.x())
                                            .arg(p.y())
                                            .arg(QColor(grab.pixel(p)).name(), QColor(frame).name())));
            }
        }
    }
}

QTEST_MAIN(DialogEdgesTest)
#include "tst_DialogEdges.moc"
