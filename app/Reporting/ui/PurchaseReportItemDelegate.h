#pragma once

#include "Widgets/EntryCellDelegate.h"

#include <optional>

class QComboBox;

namespace reporting {

// The purchase list preview's cells: the "Supplier" cell picks another stock size of the same
// material and dimensions, which rewrites the row's supplier, hidden size id, costs, currency and
// total costs; a cost cell is a number field as the stock sizes dialog's costs are, whose
// refused text never reaches the cell, and the row's total cost follows the cost it takes.
class PurchaseReportItemDelegate : public EntryCellDelegate
{
    Q_OBJECT

public:
    // The parent is the table view whose model the delegate edits.
    explicit PurchaseReportItemDelegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

public slots:
    // Commits the combo that picked a size, without waiting for it to lose focus.
    void updateEditor();

private:
    QComboBox* stockSizeCombo(QWidget* editor, const QModelIndex& index) const;
    // Rewrites the row's costs and totals from the size; a size no longer known leaves it.
    void refreshRow(QAbstractItemModel* model, int row, int sizeId) const;
    // The row's total cost per unit and per volume from the costs given and the row's
    // quantities; a total whose cost is not given is left.
    void refreshTotals(QAbstractItemModel* model, int row, std::optional<double> costPerUnit,
                       std::optional<double> costPerVolume) const;
    void repaint(const QModelIndex& index) const;
};

// The style sheet text of a font, such as "font:  bold 12pt Arial;".
QString getFontStyleSheetString(const QFont& font);

} // namespace reporting
