// The card-back chooser.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "ui/cards/card_images.h"
#include "ui/dialog_frame.h"

class QPainter;
class QRadioButton;
namespace Ui {
class TRubBox;
}

namespace kestrune {

class Game;

// "Settings": the twelve card backs, each with a radio button under it. OK and
// Apply make the checked back the game's, store it and redraw the pack.
class TRubBox : public TDialog {
    Q_OBJECT

public:
    TRubBox(const CardImages& images, Game& game, std::function<void()> drawDeck,
            QWidget* parent = nullptr);
    ~TRubBox() override;

    // Draws the twelve backs at their places.
    void DrawBacks(QPainter& painter) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // OK and Apply: the checked back becomes the game's, is stored as "back"
    // and the pack on the table is redrawn, also when storing it fails.
    void ApplyBack();
    // A screen reader hears each button's place among the twelve and which
    // back the game uses: "2 of 12, in use".
    void DescribeButtons();
    void BitBtn1Click();
    void Button1Click();

    std::unique_ptr<Ui::TRubBox> ui_;
    const CardImages& mainImages_;  // the main window's pictures
    CardImages ImageList1;          // the dialog's own copy, taken on every showing
    Game& game_;
    std::function<void()> drawDeck_;
    std::array<QRadioButton*, 12> radioButtons_{};
};

}  // namespace kestrune
