// The cost of the pictures at start, each next to a reference: the
// pictures of the main window's first frame as the game reads them (the
// pieces of the background and the board and the buttons, decoded from
// compressed PNG at each scale), against every picture of all six
// windows (41) read through Qt's image reader from zlib/zstd-compressed BMP
// resources; the first frame painted at 1x from the PNG files against
// painting it from the BMP files turned into images pixel by pixel; the
// window icon against one that decodes all eight stored sizes.
//   QT_QPA_PLATFORM=offscreen <build>/bench/quinarelle-picture-bench
#include "app/WindowIcon.h"
#include "pictures/PicturePieces.h"
#include "pictures/PictureStore.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QPainter>
#include <QResource>
#include <QtEndian>
#include <QPixmap>
#include <QPixmapCache>
#include <QStringList>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// What the main window shows in its first frame.
const QStringList kFirstFrame = {
    QStringLiteral("F1Background"), QStringLiteral("F1Field1"),   QStringLiteral("F1Button1A"),
    QStringLiteral("F1Button2A"),   QStringLiteral("F1Button3A"), QStringLiteral("F1Button4A"),
    QStringLiteral("F1Button5A"),   QStringLiteral("F1Button6A"), QStringLiteral("F1MinimizeA"),
    QStringLiteral("F1CloseA"),
};

// The same, as the game stores and decodes it: the background and the
// board in pieces.
QStringList FirstFramePieces() {
    QStringList names;
    for (const QString& name : kFirstFrame) {
        const std::vector<PicturePiece> pieces = DistinctPiecesOf(name);
        for (const PicturePiece& piece : pieces)
            names << piece.name;
        if (pieces.empty())
            names << name;
    }
    return names;
}

// What the windows loaded while they were created, shown or not.
QStringList EveryWindowPicture() {
    QStringList names = kFirstFrame;
    names << QStringLiteral("F1Field1Fig1A") << QStringLiteral("F1Field1Fig1B");
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("F1Button%1B").arg(i);
    names << QStringLiteral("F1MinimizeB") << QStringLiteral("F1CloseB");
    names << QStringLiteral("F2Top") << QStringLiteral("F3bTop") << QStringLiteral("F5aTop")
          << QStringLiteral("F3aLogo") << QStringLiteral("F4Background");
    for (const char* button : {"F2Button1", "F2Button2", "F2Button3", "F3aButton1", "F3bButton1", "F4Button1",
                               "F5aButton1", "F5aButton2"})
        for (const char* look : {"A", "B"})
            names << QString::fromLatin1(button) + QLatin1String(look);
    return names;
}

void BM_EveryWindowPictureCompressedBmp(benchmark::State& state) {
    const QStringList names = EveryWindowPicture();
    for (auto _ : state) {
        // Loading by file name keeps the pixmaps in Qt's cache: a fresh
        // start has none of them.
        QPixmapCache::clear();
        for (const QString& name : names)
            benchmark::DoNotOptimize(QPixmap(QStringLiteral(":/compressed/bitmaps/%1.bmp").arg(name), "BMP"));
    }
    state.counters["pictures"] = double(names.size());
}
BENCHMARK(BM_EveryWindowPictureCompressedBmp)->Unit(benchmark::kMillisecond);

