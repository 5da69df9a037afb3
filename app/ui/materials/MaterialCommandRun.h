#pragma once

class ICommand;
class QString;

// Runs a material command through the controller, which owns it from the call on. A refused
// command shows its messages in a warning with the title. The database id of the material the
// command stored or changed; -1 when it was refused.
int runMaterialCommand(ICommand* command, const QString& title);
