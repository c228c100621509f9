#include "ui/Unit3.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "game/hand_flow.h"
#include "store/conversions.h"
#include "store/errors.h"
#include "ui/Unit6.h"
#include "ui/fonts.h"
#include "ui_Unit3.h"

namespace kestrune {

namespace {
constexpr std::int32_t kLowestBet = 1;
constexpr std::int32_t kHighestBet = 100;
}  // namespace

TPriceBox::TPriceBox(QWidget* parent)
    : TDialog(QPoint(412, 348), QSize(248, 116), parent), ui_(std::make_unique<Ui::TPriceBox>()) {
    SetUpControls(*this, [this] {
        ui_->setupUi(this);
        SetUpBetBox(*ui_->ComboBox1);
    });
    // On Linux a screen reader names an editable combo box by the label tied
    // to it, else by its text ("10 editable combo box"). This dialog shows no
    // label, so it has one that is never shown.
    auto* caption = new QLabel(QCoreApplication::translate("BetBox", "Bet"), this);
    caption->setBuddy(ui_->ComboBox1);
    caption->hide();
    SetDefaultButton(ui_->BitBtn1, mrOk);
    SetCancelButton(ui_->BitBtn2, mrCancel);
    ui_->ComboBox1->setFocus();
}

TPriceBox::~TPriceBox() = default;

void TPriceBox::SetBetText(const QString& text) {
    ui_->ComboBox1->setEditText(text);
    ui_->ComboBox1->lineEdit()->selectAll();  // typing replaces it
}

QString TPriceBox::BetText() const { return ui_->ComboBox1->currentText(); }

void SetUpBetBox(QComboBox& betBox) {
    betBox.lineEdit()->setMaxLength(3);
    qobject_cast<QListView*>(betBox.view())->setUniformItemSizes(true);
    // Every start of a bet is itself in the list, so inline completion never
    // adds a character; but once a bet has been typed it takes the next Enter
    // on the selected bet as accepting a completion, and OK needs a second one.
    betBox.setCompleter(nullptr);
    // On Linux Qt names an editable combo box by its text and leaves the caption
    // to a label tied to it, and the bet dialog has no label: so the box and the
    // edit field in it both carry the name.
    const QString name = QCoreApplication::translate("BetBox", "Bet");
    betBox.setAccessibleName(name);
    betBox.lineEdit()->setAccessibleName(name);
}

std::optional<std::int32_t> CheckedBet(const QString& text, TErrBox& errBox) {
    std::int32_t bet = 0;
    try {
        bet = TextToInt(text);
    } catch (const ConversionError&) {
        ShowError(errBox, kNotNumberMessage);
        return std::nullopt;
    }
    if (bet < kLowestBet || bet > kHighestBet) {
        ShowError(errBox, kBetRangeMessage);
        return std::nullopt;
    }
    return bet;
}

void AskBet(TPriceBox& priceBox, TErrBox& errBox, Game& game) {
    for (;;) {
        priceBox.SetBetText(IntToText(game.State().bet));
        if (priceBox.exec() != mrOk) return;
        const std::optional<std::int32_t> bet = CheckedBet(priceBox.BetText(), errBox);
        if (!bet) continue;
        if (*bet > game.State().score) {
            ShowError(errBox, kAboveMoneyMessage);
            continue;
        }
        game.SetBet(*bet);
        return;
    }
}

}  // namespace kestrune
