// The windows on a dense screen (run with QT_SCALE_FACTOR=2 and 1.5, and at
// 1): every picture is drawn from the variant that fits the ratio, and the
// About and Options texts and previews stay inside their panels and frames.
#include "PixelCheck.h"
#include "UiFixture.h"

#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "dialogs/LinkLabel.h"
#include "game/CellState.h"
#include "dialogs/Forms.h"
#include "mainwindow/StoneSprite.h"
#include "widgets/PictureControl.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QtMath>

#include <utility>

namespace {

// The white card of the About background and its colour.
const QRgb kCardWhite = qRgb(252, 253, 255);

// The device rows of a group box's frame lines in a grab of its window: the
// first and last rows, down a column near the box's right edge (clear of
// caption and previews), that stand out from the box's face.
std::pair<int, int> FrameLineRows(const QImage& grab, const QGroupBox* box, qreal ratio) {
    const QPoint origin = box->mapTo(box->window(), QPoint(0, 0));
    const int x = qFloor((origin.x() + box->width() - 4) * ratio);
    const QRgb face = grab.pixel(x, qFloor((origin.y() + box->height() / 2) * ratio));
    auto standsOut = [&](int y) { return qAbs(qGray(grab.pixel(x, y)) - qGray(face)) > 6; };
    int top = qCeil(origin.y() * ratio), bottom = qFloor((origin.y() + box->height()) * ratio) - 1;
    while (top < bottom && !standsOut(top))
        ++top;
    while (bottom > top && !standsOut(bottom))
        --bottom;
    return {top, bottom};
}

// Where a label's text is drawn, in window pixels.
QRect TextPlace(const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect inLabel = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    return inLabel.translated(label->mapTo(label->window(), QPoint(0, 0)));
}

QString Where(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPictureIsDrawnFromTheFittingVariant_data();
    void everyPictureIsDrawnFromTheFittingVariant();
    void namedPicturesAreNotEnlargedCopies_data();
    void namedPicturesAreNotEnlargedCopies();
    void aboutTextsStayOnTheCard();
    void optionsPreviewsStayInsideTheFrames();

private:
    QWidget* ShowWindow(const QString& which);

    std::unique_ptr<UiFixture> fixture_;
    qreal ratio_ = 1.0;
};

void HiDpiTest::initTestCase() {
    InitUiTests();
}

void HiDpiTest::init() {
    fixture_ = std::make_unique<UiFixture>();
    fixture_->Start();
    ratio_ = fixture_->Form()->devicePixelRatioF();
    qInfo("device pixel ratio %g", ratio_);
    // One stone of each side on the board.
    fixture_->PutStone(5, 5, quinarelle::csHuman);
    fixture_->PutStone(6, 6, quinarelle::csComputer);
    QTRY_VERIFY(fixture_->App().Windows().Form5a != nullptr);
}

void HiDpiTest::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != fixture_->Form())
            window->hide();
    fixture_.reset();
}

