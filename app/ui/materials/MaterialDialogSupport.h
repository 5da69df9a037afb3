#pragma once

#include <QString>

class ICommand;
class IUserPrompt;

// What every material form shares: one way to write a material, and one check of a picked
// picture file.
namespace MaterialDialogSupport
{
// Runs the material command through the controller (which owns it from here); a refused
// command's messages are shown. True when it ran; the material icons are then read again.
// changedId, when given, receives the id of the material the command added or changed.
bool runMaterialCommand(ICommand* command, int* changedId = nullptr);
// True when the file is a picture that can be used; otherwise a warning names the file and
// the reason.
bool acceptPictureFile(const QString& path);
// The controller's prompt, through which every box and file choice of the forms goes.
IUserPrompt& prompt();
}
