#include "ui/dialogs/ModalDialogs.h"

#include <QDialog>

namespace ModalDialogs
{
namespace
{
Runner& installed()
{
    static Runner runner;
    return runner;
}
}

int exec(QDialog& dialog)
{
    // A copy runs, so that a runner may install another while it answers.
    if (const Runner runner = installed())
        return runner(dialog);
    // Not through the virtual exec: a dialog whose own exec runs here would come back.
    return dialog.QDialog::exec();
}

void install(Runner runner)
{
    installed() = std::move(runner);
}
}
