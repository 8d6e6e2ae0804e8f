#include "LongerTexts.h"
#include "DialogFixture.h"
#include "app/Translations.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/TForm1.h"
#include "pictures/GameFont.h"
#include "widgets/DigitLabel.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// The texts the windows are given while the game runs, by the context
// that asks for them: the questions and the results.
const struct {
    const char* context;
    const char* source;
    bool question;
} kShownLater[] = {
    {"TForm1", "Start new game ?", true},        {"TForm1", "Close program ?", true},
    {"TForm2", "Reset game counter ?", true},    {"TForm2", "Apply these settings ?", true},
    {"TForm1", "You win !", false},              {"TForm1", "You lose !", false},
};

// Where a text does not fit its box: the window, the control and the text.
QString Clipped(const QWidget* window, const QWidget* control, const QString& text, QSize need, QSize room) {
    return QStringLiteral("%1/%2 \"%3\" needs %4x%5, has %6x%7")
        .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                             : window->objectName(),
             control->objectName(), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// Every label and group box caption of the window measured with the font
// it is drawn in (the carried typeface): the texts that need more room than
// their box has.
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // The status digits are pictures, measured by their own tests.
        if (!label->isVisibleTo(window) || label->text().isEmpty() || qobject_cast<DigitLabel*>(label))
            continue;
        if (QFontInfo(label->font()).family() != QLatin1String(GameFont::kFamily))
            clipped << label->objectName() + QStringLiteral(" is not in the carried typeface");
        const QRect room = label->contentsRect();
        const QRect need = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, 10000, 10000),
                                             int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                                             label->text());
        if (label->wordWrap()) {
            // Wrapped within its width: only the height can run over.
            const QRect wrapped = QFontMetrics(label->font())
                                      .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
            if (wrapped.height() > room.height() || wrapped.width() > room.width())
                clipped << Clipped(window, label, label->text(), wrapped.size(), room.size());
        } else if (need.width() > room.width()) {
            // One line: its height is the font's, whatever the box's.
            clipped << Clipped(window, label, label->text(), need.size(), room.size());
        }
    }
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int need = QFontMetrics(box->font()).horizontalAdvance(box->title());
        // The caption's frame gap starts a few pixels in and must end
        // before the box's right border line.
        if (caption.left() + need > box->width() - 2)
            clipped << Clipped(window, box, box->title(), QSize(caption.left() + need, caption.height()),
                               QSize(box->width() - 2, caption.height()));
    }
    return clipped;
}

} // namespace

// Every window in every language the game carries, at the screen ratio the
// test runs at (CTest runs it at 1 and 2): every label and group box caption
// fits its box. English must fit too, and a language of longer texts must
// not, which shows the measuring finds a clipped text.
class TranslatedWindowsTest : public QObject {
    Q_OBJECT

private:
    // Every window shown with every text it can show, in the translation
    // installed now; the texts that do not fit.
    static QStringList ClippedInAllWindows() {
        DialogFixture fixture;
        const Forms& forms = fixture.Windows();
        QStringList clipped;
        forms.Form1->show();
        if (!QTest::qWaitForWindowExposed(forms.Form1))
            clipped << QStringLiteral("the main window was not shown");
        clipped << ClippedTexts(forms.Form1);
        forms.Form1->hide();
        // High Scores in both modes: the list alone, and the name asked.
        for (int mode : {1, 2}) {
            forms.Form3b->Mode = mode;
            fixture.Session().MoveCount = 1;
            clipped << ShownClipped(forms.Form3b);
        }
        clipped << ShownClipped(forms.Form2) << ShownClipped(forms.Form4);
        for (const auto& text : kShownLater) {
            QDialog* dialog = text.question ? static_cast<QDialog*>(forms.Form5a) : forms.Form3a;
            QLabel* info = text.question ? forms.Form5a->InfoLabel : forms.Form3a->InfoLabel;
            info->setText(QCoreApplication::translate(text.context, text.source));
            clipped << ShownClipped(dialog);
        }
        clipped.removeDuplicates();
        return clipped;
    }

    static QStringList ShownClipped(QDialog* dialog) {
        QStringList clipped;
        RunModal(dialog, [&](QWidget*) {
            clipped = ClippedTexts(dialog);
            dialog->close();
        });
        return clipped;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyLanguageFits_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        const QStringList carried = CarriedLanguages();
        QCOMPARE(carried, QStringList({"cs", "de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru", "uk"}));
        for (const QString& language : carried)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguageFits() {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral(":/i18n/quinarelle_%1.qm").arg(language)));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        const QStringList clipped = ClippedInAllWindows();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void longerTextsAreFound() {
        LongerTexts longer;
        QVERIFY(QCoreApplication::installTranslator(&longer));
        const QStringList clipped = ClippedInAllWindows();
        QCoreApplication::removeTranslator(&longer);
        // The column heads of High Scores have no room to spare.
        QVERIFY2(clipped.filter(QStringLiteral("TopLabel3")).size() >= 1, qPrintable(clipped.join('\n')));
        QVERIFY2(clipped.filter(QStringLiteral("TForm4/VersionLabel")).size() >= 1, qPrintable(clipped.join('\n')));
    }
};

QTEST_MAIN(TranslatedWindowsTest)
#include "tst_TranslatedWindows.moc"
