#include "ui/Unit7.h"

#include "ui/fonts.h"
#include "ui_Unit7.h"

namespace kestrune {

TNewBox::TNewBox(QWidget* parent)
    : TDialog(QPoint(415, 351), QSize(244, 105), parent), ui_(std::make_unique<Ui::TNewBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrYes);
    SetCancelButton(ui_->BitBtn2, mrNo);
    ui_->BitBtn1->setFocus();
    // A screen reader reading a dialog leaves out labels of fewer than three
    // words, so the question is also the dialog's description.
    setAccessibleDescription(ui_->Label1->text());
}

TNewBox::~TNewBox() = default;

bool AskPlayAgain(TNewBox& newBox) { return newBox.exec() == mrYes; }

}  // namespace kestrune
