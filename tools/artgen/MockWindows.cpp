#include "MockWindows.h"

#include "game/ProductInfo.h"

#include "Icons.h"
#include "pictures/WindowLayout.h"
#include "pictures/Lettering.h"
#include "pictures/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kDesktop(58, 74, 96);
const QColor kInfoBlue(0, 0, 255);

QImage Dialog(int width, int height) {
    QImage image(width + 40, height + 40, QImage::Format_RGB32);
    image.fill(kDesktop);
    QPainter p(&image);
    p.fillRect(QRect(20, 20, width, height), Palette::DialogFace);
    return image;
}

void Label(QPainter& p, const QRect& box, const QString& text, const QFont& font, const QColor& colour,
           int flags = Qt::AlignCenter) {
    p.setFont(font);
    p.setPen(colour);
    p.save();
    p.setClipRect(box);
    p.drawText(box, flags, text);
    p.restore();
}

void GroupBox(QPainter& p, const QRect& box, const QString& caption) {
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 6, -1, -1));
    QFont font = ArtFont(11, false);
    p.setFont(font);
    const int w = QFontMetrics(font).horizontalAdvance(caption);
    p.fillRect(QRect(box.left() + 8, box.top(), w, 13), Palette::DialogFace);
    p.setPen(Qt::black);
    p.drawText(QRect(box.left() + 8, box.top(), w, 13), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

QImage MainWindow(const PictureSet& pic) {
    QImage window(750, 599, QImage::Format_RGB32);
    {
        QPainter p(&window);
        p.drawImage(0, 0, pic["F1Background"]);
        p.drawImage(Layout::kField.topLeft(), pic["F1Field1"]);
        // A game in progress: a few stones of each side.
        const QPoint human[] = {{9, 9}, {10, 10}, {11, 11}, {10, 8}, {12, 12}};
        const QPoint computer[] = {{9, 10}, {11, 9}, {8, 8}, {13, 13}};
        for (QPoint c : human)
            p.drawImage(Layout::kField.topLeft() + c * 24, pic["F1Field1Fig1A"]);
        for (QPoint c : computer)
            p.drawImage(Layout::kField.topLeft() + c * 24, pic["F1Field1Fig1B"]);
        for (int i = 0; i < 6; ++i)
            p.drawImage(Layout::CommandButton(i), pic[QStringLiteral("F1Button%1%2").arg(i + 1).arg(i == 2 ? "B" : "A")]);
        p.drawImage(Layout::kMinimizeA, pic["F1MinimizeA"]);
        p.drawImage(Layout::kCloseB, pic["F1CloseB"]);
        const QString texts[3] = {"03:27", "5", "12:7"};
        for (int i = 0; i < 3; ++i)
            Label(p, Layout::kStatusLabels[i], texts[i], ArtFont(13), Qt::white);
    }
    // The window is clipped to its rounded shape; show it on a desktop.
    QImage desktop(790, 639, QImage::Format_RGB32);
    desktop.fill(kDesktop);
    QPainter p(&desktop);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(20, 20, 750, 599), Layout::kMainCorner / 2.0, Layout::kMainCorner / 2.0);
    p.setClipPath(shape);
    p.drawImage(20, 20, window);
    return desktop;
}

QImage SkinSheet(const PictureSet& pic) {
    // Each board's corner at double size with its six stones beside it.
    QImage sheet(3 * 260, 260, QImage::Format_RGB32);
    sheet.fill(Palette::DialogFace);
    QPainter p(&sheet);
    for (int n = 1; n <= 3; ++n) {
        const int x0 = (n - 1) * 260 + 10;
        QImage corner = pic[QStringLiteral("F1Field%1").arg(n)].copy(0, 0, 96, 96);
        QPainter c(&corner);
        int k = 0;
        for (int m = 1; m <= 3; ++m)
            for (const char* look : {"A", "B"}) {
                c.drawImage(24 + (k % 3) * 24, 24 + (k / 3) * 24, pic[QStringLiteral("F1Field%1Fig%2%3").arg(n).arg(m).arg(look)]);
                ++k;
            }
        c.end();
        p.drawImage(x0, 10, corner.scaled(192, 192));
        for (int m = 1; m <= 3; ++m) {
            p.drawImage(x0 + (m - 1) * 52, 208, pic[QStringLiteral("F2Field%1Fig%2%3").arg(n).arg(m).arg(m == 2 ? "B" : "A")]);
        }
        p.drawImage(x0 + 160, 208, pic[QStringLiteral("F2Field%1%2").arg(n).arg(n == 2 ? "B" : "A")]);
    }
    return sheet;
}

QImage Confirmation(const PictureSet& pic) {
    QImage image = Dialog(300, 121);
    QPainter p(&image);
    p.translate(20, 20);
    p.drawImage(0, 0, pic["F5aTop"]);
    Label(p, QRect(28, 36, 253, 37), QStringLiteral("Start new game ?"), ArtFont(16), kInfoBlue);
    p.drawImage(8, 88, pic["F5aButton1B"]);
    p.drawImage(152, 88, pic["F5aButton2A"]);
    return image;
}

