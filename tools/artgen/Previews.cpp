#include "Previews.h"

#include "pictures/Canvas.h"
#include "pictures/Palette.h"
#include "Stones.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int kPreview = 2 * kCell;

QImage FieldCut(int board, int scale) {
    const QImage tile = BoardTile(board, TileLook::Play, scale);
    QImage cut = NewCanvas(kPreview, kPreview, scale);
    QPainter p(&cut);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            p.drawImage(x * kCell, y * kCell, tile);
    return cut;
}

// The selected look: a dark frame with a light inner line, so it shows on
// light and dark pictures alike.
void Frame(QImage& picture) {
    QPainter p(&picture);
    const QRectF all(QPointF(0, 0), picture.deviceIndependentSize());
    // Square corners: a pen's default bevel would leave the picture's own
    // pixels showing in each corner of the frame.
    p.setPen(QPen(Palette::SelectFrame, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(all.adjusted(2.5, 2.5, -2.5, -2.5));
}

void DrawCard(QPainter& p) {
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(1.0, QColor(214, 224, 238));
    p.setPen(QPen(QColor(150, 168, 196), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 5, 5);
}

void DrawPerson(QPainter& p) {
    QPainterPath body;
    body.moveTo(6, 30);
    body.cubicTo(6, 21, 10, 18.5, 16, 18.5);
    body.cubicTo(22, 18.5, 26, 21, 26, 30);
    body.closeSubpath();
    QLinearGradient shirt(0, 18, 0, 30);
    shirt.setColorAt(0.0, Palette::BlueLight);
    shirt.setColorAt(1.0, Palette::BlueDark);
    p.setPen(QPen(Palette::BlueNight, 0.8));
    p.setBrush(shirt);
    p.drawPath(body);

    QRadialGradient skin(QPointF(14.5, 9), 6.5);
    skin.setColorAt(0.0, QColor(255, 224, 196));
    skin.setColorAt(1.0, QColor(222, 160, 116));
    p.setPen(QPen(QColor(150, 96, 60), 0.8));
    p.setBrush(skin);
    p.drawEllipse(QPointF(16, 11), 5.6, 6.0);
    // Hair.
    QPainterPath hair;
    hair.moveTo(10.4, 10.5);
    hair.cubicTo(10, 4, 21.5, 3.2, 21.6, 10.2);
    hair.cubicTo(19, 7.4, 14, 7.8, 10.4, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 58, 30));
    p.drawPath(hair);
}

void DrawComputer(QPainter& p) {
    p.setPen(QPen(QColor(40, 44, 52), 0.8));
    QLinearGradient stand(0, 21, 0, 28);
    stand.setColorAt(0.0, QColor(150, 156, 166));
    stand.setColorAt(1.0, QColor(96, 102, 112));
    p.setBrush(stand);
    QPainterPath neck;
    neck.moveTo(13.5, 21);
    neck.lineTo(18.5, 21);
    neck.lineTo(20, 26.5);
    neck.lineTo(12, 26.5);
    neck.closeSubpath();
    p.drawPath(neck);
    p.drawRoundedRect(QRectF(8.5, 26, 15, 3), 1.5, 1.5);

    QLinearGradient bezel(0, 4, 0, 22);
    bezel.setColorAt(0.0, QColor(90, 96, 108));
    bezel.setColorAt(1.0, QColor(34, 38, 46));
    p.setBrush(bezel);
    p.drawRoundedRect(QRectF(3.5, 4.5, 25, 17.5), 2.5, 2.5);

    QLinearGradient screen(6, 7, 26, 20);
    screen.setColorAt(0.0, QColor(130, 200, 255));
    screen.setColorAt(1.0, Palette::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(screen);
    p.drawRect(QRectF(6, 7, 20, 12.5));
    // Two small stones on the screen: it is playing.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(12, 13), 2.2, 2.2);
    p.setBrush(QColor(16, 20, 30));
    p.drawEllipse(QPointF(19.5, 13), 2.2, 2.2);
    p.setBrush(QColor(255, 255, 255, 60));
    QPainterPath glare;
    glare.moveTo(6, 7);
    glare.lineTo(17, 7);
    glare.lineTo(6, 14);
    glare.closeSubpath();
    p.drawPath(glare);
}

} // namespace

QImage FieldPreview(int board, bool selected, int scale) {
    QImage picture = FieldCut(board, scale);
    if (selected)
        Frame(picture);
    return picture;
}

QImage PairPreview(int board, int pair, bool selected, int scale) {
    QImage picture = FieldCut(board, scale);
    {
        QPainter p(&picture);
        p.drawImage(0, 0, StonePicture(board, pair, true, scale));
        p.drawImage(kCell, kCell, StonePicture(board, pair, false, scale));
    }
    if (selected)
        Frame(picture);
    return picture;
}

QImage PlayerPreview(int player, bool selected, int scale) {
    QImage picture = NewCanvas(32, 32, scale);
    picture.fill(Palette::DialogFace);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        DrawCard(p);
        if (player == 1)
            DrawPerson(p);
        else
            DrawComputer(p);
    }
    if (selected)
        Frame(picture);
    return picture;
}
