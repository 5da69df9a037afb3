#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eElementChangeSource.h"
#include "commands/CActionInfo.h"

#include <QItemSelection>
#include <QObject>

#include <vector>

class ActionFactory;
class DockWidget;
class NavigationModel;
class NavigationWidget;

// The "Work Level" dock: keeps the project tree in step with the controller's change records,
// mirrors the model's selection in the tree and turns the user's selection and double-clicks
// into selection and level commands.
class NavigationWidgetController : public QObject
{
    Q_OBJECT
public:
    // The dock's close button reports through the factory's "kShowHideWorkLevelAction".
    NavigationWidgetController(ActionFactory& actions, QObject* parent = nullptr);
    ~NavigationWidgetController() override;

    // The window must be a QMainWindow; the top area is refused for the right one.
    void init(QWidget* mainWindow, Qt::DockWidgetArea area);
    void showNavigator(bool visible);
    static QString getDockWidgetName();
    bool filterUpdateSources(eElementChangeSource source) const;

    DockWidget* dock() const { return m_dock; }
    NavigationWidget* view() const { return m_view; }
    NavigationModel* model() const { return m_model; }

public slots:
    void onModelLoaded();
    void onModelUpdated(const std::vector<CActionInfo>& records);
    void onChangeSelection(const std::vector<ItemIdentifier>& items);
    void onChangeLevel(const ItemIdentifier& item);

private:
    // Null when the record names no row the tree could act on.
    static const ItemIdentifier* usableIdentifier(const CActionInfo& record);
    void applyRecord(const CActionInfo& record, QItemSelection& pending, bool& replace);
    void restoreDeleted(const ItemIdentifier& identifier, QItemSelection& pending);
    void applySelection(const QItemSelection& pending, bool replace);
    void showModelSelection();

    DockWidget* m_dock = nullptr;
    NavigationModel* m_model = nullptr;
    NavigationWidget* m_view = nullptr;
};
