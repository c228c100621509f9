// A focus frame that stands out on the table whatever its colour.
#pragma once

#include <QProxyStyle>

namespace kestrune {

// The style of the buttons on the table: the application's own, plus a clear
// frame round the focused button once the keyboard has moved the focus, as
// the standard frame shows only then too. The frame is two-tone: an outer ring
// in black or white, whichever stands out more on the table's colour, and an
// inner ring in the other, so it shows against the button's face as well.
// An unfocused button looks exactly as before.
class TableButtonStyle : public QProxyStyle {
public:
    TableButtonStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Black or white, whichever contrasts more with `background` (by relative luminance).
QColor ContrastingColor(const QColor& background);

}  // namespace kestrune
