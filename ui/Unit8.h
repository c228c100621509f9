// The high-score table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/dialog_frame.h"

namespace Ui {
class TRecordsBox;
}

namespace kestrune {

// "High scores": the six places with name and score, read from the store each
// time the dialog is shown. A screen reader hears the six places, best first,
// as the dialog opens.
class TRecordsBox : public TDialog {
    Q_OBJECT

public:
    explicit TRecordsBox(QWidget* parent = nullptr);
    ~TRecordsBox() override;

    // Shows the table after a finished game: before the places, a screen
    // reader hears where the game's money landed, at `place` (1 to 6) or
    // nowhere. Returns the dialog's result.
    int ExecAfterGame(std::int32_t money, std::optional<int> place);
    // Where the money landed, in words: "Your 120$ is in place 1."
    static QString Landing(std::int32_t money, std::optional<int> place);

protected:
    // Reads the six rows; when the settings key does not open, the labels keep
    // what they showed before.
    void showEvent(QShowEvent* event) override;

private:
    void ShowRows();
    // The dialog's accessible name: its title, the landing line, the places.
    void NameForScreenReader();

    std::unique_ptr<Ui::TRecordsBox> ui_;
    QString landing_;  // said first while shown after a finished game
};

}  // namespace kestrune
