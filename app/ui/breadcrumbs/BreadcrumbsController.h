#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eElementChangeSource.h"
#include "commands/CActionInfo.h"

#include <QObject>
#include <QPointer>

#include <vector>

class BreadcrumbsWidget;
class NavigationModel;
class QItemSelectionModel;

// Keeps a copy of the project tree for the breadcrumb bar: its current index is the model's
// current item, its selection the current container; crumb clicks become level commands.
class BreadcrumbsController : public QObject
{
    Q_OBJECT
public:
    explicit BreadcrumbsController(QObject* parent = nullptr);

    // A bar without parent; the caller owns it.
    BreadcrumbsWidget* createBreadcrumbWidget();
    bool filterUpdateSources(eElementChangeSource source) const;

    void onChangeLevel(const ItemIdentifier& item);
    void onChangeSelection(const ItemIdentifier& item);
    void selectByIdentifier(const ItemIdentifier& item);

    NavigationModel* model() const { return m_model; }
    QItemSelectionModel* selectionModel() const { return m_selection; }

public slots:
    void onBreadcrumbClicked(const QModelIndex& index);
    void onModelLoaded(eElementChangeSource source);

private:
    void onModelChanged(const std::vector<CActionInfo>& records);
    static bool rebuilds(const CActionInfo& record);
    void applySelectionRecord(const CActionInfo& record);
    void applyUpdateRecord(const CActionInfo& record);

    NavigationModel* m_model;
    QItemSelectionModel* m_selection;
    QPointer<BreadcrumbsWidget> m_bar;
};
