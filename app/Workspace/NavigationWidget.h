#pragma once

#include "Model/ItemIdentifier.h"

#include <QTreeView>

#include <vector>

class NavigationModel;

// The navigator's tree: turns the user's selection and double-clicks into identifiers.
class NavigationWidget : public QTreeView
{
    Q_OBJECT
public:
    NavigationWidget(NavigationModel* model, QWidget* parent = nullptr);

    NavigationModel* castedModel() const;
    ItemIdentifier getItemIdentifier(const QModelIndex& index) const;

signals:
    void itemsSelected(const std::vector<ItemIdentifier>& items);
    void itemDoubleClicked(const ItemIdentifier& item);

public slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    // Enters the level of the row under the pointer (else of the first selected row); never
    // expands, collapses or edits.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
