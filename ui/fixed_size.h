// Windows of a fixed size that survive being maximized.
#pragma once

class QWidget;

namespace kestrune {

// Lets `window`, whose size is fixed, be maximized or made full screen without
// harm: it lets go of its size while the window system holds it in that state,
// then asks to be restored and takes its size back.
//
// Qt draws the title bar itself on Wayland, and there it offers a maximize
// button on every window, whatever the window's flags say. The compositor then
// gives the window the whole screen, and a window that keeps its own size
// instead breaks the protocol: the compositor cuts the program off, and the
// hand in play is lost. Elsewhere nothing maximizes these windows, and this
// does nothing.
void KeepFixedSizeWhenMaximized(QWidget& window);

}  // namespace kestrune
