// The fonts the windows are laid out for, shipped with the page.
#pragma once

namespace kestrune::web {

// Adds the fonts a Linux desktop draws the windows with (Liberation Sans and
// Serif for Arial and Times New Roman, URW's Z003 for Monotype Corsiva) from
// the program's resources, so that the texts fit as they do there. The
// browser lends Qt none of its own fonts. Called once the application exists.
void AddPageFonts();

}  // namespace kestrune::web
