// The about box.
#pragma once

#include <memory>

#include "ui/dialog_frame.h"

namespace Ui {
class TAboutBox;
}

namespace kestrune {

// "About": the window icon, the program's name and version, its build,
// licence and rights notice.
class TAboutBox : public TDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

private:
    std::unique_ptr<Ui::TAboutBox> ui_;
};

}  // namespace kestrune
