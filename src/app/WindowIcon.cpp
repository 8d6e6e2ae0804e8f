#include "WindowIcon.h"

#include "pictures/PictureStore.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace {

// The icon sizes the program carries, smallest first (resources/Bitmaps.cmake
// lists 512 as well, for the installed icon theme only).
constexpr int kStoredSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// What window systems take from a window: title bar, taskbar, task switcher.
const QList<QSize> kOfferedSizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48)};

QImage DecodeStored(int size) {
    return DecodeImage(ResourceBytes(QStringLiteral(":/icons/quinarelle-%1.png").arg(size)), "png");
}

class StoredIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new StoredIconEngine(*this); }
    QString key() const override { return QStringLiteral("QuinarelleStoredIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return kOfferedSizes; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const int side = qMax(1, qCeil(qMin(size.width(), size.height()) * scale - 1e-6));
        QImage image = Stored(side);
        if (image.isNull())
            return {};
        if (image.width() != side)
            image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(scale);
        return QPixmap::fromImage(std::move(image));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, ratio));
    }

private:
    // The smallest stored picture at least `side` pixels wide (the largest
    // when none is), decoded once.
    QImage Stored(int side) {
        int chosen = kStoredSizes[std::size(kStoredSizes) - 1];
        for (int stored : kStoredSizes)
            if (stored >= side) {
                chosen = stored;
                break;
            }
        auto found = decoded_.constFind(chosen);
        if (found != decoded_.constEnd())
            return found.value();
        const QImage image = DecodeStored(chosen);
        decoded_.insert(chosen, image);
        return image;
    }

    QHash<int, QImage> decoded_;
};

} // namespace

QIcon WindowIcon() {
    return QIcon(new StoredIconEngine);
}