QWidget* HiDpiTest::ShowWindow(const QString& which) {
    const Forms& forms = fixture_->App().Windows();
    QWidget* window = fixture_->Form();
    if (which == QLatin1String("Options"))
        window = forms.Form2;
    else if (which == QLatin1String("Game result"))
        window = forms.Form3a;
    else if (which == QLatin1String("High Scores"))
        window = forms.Form3b;
    else if (which == QLatin1String("About"))
        window = forms.Form4;
    else if (which == QLatin1String("Confirmation"))
        window = forms.Form5a;
    // Shown without a modal loop, just to be drawn.
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void HiDpiTest::everyPictureIsDrawnFromTheFittingVariant_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"Main", "Options", "Game result", "High Scores", "About", "Confirmation"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void HiDpiTest::everyPictureIsDrawnFromTheFittingVariant() {
    QFETCH(QString, window);
    QWidget* shown = ShowWindow(window);
    QVERIFY(shown);
    QCOMPARE(shown->devicePixelRatioF(), ratio_);
    const QImage grab = shown->grab().toImage();
    QCOMPARE(grab.size(), (QSizeF(shown->size()) * ratio_).toSize());

    int checked = 0;
    for (PictureControl* picture : shown->findChildren<PictureControl*>()) {
        if (!picture->isVisible() || picture->pictureName().isEmpty())
            continue;
        const QRegion area = UncoveredPart(picture);
        const QImage expected = ExpectedPicture(picture->pictureName(), ratio_);
        QVERIFY2(!expected.isNull(), qPrintable(picture->pictureName()));
        const double difference = Difference(grab, expected, picture->mapTo(shown, QPoint(0, 0)), area, ratio_);
        // Exact at whole ratios; within rounding where a control starts
        // half-way into a device pixel.
        const double allowed = ratio_ == qRound(ratio_) ? 0.0 : 1.5;
        QVERIFY2(difference <= allowed, qPrintable(QStringLiteral("%1 (%2) differs by %3 per channel")
                                                       .arg(picture->objectName(), picture->pictureName())
                                                       .arg(difference)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

void HiDpiTest::namedPicturesAreNotEnlargedCopies_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("board") << QStringLiteral("Field");
    QTest::newRow("human stone") << QStringLiteral("human");
    QTest::newRow("computer stone") << QStringLiteral("computer");
    QTest::newRow("command button") << QStringLiteral("Button2A");
    QTest::newRow("title") << QStringLiteral("WndImage");
}

void HiDpiTest::namedPicturesAreNotEnlargedCopies() {
    QFETCH(QString, control);
    if (ratio_ == 1.0)
        QSKIP("at ratio 1 the 1x pictures are the fitting ones");
    TForm1* form = fixture_->Form();
    PictureControl* picture = nullptr;
    QRegion area;
    if (control == QLatin1String("human") || control == QLatin1String("computer")) {
        const auto sprites = form->SpritesAt(control == QLatin1String("human") ? 5 : 6,
                                             control == QLatin1String("human") ? 5 : 6);
        QCOMPARE(sprites.size(), size_t(1));
        picture = sprites.front();
        area = picture->rect();
    } else if (control == QLatin1String("WndImage")) {
        // The game's name lettered into the background's top band.
        picture = form->WndImage;
        area = QRect(116, 14, 200, 44);
    } else {
        picture = form->findChild<PictureControl*>(control);
        area = UncoveredPart(picture);
    }
    QVERIFY(picture);
    const QImage grab = form->grab().toImage();
    const QPoint origin = picture->mapTo(form, QPoint(0, 0));
    const double toVariant = Difference(grab, ExpectedPicture(picture->pictureName(), ratio_), origin, area, ratio_);
    const double toEnlarged = Difference(grab, EnlargedPicture(picture->pictureName(), ratio_), origin, area, ratio_);
    // The drawn pixels are the variant's and not the pixel-doubled 1x
    // picture: exactly at a whole ratio; at a fractional one, several times
    // closer to the reduced variant than to the enlarged copy.
    const QString figures = QStringLiteral("%1 to the variant, %2 to the enlarged copy").arg(toVariant).arg(toEnlarged);
    if (ratio_ == qRound(ratio_)) {
        QVERIFY2(toVariant == 0.0 && toEnlarged > 0.25, qPrintable(figures));
    } else {
        QVERIFY2(toVariant <= 1.5, qPrintable(figures));
        QVERIFY2(toEnlarged >= 4 * qMax(toVariant, 0.5), qPrintable(figures));
    }
}

void HiDpiTest::aboutTextsStayOnTheCard() {
    auto* about = static_cast<TForm4*>(ShowWindow(QStringLiteral("About")));
    QVERIFY(about);
    const QImage background = ExpectedPicture(QStringLiteral("F4Background"), 1.0);
    const QRect window = about->rect();
    for (QLabel* label : {about->ProduceLabel, about->InternetLabel1, static_cast<QLabel*>(about->InternetLabel2),
                          about->MailLabel1, static_cast<QLabel*>(about->MailLabel2)}) {
        const QRect text = TextPlace(label);
        const QString name = label->objectName() + QLatin1Char(' ') + Where(text);
        QVERIFY2(window.contains(text), qPrintable(name));
        // Not cut by the label's own edges.
        QVERIFY2(label->geometry().contains(text), qPrintable(name + QStringLiteral(" in ") + Where(label->geometry())));
        // Every pixel under the text is the card's white: it crosses no edge.
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                if (background.pixel(x, y) != kCardWhite)
                    QFAIL(qPrintable(name + QStringLiteral(" leaves the card at %1,%2").arg(x).arg(y)));
    }
    // The notice stands in the middle of the card: its centre line is the
    // middle between the card's white edges on the notice's row.
    const QRect notice = TextPlace(about->ProduceLabel);
    const int row = notice.center().y();
    int left = notice.center().x(), right = left;
    while (background.pixel(left - 1, row) == kCardWhite)
        --left;
    while (background.pixel(right + 1, row) == kCardWhite)
        ++right;
    QVERIFY2(qAbs((notice.left() + notice.right()) - (left + right)) <= 2,
             qPrintable(Where(notice) + QStringLiteral(" on a card from %1 to %2").arg(left).arg(right)));
    // The web link still names the whole address.
    QCOMPARE(about->InternetLabel2->text().remove(QLatin1Char('\n')), QStringLiteral("https://oakhollows.example/quinarelle"));
}

void HiDpiTest::optionsPreviewsStayInsideTheFrames() {
    auto* options = static_cast<TForm2*>(ShowWindow(QStringLiteral("Options")));
    QVERIFY(options);
    const QImage grab = options->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QGroupBox* box : {options->Box1, options->Box2, options->Box3}) {
        QVERIFY2(options->rect().contains(box->geometry()), qPrintable(box->objectName()));
        const auto [topLine, bottomLine] = FrameLineRows(grab, box, ratio_);
        const auto previews = box->findChildren<PictureControl*>();
        QVERIFY(!previews.isEmpty());
        for (PictureControl* preview : previews) {
            const QRect place(preview->mapTo(options, QPoint(0, 0)), preview->size());
            const int top = qFloor(place.top() * ratio_), bottom = qCeil((place.bottom() + 1) * ratio_) - 1;
            const QString name = preview->objectName() + QLatin1Char(' ') + Where(place) +
                                 QStringLiteral(": device rows %1-%2, frame lines at %3 and %4")
                                     .arg(top).arg(bottom).arg(topLine).arg(bottomLine);
            // Clear of both lines, the caption above the top one included.
            QVERIFY2(top > topLine && bottom < bottomLine, qPrintable(name));
            QVERIFY2(place.left() > box->x() && place.right() < box->geometry().right(), qPrintable(name));
            QCOMPARE(preview->size(), preview->pictureSize());
        }
    }
}

QTEST_MAIN(HiDpiTest)
#include "tst_HiDpi.moc"
