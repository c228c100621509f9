#pragma once

class QFont;
class QWidget;

namespace kestrune {

// The windows are laid out for "Times New Roman", "Arial", "Monotype Corsiva"
// and "MS Sans Serif". Where a system lacks them, free faces with the same look
// and metrics stand in (installed with the game's dependencies on Linux).
void InstallFontStandIns();

// The default font of every window: 11-pixel "MS Sans Serif".
QFont StandardFont();

// Window layouts give their fonts in pixels: a control's font names the face
// and style, and its "pixelSize" property the size. Call after setupUi.
// (Style sheets could say the same, but they slow down creating the windows.)
void ApplyPixelSizes(QWidget& window);

}  // namespace kestrune
