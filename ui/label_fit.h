// Labels and buttons laid out for their English text, with room for a longer
// translation.
#pragma once

#include <QStringList>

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

// Widens a push button that cannot hold the widest of its captions (with its
// icon) equally on both sides, so that its centre stays where it was laid out
// (fonts with wider letters, as Windows draws them, need a few pixels more). A
// button that holds them all stays exactly as laid out.
void WidenButtonToTexts(QPushButton& button, const QStringList& captions);
// The same for the caption it shows.
void WidenButtonToText(QPushButton& button);

}  // namespace kestrune
