#pragma once

#include <functional>

class CAbstractForm;
class ContouringHandler;

// The contour dialog that the hole setup form's "Contour edge" runs over its handler. The
// edge dialogs' module above installs it at start-up; the form stops the program without it.
namespace HoleContourDialog {

// Runs the dialog modally on the handler's profile, in imperial fractions when asked; true
// when the user accepted a profile, which the handler then holds.
using Runner = std::function<bool(ContouringHandler& handler, CAbstractForm& form, bool imperial)>;

void install(Runner runner);
const Runner& installed();

} // namespace HoleContourDialog
