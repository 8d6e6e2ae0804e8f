// The game's texts come from the typeface the program carries, whatever
// fonts the system has: every label, caption and text field of the dialogs,
// and the main window's font, resolve to the carried file (told apart by its
// 'head' table, which holds the file's revision and checksum), and each text
// fits the box laid out for it. Run once per set of system fonts, chosen by
// QUINARELLE_SYSTEM_FONTS before the font system starts:
//   (unset)   the machine's own fonts;
//   namesake  only another file of the same family and styles (a different
//             revision), which must not take the place of the carried one;
//   none      no font at all, as on a bare system or under wine without the
//             family.
#include "DialogDriver.h"
#include "DialogFixture.h"
#include "pictures/GameFonts.h"
#include "dialogs/TForm2.h"
#include "dialogs/TForm3a.h"
#include "dialogs/TForm3b.h"
#include "dialogs/TForm4.h"
#include "dialogs/TForm5a.h"
#include "mainwindow/TForm1.h"
#include "pictures/GameFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QStandardPaths>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdio>

namespace {

QByteArray CarriedFace(const char* file) {
    const QResource resource(QLatin1String(GameFont::kResourceFolder) + QLatin1String(file));
    return resource.uncompressedData();
}

QByteArray CarriedHead(bool bold) {
    const QByteArray face = CarriedFace(GameFont::kFaces[bold ? 1 : 0]);
    return QRawFont(face, 16).fontTable("head");
}

// The face with another revision in its 'head' table: the same family,
// style and glyphs, in a different file.
QByteArray WithOtherRevision(QByteArray face) {
    const auto* bytes = reinterpret_cast<const uchar*>(face.constData());
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < tables; ++i) {
        const uchar* entry = bytes + 12 + 16 * i;
        if (QByteArray(reinterpret_cast<const char*>(entry), 4) == "head") {
            const quint32 offset = qFromBigEndian<quint32>(entry + 8);
            qToBigEndian<quint32>(0x00090000, face.data() + offset + 4);
            break;
        }
    }
    return face;
}

// A fontconfig set-up of the given font files only, its cache beside them.
bool UseSystemFonts(const QString& folder, const QList<QPair<QString, QByteArray>>& files) {
    const QString fonts = folder + QStringLiteral("/fonts");
    if (!QDir().mkpath(fonts))
        return false;
    for (const auto& [name, data] : files) {
        QFile file(fonts + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            return false;
    }
    QFile config(folder + QStringLiteral("/fonts.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2/cache</cachedir>\n</fontconfig>\n")
                     .arg(fonts, folder)
                     .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    return true;
}

// What is wrong with a widget's font: not from the carried file, or not
// of the weight asked for.
QString FontFault(const QWidget* widget) {
    const QFont font = widget->font();
    const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                        : widget->objectName();
    const QFontInfo found(font);
    if (found.family() != QLatin1String(GameFont::kFamily) || found.bold() != font.bold())
        return QStringLiteral("%1: %2%3")
            .arg(name, found.family().isEmpty() ? QStringLiteral("no font") : found.family(),
                 found.bold() ? QStringLiteral(" bold") : QString());
    if (QRawFont::fromFont(font).fontTable("head") != CarriedHead(font.bold()))
        return QStringLiteral("%1: %2 from another file than the carried one").arg(name, found.family());
    return {};
}

// A label whose lines are wider than its box: the text would be cut.
QString FitFault(const QLabel* label) {
    if (label->wordWrap() || label->text().isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > label->contentsRect().width())
            return QStringLiteral("%1: \"%2\" is %3 wide in a box of %4")
                .arg(label->objectName(), line)
                .arg(metrics.horizontalAdvance(line))
                .arg(label->contentsRect().width());
    return {};
}

} // namespace

class GameFontsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DialogFixture> fixture_;

    // The faults of every text widget of a dialog, seen while it is shown.
    QStringList FaultsWhileShown(DialogWindow* dialog) {
        QStringList faults;
        RunModal(dialog, [&](QWidget* modal) {
            if (modal->font().family() == QLatin1String(GameFont::kFamily))
                faults << FontFault(modal);
            const auto labels = modal->findChildren<QLabel*>();
            const auto boxes = modal->findChildren<QGroupBox*>();
            const auto edits = modal->findChildren<QLineEdit*>();
            for (const QLabel* label : labels)
                faults << FontFault(label) << FitFault(label);
            for (const QGroupBox* box : boxes)
                faults << FontFault(box);
            for (const QLineEdit* edit : edits)
                faults << FontFault(edit);
            if (labels.isEmpty() && boxes.isEmpty())
                faults << QStringLiteral("no text seen");
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        faults.removeAll(QString());
        return faults;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        fixture_ = std::make_unique<DialogFixture>();
        QVERIFY(!CarriedHead(false).isEmpty());
        QVERIFY(!CarriedHead(true).isEmpty());
        QVERIFY(CarriedHead(false) != CarriedHead(true));
    }

    void cleanupTestCase() { fixture_.reset(); }

    void dialogTexts_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("mode");
        QTest::newRow("Options") << "Form2" << 0;
        QTest::newRow("Game result") << "Form3a" << 0;
        // Entry mode with the name field and its prompt, then the table.
        QTest::newRow("High Scores, entry") << "Form3b" << 0;
        QTest::newRow("High Scores, table") << "Form3b" << 1;
        QTest::newRow("About") << "Form4" << 0;
        QTest::newRow("Confirmation") << "Form5a" << 0;
    }

    // Each dialog at its first show: every text from the carried faces,
    // and every label's text inside its box.
    void dialogTexts() {
        QFETCH(QString, dialog);
        QFETCH(int, mode);
        const Forms& w = fixture_->Windows();
        DialogWindow* window = dialog == QLatin1String("Form2")    ? static_cast<DialogWindow*>(w.Form2)
                               : dialog == QLatin1String("Form3a") ? static_cast<DialogWindow*>(w.Form3a)
                               : dialog == QLatin1String("Form3b") ? static_cast<DialogWindow*>(w.Form3b)
                               : dialog == QLatin1String("Form4")  ? static_cast<DialogWindow*>(w.Form4)
                                                                   : static_cast<DialogWindow*>(w.Form5a);
        w.Form3b->Mode = std::uint8_t(mode);
        const QStringList faults = FaultsWhileShown(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(LoadGameFonts());
    }

    // The main window's font, the one its status labels fall back to for
    // anything the digit strip does not hold.
    void mainWindowFont() {
        QVERIFY(LoadGameFonts());
        const QString fault = FontFault(fixture_->App().Form1());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(fixture_->App().Form1()->font().bold());
    }
};

int main(int argc, char** argv) {
    // The system's fonts are chosen before anything starts the font system.
    QTemporaryDir folder;
    const QByteArray fonts = qgetenv("QUINARELLE_SYSTEM_FONTS");
    if (fonts == "namesake") {
        if (!UseSystemFonts(folder.path(),
                            {{QStringLiteral("LiberationSans-Regular.ttf"), WithOtherRevision(CarriedFace(GameFont::kFaces[0]))},
                             {QStringLiteral("LiberationSans-Bold.ttf"), WithOtherRevision(CarriedFace(GameFont::kFaces[1]))}}))
            return 1;
    } else if (fonts == "none") {
        if (!UseSystemFonts(folder.path(), {}))
            return 1;
    } else if (!fonts.isEmpty()) {
        std::fprintf(stderr, "QUINARELLE_SYSTEM_FONTS: namesake, none or unset\n");
        return 2;
    }
    QApplication app(argc, argv);
    GameFontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_GameFonts.moc"