QImage Options(const PictureSet& pic) {
    QImage image = Dialog(343, 185);
    QPainter p(&image);
    p.translate(20, 20);
    p.drawImage(0, 0, pic["F2Top"]);
    GroupBox(p, QRect(8, 32, 178, 73), QStringLiteral(" Field  "));
    GroupBox(p, QRect(8, 108, 178, 73), QStringLiteral(" Figures  "));
    GroupBox(p, QRect(192, 32, 137, 61), QStringLiteral(" Game started  "));
    const int xs[3] = {9, 65, 121};
    for (int k = 0; k < 3; ++k) {
        p.drawImage(8 + xs[k], 32 + 16, pic[QStringLiteral("F2Field%1%2").arg(k + 1).arg(k == 1 ? "B" : "A")]);
        p.drawImage(8 + xs[k], 108 + 16, pic[QStringLiteral("F2Field2Fig%1%2").arg(k + 1).arg(k == 2 ? "B" : "A")]);
    }
    p.drawImage(192 + 28, 32 + 20, pic["F2Player1B"]);
    p.drawImage(192 + 76, 32 + 20, pic["F2Player2A"]);
    p.drawImage(192, 97, pic["F2Button1A"]);
    p.drawImage(192, 125, pic["F2Button2B"]);
    p.drawImage(192, 153, pic["F2Button3A"]);
    return image;
}

QImage GameResult(const PictureSet& pic) {
    QImage image = Dialog(275, 131);
    QPainter p(&image);
    p.translate(20, 20);
    p.drawImage(12, 12, pic["F3aLogo"]);
    Label(p, QRect(96, 8, 169, 81), QStringLiteral("You win !"), ArtFont(16), kInfoBlue);
    p.drawImage(72, 100, pic["F3aButton1B"]);
    return image;
}

QImage HighScores(const PictureSet& pic) {
    QImage image = Dialog(282, 255);
    QPainter p(&image);
    p.translate(20, 20);
    p.drawImage(0, 0, pic["F3bTop"]);
    const QFont font = ArtFont(11);
    Label(p, QRect(12, 40, 94, 14), QStringLiteral("Enter your name:"), font, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(QRect(112, 36, 156, 21));
    Label(p, QRect(68, 72, 31, 14), QStringLiteral("Name"), font, Qt::black);
    Label(p, QRect(212, 72, 37, 14), QStringLiteral("Moves"), font, Qt::black);
    for (int r = 1; r <= 5; ++r) {
        Label(p, QRect(12, 72 + 24 * r, 149, 14), QStringLiteral("%1. NoName").arg(r), font, Qt::black,
              Qt::AlignLeft | Qt::AlignVCenter);
        Label(p, QRect(196, 72 + 24 * r, 69, 14), QString::number(50 + 10 * r), font, Qt::black);
    }
    p.drawImage(128, 220, pic["F3bButton1A"]);
    return image;
}

QImage About(const PictureSet& pic) {
    QImage image = Dialog(383, 201);
    QPainter p(&image);
    p.translate(20, 20);
    p.drawImage(0, 0, pic["F4Background"]);
    const QColor text(0, 51, 51);
    QFont font = ArtFont(11, false);
    p.setFont(font);
    p.setPen(text);
    p.drawText(QRect(206, 16, 123, 33), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("\u00A9 %1 %2").arg(QLatin1String(product::kCopyrightYear),
                                                   QLatin1String(product::kMaker)));
    Label(p, QRect(200, 62, 45, 14), QStringLiteral("Internet:"), font, text, Qt::AlignLeft | Qt::AlignVCenter);
    Label(p, QRect(200, 102, 45, 14), QStringLiteral("E-mail:"), font, text, Qt::AlignLeft | Qt::AlignVCenter);
    QFont link = font;
    link.setUnderline(true);
    Label(p, QRect(200, 78, 170, 14), QString::fromLatin1(product::kWebAddress), link, Qt::blue,
          Qt::AlignLeft | Qt::AlignVCenter);
    Label(p, QRect(200, 118, 170, 14), QString::fromLatin1(product::kMailAddress), link, Qt::blue,
          Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(Layout::kAboutVersion, Palette::DialogFace);
    Label(p, Layout::kAboutVersion, QStringLiteral(" version ") + QString::fromLatin1(product::kVersion), ArtFont(11), Qt::black);
    p.drawImage(Layout::kAboutOk, pic["F4Button1A"]);
    return image;
}

QImage IconSheet() {
    const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QImage sheet(700, 276, QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    p.fillRect(QRect(0, 138, 700, 138), kDesktop);
    int x = 10;
    for (int size : sizes) {
        p.drawImage(x, 10, AppIcon(size));
        if (size <= 64)
            p.drawImage(x, 148, AppIcon(size));
        x += size + 10;
    }
    return sheet;
}

} // namespace

bool WriteMockWindows(const PictureSet& pictures, const QString& folder) {
    const std::pair<const char*, QImage> mocks[] = {
        {"main.png", MainWindow(pictures)},     {"skins.png", SkinSheet(pictures)},
        {"confirmation.png", Confirmation(pictures)}, {"options.png", Options(pictures)},
        {"result.png", GameResult(pictures)},   {"highscores.png", HighScores(pictures)},
        {"about.png", About(pictures)},         {"icons.png", IconSheet()},
    };
    bool ok = true;
    for (const auto& [file, image] : mocks)
        ok = image.save(folder + QLatin1Char('/') + QString::fromLatin1(file), "PNG") && ok;
    return ok;
}
