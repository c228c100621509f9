#include "ui/Unit8.h"

#include "store/score_table.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/number_texts.h"
#include "ui_Unit8.h"

namespace kestrune {

TRecordsBox::TRecordsBox(QWidget* parent)
    : TDialog(QPoint(281, 223), QSize(506, 382), parent), ui_(std::make_unique<Ui::TRecordsBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    ui_->BitBtn1->setFocus();
}

TRecordsBox::~TRecordsBox() = default;

void TRecordsBox::showEvent(QShowEvent* event) {
    TDialog::showEvent(event);
    // A value the store cannot read is reported, and the old rows stay.
    RunCommand(this, [this] { ShowRows(); });
}

void TRecordsBox::ShowRows() {
    const std::optional<ScoreRows> rows = ReadScoreRows();
    if (!rows) return;
    const std::array<QLabel*, kScorePlaces> names{ui_->name1, ui_->name2, ui_->name3,
                                                  ui_->name4, ui_->name5, ui_->name6};
    const std::array<QLabel*, kScorePlaces> scores{ui_->score1, ui_->score2, ui_->score3,
                                                   ui_->score4, ui_->score5, ui_->score6};
    for (int place = 0; place < kScorePlaces; ++place) {
        // Places no game has reached yet hold the default name, which is shown
        // in the player's language; any other name is shown as stored.
        const QString& name = (*rows)[place].name;
        names[place]->setText(name == QLatin1String(kDefaultNameText) ? tr("Player") : name);
        scores[place]->setText(NumberTexts::Money((*rows)[place].score));
    }
}

}  // namespace kestrune
