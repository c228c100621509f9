// The error dialog of the two input dialogs.
#pragma once

#include <QtGlobal>
#include <memory>

#include "ui/dialog_frame.h"

class QString;
namespace Ui {
class TErrBox;
}

namespace kestrune {

// The messages of the two input dialogs, in English; ShowError translates them.
// The trailing blanks belong to them: they shift the right-aligned text towards
// the middle of the box.
inline constexpr char kEmptyNameMessage[] =
    QT_TRANSLATE_NOOP("kestrune::TErrBox", "Name contains from 1 to 10 symbols!           ");
inline constexpr char kBetRangeMessage[] =
    QT_TRANSLATE_NOOP("kestrune::TErrBox", "Value must be from 1 to 100!        ");
inline constexpr char kNotNumberMessage[] =
    QT_TRANSLATE_NOOP("kestrune::TErrBox", "You entered nonnumeric value!                     ");
inline constexpr char kAboveMoneyMessage[] =
    QT_TRANSLATE_NOOP("kestrune::TErrBox", "You can't bet more than you have!               ");

// "Error": one right-aligned message over an OK button.
class TErrBox : public TDialog {
    Q_OBJECT

public:
    explicit TErrBox(QWidget* parent = nullptr);
    ~TErrBox() override;

    // Shows `message` with its right edge at 371, whatever its length.
    void SetMessage(const QString& message);

private:
    std::unique_ptr<Ui::TErrBox> ui_;
};

// Shows one of the messages above, in the player's language, in the error
// dialog and returns when the player closes it.
void ShowError(TErrBox& errBox, const char* message);

}  // namespace kestrune
