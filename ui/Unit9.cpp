#include "ui/Unit9.h"

#include <QPainter>

#include "game/hand_flow.h"
#include "store/conversions.h"
#include "store/settings_loader.h"
#include "store/stored_values.h"
#include "ui/access/card_names.h"
#include "ui/cards/card_art.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui_Unit9.h"

namespace kestrune {

namespace {

// Where back k of kBackIndices (from 0) is drawn: two rows of six, 80 pixels
// apart. Radio button k + 1 sits under it.
constexpr QPoint BackPlace(std::size_t k) {
    return {20 + 80 * static_cast<int>(k % 6), 60 + 140 * static_cast<int>(k / 6)};
}

}  // namespace

TRubBox::TRubBox(const CardImages& images, Game& game, std::function<void()> drawDeck,
                 QWidget* parent)
    : TDialog(QPoint(271, 221), QSize(513, 390), parent),
      ui_(std::make_unique<Ui::TRubBox>()),
      mainImages_(images),
      ImageList1(images),
      game_(game),
      drawDeck_(std::move(drawDeck)) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    radioButtons_ = {ui_->RadioButton1, ui_->RadioButton2,  ui_->RadioButton3,  ui_->RadioButton4,
                     ui_->RadioButton5, ui_->RadioButton6,  ui_->RadioButton7,  ui_->RadioButton8,
                     ui_->RadioButton9, ui_->RadioButton10, ui_->RadioButton11, ui_->RadioButton12};
    // The buttons have no caption: a screen reader names each by its back's motif.
    for (std::size_t k = 0; k < kBackIndices.size(); ++k)
        radioButtons_[k]->setAccessibleName(BackName(kBackIndices[k]));
    MarkDefault(ui_->BitBtn1, mrOk);
    SetCancelButton(ui_->BitBtn2, mrCancel);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TRubBox::BitBtn1Click);
    connect(ui_->Button1, &QPushButton::clicked, this, &TRubBox::Button1Click);
    ui_->RadioButton1->setFocus();
}

TRubBox::~TRubBox() = default;

void TRubBox::DrawBacks(QPainter& painter) const {
    for (std::size_t k = 0; k < kBackIndices.size(); ++k)
        ImageList1.DrawPicture(painter, kBackIndices[k], BackPlace(k));
}

void TRubBox::showEvent(QShowEvent* event) {
    // The main window redraws its pictures when it moves to a screen of
    // another pixel density; copying them (a cheap, shared copy) keeps up.
    ImageList1 = mainImages_;
    WidenAboutCentre(*ui_->Label1);
    TDialog::showEvent(event);
    // A back that is not among the twelve checks nothing, so a button checked
    // at an earlier showing stays checked.
    // The focus starts on the back in use, as the arrow keys go from the
    // checked button of a group.
    const std::int32_t current = game_.State().backIndex;
    for (std::size_t k = 0; k < kBackIndices.size(); ++k) {
        if (kBackIndices[k] != current) continue;
        radioButtons_[k]->setChecked(true);
        radioButtons_[k]->setFocus();
    }
    DescribeButtons();
}

void TRubBox::DescribeButtons() {
    const std::int32_t current = game_.State().backIndex;
    const int count = static_cast<int>(kBackIndices.size());
    for (int k = 0; k < count; ++k) {
        //: A card back's place among the twelve in the chooser, e.g. "3 of 12"
        radioButtons_[k]->setAccessibleDescription(
            kBackIndices[k] == current ? tr("%1 of %2, in use").arg(k + 1).arg(count)
                                       : tr("%1 of %2").arg(k + 1).arg(count));
    }
}

void TRubBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    DrawBacks(painter);
}

void TRubBox::ApplyBack() {
    for (std::size_t k = 0; k < kBackIndices.size(); ++k) {
        if (radioButtons_[k]->isChecked()) {
            game_.SetBackIndex(kBackIndices[k]);
            break;
        }
    }
    DescribeButtons();
    try {
        WriteSetting(QString::fromLatin1(kBackValue), IntToText(game_.State().backIndex));
    } catch (...) {
        // The game has the chosen back even when it cannot be stored: the pack
        // shows it before the error is told.
        drawDeck_();
        throw;
    }
    drawDeck_();
}

void TRubBox::BitBtn1Click() {
    RunCommand(this, [this] { ApplyBack(); });
    done(mrOk);
}

void TRubBox::Button1Click() {
    RunCommand(this, [this] { ApplyBack(); });
}

}  // namespace kestrune
