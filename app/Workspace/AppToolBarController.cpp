#include "Workspace/AppToolBarController.h"

#include "Workspace/AppToolBar.h"

#include "Model/IModel.h"
#include "commands/IController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/actions/ActionType.h"
#include "ui/widgets/ToolbarButton.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace
{
const char* const kToolBarObjectName = "AppToolBar";
const char* const kResizeToolbarButtonName = "resizeToolbarButton";

struct ButtonRow
{
    const char* objectName;
    const char* text;
    std::vector<const char*> actions;
    // A menu of the actions, or the one action directly.
    bool menu;
};

const std::vector<ButtonRow>& buttonRows()
{
    static const std::vector<ButtonRow> rows = {
        {"addObjectToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Assemblies"),
         {"kAddNewAssemblyAction", "kFromCabinetWizardAction", "kFromLibraryAction"}, true},
        {"addBoardToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Boards"), {"kAddBoard"}, false},
        {"addDoorToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Doors"), {"kAddDoor"}, false},
        {"addDrawerToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Drawers"), {"kAddDrawer"}, false},
        {"addHardwareToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Hardware"), {"kAddHardware"}, false},
        {"saveToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Save"),
         {"kSaveProjectAction", "kSaveAsProjectAction", "kExportProjectAction"}, true},
        {"renderToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Photo"), {"kPhotoRenderAction"}, false},
        {"cloneToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Clone"),
         {"kCloneAction", "kCloneAndMirrorAction", "kCloneAndSpaceAction"}, true},
        {"alignToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Align"), {"kAlignAction"}, true},
        {"measureToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Measure"),
         {ActionType::kShowPointOfOrigin, ActionType::kShowResizePoints, ActionType::kShowCornerPoints,
          ActionType::kShowMeasurementTape, ActionType::kSwitchDistancesRelativesToProject},
         true},
        {"rotateToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Rotate"), {"kRotateAction"}, false},
        {"undoToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Undo"), {"kUndoAction"}, false},
        {"redoToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Redo"), {"kRedoAction"}, false},
    };
    return rows;
}

const ButtonRow kPreferencesRow{"preferencesToolButton", QT_TRANSLATE_NOOP("AppToolBarController", "Preferences"),
                                {"kSetupAction"}, false};

// The tool bar owns the menus of its buttons: they go with its window.
QMenu* createMenu(QWidget* bar, ActionFactory& factory, const std::vector<const char*>& names, const QString& title)
{
    auto* menu = new QMenu(title, bar);
    for (const char* name : names)
        menu->addAction(factory.get(QString::fromLatin1(name)));
    return menu;
}

void addRow(AppToolBar* bar, ActionFactory& factory, const ButtonRow& row)
{
    const QString text = AppToolBarController::tr(row.text);
    const QString name = QString::fromLatin1(row.objectName);
    if (row.menu)
        bar->addButton(text, text, name, createMenu(bar, factory, row.actions, QString()));
    else
        bar->addButton(text, text, name, factory.get(QString::fromLatin1(row.actions.front())));
}
}

AppToolBarController::AppToolBarController(QObject* parent, QMainWindow* window, ActionFactory& actions)
    : QObject(parent)
    , m_window(window)
    , m_actions(actions)
{
    auto* bar = new AppToolBar(window);
    bar->setObjectName(QString::fromLatin1(kToolBarObjectName));
    bar->installEventFilter(this);

    auto* resize = new QAction(tr("Resize Toolbar"), this);
    bar->addCustomButton<QPushButton>(QString(), tr("Expand/Collapse Toolbar"),
                                      QString::fromLatin1(kResizeToolbarButtonName), [resize](QPushButton* button) {
                                          button->setCheckable(true);
                                          button->setChecked(true);
                                          QIcon icon;
                                          icon.addFile(QStringLiteral(":/icons/toolbar/collapse-toolbar-icon.svg"), {},
                                                       QIcon::Normal, QIcon::On);
                                          icon.addFile(QStringLiteral(":/icons/toolbar/expand-toolbar-icon.svg"), {},
                                                       QIcon::Normal, QIcon::Off);
                                          button->setIcon(icon);
                                          connect(button, &QPushButton::toggled, resize, &QAction::triggered);
                                      });
    connect(resize, &QAction::triggered, bar,
            [bar](bool expanded) { bar->setFixedWidth(findToolBarWidth(bar, expanded)); });

    addButtons(bar);
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &AppToolBarController::updateUndoRedo);
}

void AppToolBarController::addButtons(AppToolBar* bar)
{
    for (const ButtonRow& row : buttonRows())
        addRow(bar, m_actions, row);
    bar->addSpacer();
    addRow(bar, m_actions, kPreferencesRow);
}

int AppToolBarController::findToolBarWidth(AppToolBar* bar, bool expanded)
{
    int width = ToolbarButton::kIconAreaWidth;
    if (expanded)
        for (ToolbarButton* button : bar->findChildren<ToolbarButton*>())
            width = std::max(width, button->sizeHint().width());
    return width;
}

bool AppToolBarController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !m_window)
        return false;
    auto* bar = m_window->findChild<AppToolBar*>(QString::fromLatin1(kToolBarObjectName));
    if (!bar || bar != watched)
        return false;
    auto* resize = bar->findChild<QAbstractButton*>(QString::fromLatin1(kResizeToolbarButtonName));
    if (!resize)
        return false;
    const int width = findToolBarWidth(bar, resize->isChecked());
    if (bar->width() != width)
        bar->setFixedWidth(width);
    return false;
}

void AppToolBarController::updateUndoRedo()
{
    IController* controller = GET_CONTROLLER();
    const bool project = controller->accessModel()->getCurrentProject() != nullptr;
    m_actions.get(QStringLiteral("kUndoAction"))->setEnabled(project && controller->isUndoAvailable());
    m_actions.get(QStringLiteral("kRedoAction"))->setEnabled(project && controller->isRedoAvailable());
}
