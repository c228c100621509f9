#include "ui/Unit6.h"

#include "ui/fonts.h"
#include "ui_Unit6.h"

namespace kestrune {

namespace {
constexpr int kMessageRight = 371;  // the message's right edge, whatever its length
}

TErrBox::TErrBox(QWidget* parent)
    : TDialog(QPoint(347, 344), QSize(382, 100), parent), ui_(std::make_unique<Ui::TErrBox>()) {
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    ui_->BitBtn1->setFocus();
}

TErrBox::~TErrBox() = default;

void TErrBox::SetMessage(const QString& message) {
    QLabel* label = ui_->Label1;
    label->setText(message);
    label->adjustSize();
    label->move(kMessageRight - label->width(), label->y());
}

void ShowError(TErrBox& errBox, const char* message) {
    errBox.SetMessage(TErrBox::tr(message));
    errBox.exec();
}

}  // namespace kestrune
