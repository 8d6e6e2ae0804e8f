#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdlib>

// The translation files as lupdate leaves them after reading the sources
// (CheckTranslations.cmake runs it on copies first): every text of the
// code translated, nothing left over, the placeholders and the blanks
// around each text kept, and each language's marks set as its typography
// sets them.
namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form of a %n text
    QString type;
};

struct TsFile {
    QString language;
    QList<Message> messages;
    QString error;
};

// A translation's text, or each of its plural forms.
QStringList ReadForms(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

TsFile Read(const QString& path) {
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("cannot open ") + path;
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            file.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translations = ReadForms(xml);
            file.messages << message;
        }
    }
    if (xml.hasError())
        file.error = path + QStringLiteral(": ") + xml.errorString();
    return file;
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

QString Edges(const QString& text) {
    qsizetype lead = 0;
    while (lead < text.size() && text.at(lead) == QLatin1Char(' '))
        ++lead;
    qsizetype trail = 0;
    while (trail < text.size() - lead && text.at(text.size() - 1 - trail) == QLatin1Char(' '))
        ++trail;
    return QStringLiteral("%1|%2").arg(lead).arg(trail);
}

// French sets a no-break space before ?, !, : and ; wherever they end a
// phrase (not inside a word, as in "name=value" or a key's "::"); the
// others none.
QString MarkFault(const QString& language, const QString& text) {
    static const QRegularExpression mark(QStringLiteral("(.)([?!:;])(?=\\s|$)"));
    for (const auto& match : mark.globalMatch(text)) {
        const QChar before = match.captured(1).at(0);
        if (language == QLatin1String("fr")) {
            if (before != QChar(0x00A0))
                return QStringLiteral("wants a no-break space before its mark");
        } else if (before.isSpace()) {
            return QStringLiteral("has a blank before its mark");
        }
    }
    return {};
}

QString Folder() {
    return QString::fromLocal8Bit(qgetenv("QUINARELLE_TS_DIR"));
}

} // namespace

class TranslationFilesTest : public QObject {
    Q_OBJECT

private slots:
    void everyLanguage_data() {
        QTest::addColumn<QString>("path");
        QVERIFY2(!Folder().isEmpty(), "QUINARELLE_TS_DIR names the folder of the .ts files");
        const QStringList languages = QString::fromLatin1(qgetenv("QUINARELLE_LANGUAGES")).split(QLatin1Char(';'));
        const QStringList files = QDir(Folder()).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), languages.size());
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << QDir(Folder()).filePath(QStringLiteral("quinarelle_%1.ts").arg(language));
    }

    void everyLanguage() {
        QFETCH(QString, path);
        const TsFile file = Read(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QVERIFY(!file.language.isEmpty());
        QVERIFY(QFileInfo(path).fileName() == QStringLiteral("quinarelle_%1.ts").arg(file.language));
        QVERIFY(file.messages.size() > 40);
        QStringList faults;
        for (const Message& m : file.messages) {
            const QString where = m.context + QStringLiteral(" \"") + m.source + QStringLiteral("\": ");
            if (!m.type.isEmpty()) {
                faults << where + m.type;
                continue;
            }
            for (const QString& translation : m.translations) {
                if (translation.isEmpty())
                    faults << where + QStringLiteral("no translation");
                else if (Placeholders(m.source) != Placeholders(translation))
                    faults << where + QStringLiteral("other placeholders in \"") + translation + '"';
                else if (Edges(m.source) != Edges(translation))
                    faults << where + QStringLiteral("other blanks around \"") + translation + '"';
                else if (const QString fault = MarkFault(file.language, translation); !fault.isEmpty())
                    faults << where + '"' + translation + QStringLiteral("\" ") + fault;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_TranslationFiles.moc"
