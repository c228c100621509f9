#include "ui/Unit4.h"

#include "game/hand_flow.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui_Unit4.h"

namespace kestrune {

TNameBox::TNameBox(QWidget* parent)
    : TDialog(QPoint(406, 313), QSize(262, 152), parent), ui_(std::make_unique<Ui::TNameBox>()) {
    SetUpControls(*this, [this] {
        ui_->setupUi(this);
        SetUpBetBox(*ui_->ComboBox1);
    });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    // The focus starts on OK: a screen reader hears what the dialog asks.
    setAccessibleDescription(tr("Enter your name and your bet."));
}

TNameBox::~TNameBox() = default;

QString TNameBox::Name() const { return ui_->Edit1->text(); }

QString TNameBox::BetText() const { return ui_->ComboBox1->currentText(); }

void TNameBox::showEvent(QShowEvent* event) {
    ui_->ComboBox1->setEditText(QStringLiteral("1"));
    ui_->Edit1->setText(tr("Player"));
    // Every showing starts on OK, as the first one does, so Enter takes the defaults.
    ui_->BitBtn1->setFocus();
    // "Bet:" ends in front of its box in every language.
    WidenLeftToText(*ui_->Label2);
    TDialog::showEvent(event);
}

void AskNameAndBet(TNameBox& nameBox, TErrBox& errBox, Game& game,
                   const std::function<bool()>& terminating) {
    // The dialog cannot be left without OK, except by a program that is ending:
    // then every showing returns at once, and showing it again would never end.
    while (!terminating()) {
        if (nameBox.exec() != mrOk) continue;
        const QString name = nameBox.Name();
        if (name.isEmpty()) {
            ShowError(errBox, kEmptyNameMessage);
            continue;
        }
        const std::optional<std::int32_t> bet = CheckedBet(nameBox.BetText(), errBox);
        if (!bet) continue;
        game.SetBet(*bet);
        game.SetPlayerName(name.toStdString());
        return;
    }
}

}  // namespace kestrune
