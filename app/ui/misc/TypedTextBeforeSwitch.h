#pragma once

// Before the property panel turns to another item (a pick in the tree, an undo or a redo), the
// text typed into it and not taken yet is applied as Return applies it, to the item it was typed
// for; a text the panel refuses is named in a box, since the panel then shows another item.
namespace TypedTextBeforeSwitch {

// True when there was no typed text or it was taken.
bool take();

} // namespace TypedTextBeforeSwitch
