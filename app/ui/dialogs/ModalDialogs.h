#pragma once

#include <functional>

class QDialog;

// Runs the program's own modal dialogs (print, font and colour dialogs, report windows), so that
// tests can answer them instead of waiting on them.
namespace ModalDialogs
{
// Gets the dialog and returns its result code.
using Runner = std::function<int(QDialog&)>;

// The installed runner, else the dialog's own modal loop.
int exec(QDialog& dialog);
// An empty runner gives the dialogs their own loop back.
void install(Runner runner);
}
