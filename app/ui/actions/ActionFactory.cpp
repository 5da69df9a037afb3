/*
 * Creates the shared actions from a table of names and texts and files them in a map for lookup by
 * name. The constructor does all the work in order: it first makes every action, then sets
 * shortcuts and check marks on some of them through the same lookup that callers use. The factory
 * is the parent of the actions, so pointers handed out by get() are good only while it lives.
 */
#include "ui/actions/ActionFactory.h"

#include "ui/actions/ActionType.h"
#include "ui/actions/AlignAction.h"

#include <QAction>
#include <QKeySequence>

namespace
{
struct NamedAction
{
    // The lookup key, matched exactly and with case.
    const char* name;
    // Null makes an action without calling the text constructor; an empty string still goes
    // through it.
    const char* text;
};

// In the order the factory creates them; "kAlignAction" and "kCloseMaterialsDialog" are made apart.
constexpr NamedAction kTextActions[] = {
    {"kPhotoRenderAction", ""},
    {"kAlignAction", nullptr},
    {"kUndoAction", "Undo"},
    {"kRedoAction", "Redo"},
    {"kSetupAction", "Setup"},
    {"kRotateAction", "Rotate"},
    {"kCloneAction", "Clone"},
    {"kCloneAndMirrorAction", "Clone and Mirror"},
    {"kCloneAndSpaceAction", "Clone and Space"},
    {"kAddBoard", "Add Board"},
    {"kAddDoor", "Add Door"},
    {"kAddDrawer", "Add Drawer"},
    {"kAddHardware", "Add Hardware"},
    {"kAddNewAssemblyAction", "Add Assembly"},
    {"kFromCabinetWizardAction", "From Cabinet Wizard"},
    {"kFromLibraryAction", "From Library"},
    {"kSaveProjectAction", "Save"},
    {"kSaveAsProjectAction", "Save As"},
    {"kImportProjectAction", "Import"},
    {"kExportProjectAction", "Export"},
    {ActionType::kShowPointOfOrigin, "Show points of origin"},
    {ActionType::kShowMeasurementTape, "Show measurement tape"},
    {ActionType::kShowResizePoints, "Show resize points"},
    {ActionType::kShowCornerPoints, "Show corner points"},
    {ActionType::kSwitchDistancesRelativesToProject, "Distances relative to a project"},
    {"kOpenMaterialsDialog", "Materials..."},
    {"kCloseMaterialsDialog", nullptr},
    {"kOpenChangeMaterialsDialog", "Change Materials..."},
    {"kNewShopDrawing", "New Shop Drawing..."},
    {"kListShopDrawing", "List Available Shop Drawings..."},
    {"kCloseProject", "Close Project"},
    {"kShowMaterialBackup", "Material Backups..."},
    {"kOpenManualWebPage", "Manual"},
    {"kShowHideWorkLevelAction", "Show Work Level"},
};

// Each name here must also be in kTextActions, because the constructor uses the result of get()
// without testing it.
constexpr const char* kCheckableActions[] = {
    ActionType::kShowPointOfOrigin, ActionType::kShowMeasurementTape, ActionType::kShowResizePoints,
    ActionType::kShowCornerPoints,  ActionType::kSwitchDistancesRelativesToProject, "kShowHideWorkLevelAction",
};
}

ActionFactory::ActionFactory()
{
    for (const NamedAction& entry : kTextActions) {
        const QString name = QString::fromLatin1(entry.name);
        // Tested before the missing text, since this entry has no text either and would otherwise
        // become a plain QAction.
        if (name == QLatin1String("kAlignAction"))
            add(name, new AlignAction(this));
        else if (!entry.text)
            add(name, new QAction(this));
        else
            add(name, new QAction(QString::fromLatin1(entry.text), this));
    }
    get(QStringLiteral("kSaveProjectAction"))->setShortcutVisibleInContextMenu(true);
    get(QStringLiteral("kUndoAction"))->setShortcut(QKeySequence::Undo);
    // Ctrl+Y redoes as well, whatever the desktop's own redo key is.
    QList<QKeySequence> redo = QKeySequence::keyBindings(QKeySequence::Redo);
    // setShortcuts replaces the whole list, so Ctrl+Y is added to the desktop's keys rather than
    // set alone. Where the desktop already uses it, as on Windows, the list stays as it is.
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!redo.contains(ctrlY))
        redo.append(ctrlY);
    get(QStringLiteral("kRedoAction"))->setShortcuts(redo);
    for (const char* name : kCheckableActions)
        get(QString::fromLatin1(name))->setCheckable(true);
}

QAction* ActionFactory::get(const QString& name) const
{
    // An unknown name gives null and leaves the map unchanged.
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second;
}

void ActionFactory::add(const QString& name, QAction* action)
{
    // emplace keeps the first entry, so a second action under the same name could not be reached
    // through get().
    m_actions.emplace(name, action);
}
