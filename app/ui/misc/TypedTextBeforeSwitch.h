#pragma once

// Before a command runs, the property panel turns to another item (a pick in the tree or a view,
// a breadcrumb) or an undo or a redo is made, the text typed into a panel or a sheet and not
// taken yet is applied as Return applies it, to the item it was typed for. A text that is refused
// is named in a box: the user goes back to the field, nothing else done, or drops the text.
namespace TypedTextBeforeSwitch {

enum class Outcome
{
    // Nothing was typed, or it was taken.
    Taken,
    // Refused, and the user let it go: the panel shows the model again.
    Dropped,
    // Refused, and the user went back to the field, which holds the text and the focus.
    WentBack
};

Outcome take();
// What a route that reads the model asks first: true unless the user went back to the field.
bool mayGoOn();

} // namespace TypedTextBeforeSwitch
