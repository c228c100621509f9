#include "ui/Unit8.h"

#include "store/score_table.h"
#include "ui/access/dialog_words.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/number_texts.h"
#include "ui_Unit8.h"

namespace kestrune {

namespace {

using RowLabels = std::array<QLabel*, kScorePlaces>;

RowLabels NameLabels(const Ui::TRecordsBox& ui) {
    return {ui.name1, ui.name2, ui.name3, ui.name4, ui.name5, ui.name6};
}

RowLabels ScoreLabels(const Ui::TRecordsBox& ui) {
    return {ui.score1, ui.score2, ui.score3, ui.score4, ui.score5, ui.score6};
}

}  // namespace

TRecordsBox::TRecordsBox(QWidget* parent)
    : TDialog(QPoint(281, 223), QSize(506, 382), parent), ui_(std::make_unique<Ui::TRecordsBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    ui_->BitBtn1->setFocus();
}

TRecordsBox::~TRecordsBox() = default;

void TRecordsBox::showEvent(QShowEvent* event) {
    // The headings of the places and of the money stay over their columns.
    WidenAboutCentre(*ui_->Label2);
    WidenAboutCentre(*ui_->Label4);
    TDialog::showEvent(event);
    // A value the store cannot read is reported, and the old rows stay.
    RunCommand(this, [this] { ShowRows(); });
    NameForScreenReader();
}

int TRecordsBox::ExecAfterGame(std::int32_t money, std::optional<int> place) {
    landing_ = Landing(money, place);
    const int result = exec();
    landing_.clear();
    return result;
}

QString TRecordsBox::Landing(std::int32_t money, std::optional<int> place) {
    const QString amount = NumberTexts::Money(QString::number(money));
    if (!place) return tr("%1 is not enough for the table.").arg(amount);
    return tr("Your %1 is in place %2.").arg(amount).arg(*place);
}

void TRecordsBox::NameForScreenReader() {
    // Orca would read only the names of three words or more: the places are
    // said, best first, as the dialog's name.
    const RowLabels names = NameLabels(*ui_);
    const RowLabels scores = ScoreLabels(*ui_);
    QStringList lines{landing_};
    for (int place = 0; place < kScorePlaces; ++place) {
        //: One place of the high-score table, said: place, name, money, e.g. "1: Ann, 250$"
        lines << tr("%1: %2, %3").arg(place + 1).arg(names[place]->text(), scores[place]->text());
    }
    NameDialogWithLines(*this, lines);
}

void TRecordsBox::ShowRows() {
    const std::optional<ScoreRows> rows = ReadScoreRows();
    if (!rows) return;
    const RowLabels names = NameLabels(*ui_);
    const RowLabels scores = ScoreLabels(*ui_);
    for (int place = 0; place < kScorePlaces; ++place) {
        // Places no game has reached yet hold the default name, which is shown
        // in the player's language; any other name is shown as stored.
        const QString& name = (*rows)[place].name;
        names[place]->setText(name == QLatin1String(kDefaultNameText) ? tr("Player") : name);
        scores[place]->setText(NumberTexts::Money((*rows)[place].score));
    }
}

}  // namespace kestrune
