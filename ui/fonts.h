#pragma once

#include <functional>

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
// and style, and its "pixelSize" property the size. Makes a window's controls
// with `makeControls` (its setupUi, and what else must come before the fonts),
// then gives each control its font at its size. Edit and combo boxes hear of
// their final font only, at the end.
// (Style sheets could say the same, but they slow down creating the windows.)
void SetUpControls(QWidget& window, const std::function<void()>& makeControls);

}  // namespace kestrune
