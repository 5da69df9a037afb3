/*
 * Asks for a new library name until the answer is free or the user gives up, and supplies the
 * message texts that the library tables share; the caller's callback decides what counts as taken,
 * and the caller does the saving.
 */
#include "ui/library/LibraryRename.h"

#include "commands/IUserPrompt.h"

#include <QCoreApplication>

namespace {

// Fixes the translation context, since free functions have no class context of their own.
QString tr(const char* text)
{
    return QCoreApplication::translate("CSelectStandardDialog", text);
}

} // namespace

std::optional<QString> askLibraryName(IUserPrompt& prompt, const QString& current,
                                      const std::function<bool(const QString&)>& taken)
{
    std::optional<QString> answer = prompt.askText(LibraryTexts::title(), tr("Rename library assembly."), current);
    while (answer && !answer->isEmpty() && *answer != current) {
        if (!taken(*answer))
            return answer;
        // Offers the current name again, not the rejected one; accepting it unchanged ends the
        // loop without a rename.
        answer = prompt.askText(LibraryTexts::title(),
                                tr("Name '") + *answer + tr("' already in use. Please provide a different name."),
                                current);
    }
    return std::nullopt;
}

namespace LibraryTexts {

QString title()
{
    return QStringLiteral("Plankvane");
}

QString deleteQuestion(const QString& name)
{
    return tr("Are you sure you want to permanently delete '") + name + tr("' from your database?");
}

QString renameFailed()
{
    return tr("Error while saving new name. Rename failed.");
}

QString deleteFailed()
{
    return tr("The library object could not be deleted from the database; it is kept.");
}

} // namespace LibraryTexts
