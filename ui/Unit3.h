// The bet dialog used between hands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/dialog_frame.h"

class QComboBox;
namespace Ui {
class TPriceBox;
}

namespace kestrune {

class Game;
class TErrBox;

// "Bet": a new bet with OK and Cancel.
class TPriceBox : public TDialog {
    Q_OBJECT

public:
    explicit TPriceBox(QWidget* parent = nullptr);
    ~TPriceBox() override;

    // The bet the dialog opens on, selected so that typing replaces it.
    void SetBetText(const QString& text);
    QString BetText() const;

private:
    std::unique_ptr<Ui::TPriceBox> ui_;
};

// A bet box takes at most three characters, Enter in it presses OK at once,
// and a screen reader calls it "Bet". Its list holds 1 to 100, all of one
// height and none wider than the last, so the list measures that one rather
// than all hundred at every font change. Call before the box gets its font.
void SetUpBetBox(QComboBox& betBox);

// Reads a typed bet: a number from 1 to 100, or nullopt after the error
// dialog has said why not. Only a failed number conversion is caught here.
std::optional<std::int32_t> CheckedBet(const QString& text, TErrBox& errBox);

// Shows the bet dialog on the current bet until it closes with OK on a bet of 1
// to 100 that the money covers (the bet is set) or closes otherwise (nothing
// changes).
void AskBet(TPriceBox& priceBox, TErrBox& errBox, Game& game);

}  // namespace kestrune
