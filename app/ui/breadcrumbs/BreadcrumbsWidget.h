#pragma once

#include <QItemSelection>
#include <QList>
#include <QWidget>

#include <map>

class Breadcrumb;
class QHBoxLayout;
class QItemSelectionModel;
class QStandardItem;
class QStandardItemModel;

// The breadcrumb bar: the path from the project to the selection model's current index as a
// centred row of crumbs; the crumb of the selected row (the current container) is marked.
class BreadcrumbsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BreadcrumbsWidget(QWidget* parent = nullptr);

    // Neither is owned.
    void setModels(QStandardItemModel* model, QItemSelectionModel* selection);
    // The crumbs in the row, left to right.
    QList<Breadcrumb*> shownCrumbs() const;

    void clearCrumbs();
    void resetLayout();
    QList<QStandardItem*> buildBreadCrumbsList(QStandardItem* item) const;
    void setSelected(QStandardItem* item, bool selected);
    void showBreadcrumbItem(QStandardItem* item, bool show);
    Breadcrumb* createCrumbButton(QStandardItem* item);
    void appendCrumbButton(QStandardItem* item);
    void createShowHideBreadcrumbAnimation(QWidget* crumb, int width, bool show);

signals:
    void breadcrumbClicked(const QModelIndex& index);

public slots:
    void onCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onItemAboutToBeRemoved(const QModelIndex& index);
    void onItemRemoved();
    void onItemDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSceneBackgroundColorChanged(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Breadcrumb* crumbOf(QStandardItem* item) const;
    void collectWithDescendants(QStandardItem* item);
    void takeOutOfRow(QWidget* crumb);

    QStandardItemModel* m_model = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    QHBoxLayout* m_crumbRow = nullptr;
    std::map<QStandardItem*, Breadcrumb*> m_crumbs;
    QList<QStandardItem*> m_pendingRemovals;
};
