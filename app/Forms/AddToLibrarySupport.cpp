#include "Forms/AddToLibrarySupport.h"

#include "Persistence/StandardLibrary.h"
#include "commands/CController.h"
#include "Utils/EditLimits.h"
#include "Utils/RequiredHost.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IAssembly.h"
#include "Model/IBoard.h"
#include "Model/IDoor.h"
#include "Model/IDrawer.h"
#include "Model/IHardware.h"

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

// The snapshot is as large as the dialog's view; a preview kept is within its bound, so that the
// object's export comes back.
QPixmap withinPreviewBound(const QPixmap& preview)
{
    const int side = EditLimits::kMaxPreviewSide;
    if (preview.width() <= side && preview.height() <= side)
        return preview;
    return preview.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Assemblies get their unique library name while they are stored.
void proposeUniqueName(IAssembly&) {}

template <class Item>
void proposeUniqueName(Item& copy)
{
    persistence::makeUniqueStandardName(copy);
}

// The steps of every kind; setNotes is the kind's own notes setter and message its success text.
template <class Item>
bool store(QWidget* parent, Item& copy, void (Item::*setNotes)(const std::string&), const char* message)
{
    IUserPrompt& prompt = CController::getController()->prompt();
    const DialogFactory& makeDialog = requiredHost(dialogFactory(), "The add-to-library dialog");
    proposeUniqueName(copy);
    std::unique_ptr<IAddToLibraryDialog> dialog = makeDialog(parent);
    dialog->setItem(&copy);
    if (dialog->exec() != 1)
        return false;
    copy.setName(dialog->getName().toStdString());
    (copy.*setNotes)(dialog->getNotes().toStdString());
    copy.setPreviewImage(withinPreviewBound(dialog->getPreview()));
    if (!persistence::makeStandard(copy, false)) {
        prompt.warn(tr("Plankvane message"), tr("The item could not be saved to the library."));
        return false;
    }
    prompt.inform(tr("Plankvane message"), tr(message).arg(QString::fromStdString(copy.getName())));
    CController::getController()->emitStandartsChangedSignal();
    return true;
}

template <class Item>
bool storeOwned(QWidget* parent, IEntity* copy, bool (*storeItem)(QWidget*, Item&))
{
    std::unique_ptr<IEntity> owned(copy);
    auto* item = dynamic_cast<Item*>(copy);
    return item && storeItem(parent, *item);
}

} // namespace

void setDialogFactory(DialogFactory factory)
{
    dialogFactory() = std::move(factory);
}

bool installed()
{
    return static_cast<bool>(dialogFactory());
}

bool storeBoard(QWidget* parent, IBoard& copy)
{
    return store(parent, copy, &IBoard::setBoardNotes,
                 QT_TRANSLATE_NOOP("AddToLibrarySupport", "This Board is successfully saved to Library and has a name %1"));
}

bool storeAssembly(QWidget* parent, IAssembly& copy)
{
    return store(parent, copy, &IAssembly::setAssemblyNotes,
                 QT_TRANSLATE_NOOP("AddToLibrarySupport",
                                   "This Assembly is successfully saved to Library and has a name %1"));
}

bool storeDoor(QWidget* parent, IDoor& copy)
{
    return store(parent, copy, &IDoor::setDoorNotes,
                 QT_TRANSLATE_NOOP("AddToLibrarySupport", "This Door is successfully saved to Library under name %1"));
}

bool storeDrawer(QWidget* parent, IDrawer& copy)
{
    return store(parent, copy, &IDrawer::setDrawerNotes,
                 QT_TRANSLATE_NOOP("AddToLibrarySupport",
                                   "This Drawer is successfully saved to Libraryunder name '%1'"));
}

bool storeHardware(QWidget* parent, IHardware& copy)
{
    return store(parent, copy, &IHardware::setHardwareNotes,
                 QT_TRANSLATE_NOOP("AddToLibrarySupport",
                                   "This Hardware is successfully saved to Library under name '%1'"));
}

bool storeCopyOf(QWidget* parent, const IEntity& item)
{
    IEntity* copy = EntityGraphOperations::clone(item, true, false);
    if (dynamic_cast<IAssembly*>(copy))
        return storeOwned<IAssembly>(parent, copy, &storeAssembly);
    if (dynamic_cast<IBoard*>(copy))
        return storeOwned<IBoard>(parent, copy, &storeBoard);
    if (dynamic_cast<IDoor*>(copy))
        return storeOwned<IDoor>(parent, copy, &storeDoor);
    if (dynamic_cast<IDrawer*>(copy))
        return storeOwned<IDrawer>(parent, copy, &storeDrawer);
    if (dynamic_cast<IHardware*>(copy))
        return storeOwned<IHardware>(parent, copy, &storeHardware);
    delete copy;
    return false;
}

} // namespace AddToLibrarySupport
