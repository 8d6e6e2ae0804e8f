// The rounded window outline at the screen's own resolution.
#include "widgets/RoundedShape.h"

#include <QTest>
#include <QtMath>

#include <cmath>

class RoundedShapeTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheCurveWithinOnePixel_data();
    void followsTheCurveWithinOnePixel();
};

void RoundedShapeTest::followsTheCurveWithinOnePixel_data() {
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
}

// The main window's shape: 750 x 599 with corner ellipses of 49 x 49.
void RoundedShapeTest::followsTheCurveWithinOnePixel() {
    QFETCH(qreal, ratio);
    const QRegion shape = RoundedRegion(QSize(750, 599), 49, 49, ratio);
    const int width = qCeil(750 * ratio - 1e-6), height = qCeil(599 * ratio - 1e-6);
    QCOMPARE(shape.boundingRect(), QRect(0, 0, width, height));
    const qreal r = 24.5 * ratio;
    int oddEdges = 0;
    for (int y = 0; y < height; ++y) {
        // The ideal left edge of this row, at its centre line.
        const qreal centre = y + 0.5;
        const qreal fromEdge = qMin(centre, 599 * ratio - centre);
        const qreal ideal = fromEdge < r ? r - std::sqrt(qMax(0.0, r * r - (r - fromEdge) * (r - fromEdge))) : 0.0;
        int left = 0;
        while (left < width && !shape.contains(QPoint(left, y)))
            ++left;
        // No step of the outline strays a whole pixel from the curve.
        QVERIFY2(qAbs(left - ideal) <= 0.5 + 1e-9,
                 qPrintable(QStringLiteral("row %1: starts at %2, the curve at %3").arg(y).arg(left).arg(ideal)));
        // Mirror image on the right, and a whole span in between.
        QVERIFY(shape.contains(QPoint(width - 1 - left, y)));
        QVERIFY(!shape.contains(QPoint(width - left, y)) || left == 0);
        oddEdges += left % 2;
    }
    // The steps are single pixels of the screen, not whole layout pixels.
    if (ratio == 2.0)
        QVERIFY(oddEdges > 0);
    // The corners themselves are outside, the middle of each side inside.
    QVERIFY(!shape.contains(QPoint(0, 0)) && !shape.contains(QPoint(width - 1, height - 1)));
    QVERIFY(shape.contains(QPoint(width / 2, 0)) && shape.contains(QPoint(0, height / 2)));
}

QTEST_GUILESS_MAIN(RoundedShapeTest)
#include "tst_RoundedShape.moc"
