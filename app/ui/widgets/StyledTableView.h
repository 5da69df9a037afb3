#pragma once

#include <QHeaderView>
#include <QTableView>

#include <utility>
#include <vector>

// A table tagged for the "styledTable" rules that keeps a minimum column width and per-column
// resize modes, applied again whenever the model or the font changes.
class StyledTableView : public QTableView
{
    Q_OBJECT
public:
    using ColumnModes = std::vector<std::pair<QHeaderView::ResizeMode, std::vector<int>>>;

    explicit StyledTableView(QWidget* parent = nullptr);

    // An empty column list applies its mode to every column; later entries win.
    void setColumnsWidth(int minimumWidth, ColumnModes modes);
    void setModel(QAbstractItemModel* model) override;

protected:
    bool event(QEvent* event) override;

private:
    void applyColumnSettings();

    int m_minimumWidth = -1;
    ColumnModes m_columnModes;
};
