#include "TForm3b.h"

#include "persistence/SettingsStore.h"

#include <QLabel>
#include <QLineEdit>

namespace {

QString RankPrefix(int rank) {
    return QStringLiteral("%1. ").arg(rank);
}

// The table's stored placeholder name is shown in the player's language;
// the store keeps it as it is.
QString ShownName(const std::string& stored) {
    if (stored == quinarelle::HighScoreTable::kNoName)
        return TForm3b::tr("NoName");
    return QString::fromStdString(stored);
}

} // namespace

TForm3b::TForm3b(quinarelle::GameSession& session, SettingsStore& store, Forms&, QWidget* parent)
    : DialogWindow(parent, tr(" High Scores"), QSize(282, 255), QColor(237, 237, 237)),
      session_(session), store_(store) {
    font_ = DialogFont(QStringLiteral("Arial"), 11, true);
    const QFont& font = font_;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;

    AddPicture(this, QStringLiteral("TopImage"), QRect(0, 0, 140, 25), QStringLiteral("F3bTop"));
    TopLabel1 = AddLabel(this, QStringLiteral("TopLabel1"), QRect(12, 40, 94, 14),
                         tr("Enter your name:"), font, left);
    TopLabel2 = AddLabel(this, QStringLiteral("TopLabel2"), QRect(68, 72, 31, 14), tr("Name"), font, left);
    TopLabel3 = AddLabel(this, QStringLiteral("TopLabel3"), QRect(212, 72, 37, 14), tr("Moves"), font, left);
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r) {
        const int top = 72 + 24 * r;
        NameLabels[r] = AddLabel(this, QStringLiteral("Label%1a").arg(r), QRect(12, top, 149, 14), QString(), font, left);
        MovesLabels[r] = AddLabel(this, QStringLiteral("Label%1b").arg(r), QRect(196, top, 69, 14), QString(), font,
                                  Qt::AlignHCenter | Qt::AlignTop);
    }
    Button1 = AddButton(QStringLiteral("Button1"), QPoint(128, 220), QStringLiteral("F3bButton1A"),
                        QStringLiteral("F3bButton1B"), [this] { Button1Click(); });
    Button1->SetAccessibleText(tr("OK"));
    // Escape as OK: in entry mode a record won is never thrown away by a
    // key; Enter in the name field confirms the name the same way.
    SetKeyAnswers(Button1, Button1);
}

void TForm3b::PlaceRows(int headsTop, int firstRowTop, int rowStep) {
    TopLabel2->move(TopLabel2->x(), headsTop);
    TopLabel3->move(TopLabel3->x(), headsTop);
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r) {
        const int top = firstRowTop + rowStep * (r - 1);
        NameLabels[r]->move(NameLabels[r]->x(), top);
        MovesLabels[r]->move(MovesLabels[r]->x(), top);
    }
}

// A line edit lays out its text as it is made, so it is made before the
// first show rather than with the dialog.
void TForm3b::LayOutText() {
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(112, 36, 157, 22);
    Edit1->setFont(font_);
    // Bounds the settings file, which holds five such names.
    Edit1->setMaxLength(SettingsFile::kLongestName);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // The prompt labels the field for a screen reader (a labelled-by
    // relation); no mnemonic, so the look is the same.
    Edit1->setAccessibleName(TopLabel1->text());
    TopLabel1->setBuddy(Edit1);
}

void TForm3b::ActivateForm() {
    auto& table = session_.Scores;
    quinarelle::SortHighScores(table);
    if (!EntryMode()) {
        TopLabel1->hide();
        Edit1->hide();
        PlaceRows(50, 75, 25);
    } else {
        TopLabel1->show();
        Edit1->show();
        PlaceRows(72, 96, 24);
        // The rank CheckScore found, by the same rule on the same table.
        NewRank = quinarelle::FindRecordRank(table, session_.MoveCount);
    }
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r) {
        NameLabels[r]->setText(RankPrefix(r) + ShownName(table.Player[r]));
        MovesLabels[r]->setText(QString::number(table.Score[r]));
    }
    Edit1->clear();
    Edit1Change();
    TellScreenReader();
    if (EntryMode())
        Edit1->setFocus();
}

void TForm3b::TellScreenReader() {
    // Read with the dialog: the rows, and in entry mode first the win that
    // brought it.
    QStringList rows;
    for (int r = 1; r <= quinarelle::HighScoreTable::Ranks; ++r)
        //: A row of the table read out: %1 the rank and name ("1. Anna"), %n the moves.
        rows << tr("%1, %n moves", nullptr, MovesLabels[r]->text().toInt()).arg(NameLabels[r]->text());
    const QString table = rows.join(QStringLiteral("; "));
    if (EntryMode() && HasNewRank()) {
        //: %n the moves of the win, %1 its rank in the table, %2 the table's ranks.
        const QString win = tr("You win in %n moves: a new record, rank %1 of %2.", nullptr, session_.MoveCount)
                                .arg(NewRank)
                                .arg(quinarelle::HighScoreTable::Ranks);
        Edit1->setAccessibleDescription(win);
        const QString before = Occasion().isEmpty() ? QString() : Occasion() + QStringLiteral(". ");
        setAccessibleDescription(before + win + QLatin1Char(' ') + table);
    } else {
        setAccessibleDescription(table);
    }
    Button1->A()->setAccessibleDescription(EntryMode() ? QString() : table);
    Button1->B()->setAccessibleDescription(EntryMode() ? QString() : table);
}

void TForm3b::Edit1Change() {
    if (!EntryMode() || !HasNewRank())
        return;
    NameLabels[NewRank]->setText(RankPrefix(NewRank) + Edit1->text());
    MovesLabels[NewRank]->setText(QString::number(session_.MoveCount));
}

void TForm3b::Button1Click() {
    // Without a qualifying rank there is no place to store a record in.
    if (EntryMode() && HasNewRank()) {
        auto& table = session_.Scores;
        table.Player[NewRank] = Edit1->text().toStdString();
        table.Score[NewRank] = session_.MoveCount;
        store_.WriteHighScore(table, NewRank);
    }
    close();
}
