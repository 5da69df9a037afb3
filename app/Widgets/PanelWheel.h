#pragma once

class QWidget;

// In a scrolled panel the wheel scrolls the panel. A slider, spin box or combo box of the panel
// takes the wheel only while it has the keyboard focus; otherwise the wheel goes on to the
// scroll area around it, so that turning the wheel over a panel never changes a value on the
// way to the panel's lower buttons.
namespace PanelWheel {
// Applies to every such control below the panel now; calling it again takes in those added
// since. The panel keeps its controls' other behaviour.
void scrollPanelUnlessFocused(QWidget& panel);
} // namespace PanelWheel
