// Labels and buttons laid out for their English text, with room for a longer
// translation.
#pragma once

class QLabel;
class QPushButton;

namespace kestrune {

// Widens a left-aligned label whose text does not fit it to the left, so that
// it keeps its right edge (where an input box or a number follows). A label
// that holds its text stays exactly as laid out.
void WidenLeftToText(QLabel& label);

// Widens a left-aligned label whose text does not fit it equally on both
// sides, so that it stays centred over what it heads (a column, a dialog). A
// label that holds its text stays exactly as laid out.
void WidenAboutCentre(QLabel& label);

// Widens a push button whose text and icon do not fit it equally on both
// sides, so that it keeps its centre. A button that holds them stays exactly
// as laid out.
void WidenButtonToText(QPushButton& button);

}  // namespace kestrune
