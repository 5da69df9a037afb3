#include "Forms/AddToLibrarySupport.h"

#include "Persistence/StandardLibrary.h"
#include "commands/CController.h"
#include "ui/misc/NotInThisVersion.h"

#include "Model/IBoard.h"

#include <QCoreApplication>

namespace AddToLibrarySupport {
namespace {

DialogFactory& dialogFactory()
{
    static DialogFactory factory;
    return factory;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("AddToLibrarySupport", text);
}

} // namespace

void setDialogFactory(DialogFactory factory)
{
    dialogFactory() = std::move(factory);
}

bool storeBoard(QWidget* parent, IBoard& copy)
{
    IUserPrompt& prompt = CController::getController()->prompt();
    if (!dialogFactory()) {
        informNotInThisVersion(prompt, tr("The add-to-library dialog"));
        return false;
    }
    persistence::makeUniqueStandardName(copy);
    std::unique_ptr<IAddToLibraryDialog> dialog = dialogFactory()(parent);
    dialog->setItem(&copy);
    if (dialog->exec() != 1)
        return false;
    copy.setName(dialog->getName().toStdString());
    copy.setBoardNotes(dialog->getNotes().toStdString());
    copy.setPreviewImage(dialog->getPreview());
    if (!persistence::makeStandard(copy, false)) {
        prompt.warn(tr("Plankvane message"), tr("The item could not be saved to the library."));
        return false;
    }
    prompt.inform(tr("Plankvane message"), tr("This Board is successfully saved to Library and has a name %1")
                                               .arg(QString::fromStdString(copy.getName())));
    CController::getController()->emitStandartsChangedSignal();
    return true;
}

} // namespace AddToLibrarySupport
