#pragma once

#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/widgets/StyledTableView.h"

#include <vector>

class DrawingsTableHeader;
class DrawingsTableViewDelegate;

// The drawings of one container with a check box per row and, in the multiple mode, a
// check-all box in the header; a row's delete cell asks before the drawing goes.
class DrawingsTableView : public StyledTableView
{
    Q_OBJECT

public:
    explicit DrawingsTableView(QWidget* parent = nullptr);

    void reload(CDimensionDrawingMixinCollection* drawings);
    // The ids of the checked rows, top to bottom.
    std::vector<int> getSelectedDrawingIDs() const;
    bool hasSelectedItems() const { return !m_model->areAllItemsUnchecked(); }
    DrawingsTableModel::CheckMode getCheckMode() const { return m_model->getCheckMode(); }
    // Leaving the multiple mode also takes the header's check box away.
    void setCheckMode(DrawingsTableModel::CheckMode mode);
    void toggleItem(int row);
    void deleteItem(int row);

    DrawingsTableModel* drawingsModel() const { return m_model; }
    DrawingsTableHeader* checkHeader() const { return m_header; }

public slots:
    void onCellClicked(const QModelIndex& index);

private:
    DrawingsTableModel* m_model;
    DrawingsTableViewDelegate* m_delegate;
    DrawingsTableHeader* m_header;
};