void BM_FirstFramePictures(benchmark::State& state) {
    const int scale = int(state.range(0));
    const QStringList pieces = FirstFramePieces();
    for (auto _ : state)
        for (const QString& name : pieces)
            benchmark::DoNotOptimize(DecodePicture(name, scale));
    state.counters["pictures"] = double(pieces.size());
}
// The variant decoded at each scale.
BENCHMARK(BM_FirstFramePictures)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A control that on its first paint decodes its picture, keeps it as a
// pixmap, and draws from that copy, as PictureControl does. The reference
// turns the 24-bit BMP (rows bottom-up) into a 32-bit image pixel by pixel;
// otherwise the game's 1x PNG is decoded.
class DecodingPictureControl : public QWidget {
public:
    DecodingPictureControl(const QString& name, bool fromBmp) : name_(name), fromBmp_(fromBmp) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void forget() { shown_ = QPixmap(); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (shown_.isNull())
            shown_ = QPixmap::fromImage(Decode(), Qt::NoFormatConversion);
        QPainter(this).drawPixmap(0, 0, shown_);
    }

private:
    QImage Decode() const {
        if (!fromBmp_)
            return DecodePicture(name_, 1);
        const QResource resource(QStringLiteral(":/bitmaps/%1.bmp").arg(name_));
        const uchar* data = resource.data();
        const auto u32 = [data](int at) { return qFromLittleEndian<quint32>(data + at); };
        const int width = int(u32(18)), height = int(u32(22));
        const qsizetype rowBytes = (qsizetype(width) * 3 + 3) / 4 * 4;
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const uchar* in = data + u32(10) + rowBytes * (height - 1 - y);
            QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
        // The file's pages are let go once decoded.
        const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
        const quintptr begin = (quintptr(data) + page - 1) / page * page;
        const quintptr end = (quintptr(data) + quintptr(resource.size())) / page * page;
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
        return image;
    }

    QString name_;
    bool fromBmp_;
    QPixmap shown_;
};

// Unmaps the program's pages that hold the resources matching `pattern`
// under :/bitmaps, so the next read faults them in again as at a fresh
// start (the first frame finds none of them mapped).
void UnmapResources(const QString& pattern) {
    quintptr begin = 0, end = 0;
    QDirIterator files(QStringLiteral(":/bitmaps"), {pattern}, QDir::Files);
    while (files.hasNext()) {
        const QResource resource(files.next());
        const quintptr first = quintptr(resource.data()), last = first + quintptr(resource.size());
        begin = begin == 0 ? first : qMin(begin, first);
        end = qMax(end, last);
    }
    const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    begin = (begin + page - 1) / page * page;
    end = end / page * page;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// Paints every control of the first frame into an image of the main
// window's size, as the window's first paint does.
template <typename Control>
void PaintFirstFrame(const std::vector<std::unique_ptr<Control>>& controls, QImage& canvas) {
    for (const auto& control : controls)
        control->render(&canvas, QPoint(), QRegion(), QWidget::RenderFlags());
}

void BM_FirstFramePaint(benchmark::State& state, bool fromBmp) {
    std::vector<std::unique_ptr<DecodingPictureControl>> controls;
    for (const QString& name : kFirstFrame) {
        controls.push_back(std::make_unique<DecodingPictureControl>(name, fromBmp));
        controls.back()->resize(PictureSize(name));
    }
    QImage canvas(751, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        // A fresh start has none of the copies and none of the data mapped.
        state.PauseTiming();
        for (const auto& control : controls)
            control->forget();
        UnmapResources(fromBmp ? QStringLiteral("*.bmp") : QStringLiteral("*.png"));
        state.ResumeTiming();
        PaintFirstFrame(controls, canvas);
    }
}
BENCHMARK_CAPTURE(BM_FirstFramePaint, BmpReference, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFramePaint, Png, false)->Unit(benchmark::kMillisecond);

// The window system asks the icon for each size it offers.
void BM_WindowIconEverySize(benchmark::State& state) {
    for (auto _ : state) {
        QIcon icon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            icon.addFile(QStringLiteral(":/compressed/icons/quinarelle-%1.png").arg(size), QSize(size, size));
        for (const QSize& size : icon.availableSizes())
            benchmark::DoNotOptimize(icon.pixmap(size));
    }
}
BENCHMARK(BM_WindowIconEverySize)->Unit(benchmark::kMicrosecond);

void BM_WindowIcon(benchmark::State& state) {
    for (auto _ : state) {
        const QIcon icon = WindowIcon();
        for (const QSize& size : icon.availableSizes())
            benchmark::DoNotOptimize(icon.pixmap(size));
    }
}
BENCHMARK(BM_WindowIcon)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
