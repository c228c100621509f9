#include "ui/Unit2.h"

#include "ui/fonts.h"
#include "ui/icons/icons.h"
#include "ui_Unit2.h"

namespace kestrune {

TAboutBox::TAboutBox(QWidget* parent)
    : TDialog(QPoint(358, 311), QSize(367, 181), parent), ui_(std::make_unique<Ui::TAboutBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    ui_->BitBtn1->setFocus();
    // The window icon at its natural size, in the top-left of its place.
    const int iconSize = 32;
    ui_->Image1->setPixmap(WindowIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
}

TAboutBox::~TAboutBox() = default;

}  // namespace kestrune
