#pragma once

#include "ui/widgets/StyledTableView.h"

class BDItem;
class BDModel;

// The view of the board-details table: single cells; a move of the current cell is reported
// as the row items it left and entered.
class BDTableView : public StyledTableView
{
    Q_OBJECT
public:
    explicit BDTableView(QWidget* parent = nullptr);
    BDModel* castedModel() const;

signals:
    void onItemSelectionChanged(BDItem* current, BDItem* previous);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};
