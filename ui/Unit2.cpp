#include "ui/Unit2.h"

#include "source_id.h"
#include "ui/access/dialog_words.h"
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
    // The maker's lines: the build (the commit it was made from, "+" when it
    // had changes not yet committed), the licence and the rights notice.
    ui_->Label5->setText(tr("Build %1").arg(QStringLiteral(KESTRUNE_SOURCE_ID)));
    // A screen reader would read only the lines of three words or more.
    NameDialogWithLines(*this, {ui_->Label1->text(), ui_->version->text(), ui_->Label5->text(),
                                ui_->Label4->text(), ui_->Label3->text()});
}

TAboutBox::~TAboutBox() = default;

}  // namespace kestrune
