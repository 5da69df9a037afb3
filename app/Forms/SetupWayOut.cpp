/*
 * Settles what becomes of the values an open tool setup still holds before the project is left.
 * Whether the setup gives a reason against adding them picks a two-button or a three-button box;
 * the answer is carried out on the setup, and the result tells the caller whether to go on.
 */
#include "Forms/SetupWayOut.h"

#include "Forms/IOpenSetup.h"
#include "commands/IUserPrompt.h"

#include <QCoreApplication>
#include <QStringList>

namespace SetupWayOut {

namespace {
QString text(const char* words)
{
    return QCoreApplication::translate("SetupWayOut", words);
}
} // namespace

bool take(IOpenSetup& setup, IUserPrompt& prompt)
{
    if (!setup.holdsUserValues())
        return true;
    const QString title = text("Plankvane 3D");
    const QString refusal = setup.addRefusal();
    if (!refusal.isEmpty()) {
        const int drop = 0;
        const int back = 1;
        const QString question =
            setup.heldText() + QLatin1Char('\n')
            + text("It cannot be added as it stands: %1\nDrop it, or go back to it?").arg(refusal);
        if (prompt.ask(title, question, {text("Drop It"), text("Go Back")}, back, back) != drop)
            return false;
        setup.dropHeld();
        return true;
    }
    // These numbers are positions in the button list below, so both must change together. After an
    // Add, addHeld's own result decides.
    const int add = 0;
    const int drop = 1;
    const int back = 2;
    const QString question = setup.heldText() + QLatin1Char('\n') + text("Add it, drop it, or go back to it?");
    const int answer = prompt.ask(title, question, {setup.addCaption(), text("Drop It"), text("Go Back")}, add, back);
    if (answer == add)
        return setup.addHeld();
    if (answer != drop)
        return false;
    setup.dropHeld();
    return true;
}

} // namespace SetupWayOut
