// Labels laid out for their English text, with room for a longer translation.
#pragma once

class QLabel;

namespace kestrune {

// Widens a left-aligned label whose text does not fit it to the left, so that
// it keeps its right edge (where an input box or a number follows). A label
// that holds its text stays exactly as laid out.
void WidenLeftToText(QLabel& label);

}  // namespace kestrune
