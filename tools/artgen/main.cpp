// Temporary generator: plain pictures of the right sizes under every name.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {
void Save(const QString& dir, const QString& name, int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(color);
    image.save(dir + "/" + name + ".bmp", "BMP");
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quinarelle-artgen OUTPUT_DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir + "/bitmaps");
    QDir().mkpath(dir + "/icons");
    const QString b = dir + "/bitmaps";
    const QColor fields[] = {QColor(240, 180, 60), QColor(90, 170, 80), QColor(120, 190, 240)};
    for (int n = 1; n <= 3; ++n) {
        Save(b, QString("F1Field%1").arg(n), 480, 480, fields[n - 1]);
        Save(b, QString("F2Field%1A").arg(n), 48, 48, fields[n - 1]);
        Save(b, QString("F2Field%1B").arg(n), 48, 48, fields[n - 1].darker());
        for (int m = 1; m <= 3; ++m)
            for (const char* look : {"A", "B"}) {
                Save(b, QString("F1Field%1Fig%2%3").arg(n).arg(m).arg(look), 24, 24,
                     *look == 'A' ? Qt::blue : Qt::red);
                Save(b, QString("F2Field%1Fig%2%3").arg(n).arg(m).arg(look), 48, 48, fields[n - 1]);
            }
    }
    for (const char* look : {"A", "B"}) {
        Save(b, QString("F2Player1%1").arg(look), 32, 32, Qt::gray);
        Save(b, QString("F2Player2%1").arg(look), 32, 32, Qt::gray);
        for (int i = 1; i <= 6; ++i)
            Save(b, QString("F1Button%1%2").arg(i).arg(look), 140, 25, Qt::gray);
        Save(b, QString("F1Minimize%1").arg(look), 23, 22, Qt::blue);
        Save(b, QString("F1Close%1").arg(look), 23, 22, Qt::blue);
        for (int i = 1; i <= 3; ++i)
            Save(b, QString("F2Button%1%2").arg(i).arg(look), 140, 25, Qt::gray);
        Save(b, QString("F3aButton1%1").arg(look), 140, 25, Qt::gray);
        Save(b, QString("F3bButton1%1").arg(look), 140, 25, Qt::gray);
        Save(b, QString("F4Button1%1").arg(look), 140, 25, Qt::gray);
        Save(b, QString("F5aButton1%1").arg(look), 140, 25, Qt::gray);
        Save(b, QString("F5aButton2%1").arg(look), 140, 25, Qt::gray);
    }
    Save(b, "F1Background", 751, 600, QColor(230, 236, 244));
    Save(b, "F2Top", 140, 25, Qt::gray);
    Save(b, "F3bTop", 140, 25, Qt::gray);
    Save(b, "F5aTop", 140, 25, Qt::gray);
    Save(b, "F3aLogo", 74, 74, Qt::gray);
    Save(b, "F4Background", 383, 201, Qt::lightGray);
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::blue);
        icon.save(QString("%1/icons/quinarelle-%2.png").arg(dir).arg(size), "PNG");
    }
    return 0;
}
