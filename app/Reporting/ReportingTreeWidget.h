#pragma once

#include <QList>
#include <QTreeWidget>

class QTableWidgetItem;

namespace reporting {

class reporting_table_widget;

// The report table as a tree: the label row becomes the header, every data row a top-level item
// that the preview nests afterwards.
class ReportingTreeWidget : public QTreeWidget
{
public:
    explicit ReportingTreeWidget(QWidget* parent = nullptr);

    void populate(const reporting_table_widget& table);
    // A null entry stands for a column without a cell.
    void addRow(const QList<QTableWidgetItem*>& cells, bool isHeader);
    // The item (unless it is the invisible root) and its descendants, depth first; the whole
    // tree when item is null.
    QList<QTreeWidgetItem*> getAllItems(QTreeWidgetItem* item = nullptr) const;
    void refreshIndexes();
    void setStyles(const QFont& font, const QColor& textColour, const QColor& background);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizeAllColumns();
};

} // namespace reporting
