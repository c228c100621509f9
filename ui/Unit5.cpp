#include "ui/Unit5.h"

#include "ui/fonts.h"
#include "ui_Unit5.h"

namespace kestrune {

TRulesBox::TRulesBox(QWidget* parent)
    : TDialog(QPoint(239, 254), QSize(570, 327), parent), ui_(std::make_unique<Ui::TRulesBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    ui_->BitBtn1->setFocus();
}

TRulesBox::~TRulesBox() = default;

}  // namespace kestrune
