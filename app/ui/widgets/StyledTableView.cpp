/*
 * Stores the column settings and applies them again through one helper after a model is set or
 * when the font changes.
 */
#include "ui/widgets/StyledTableView.h"

#include "commands/Utility.h"

#include <QEvent>

StyledTableView::StyledTableView(QWidget* parent)
    : QTableView(parent)
{
    setAccessibleName(QStringLiteral("styledTable"));
}

void StyledTableView::setColumnsWidth(int minimumWidth, ColumnModes modes)
{
    m_minimumWidth = minimumWidth;
    m_columnModes = std::move(modes);
    applyColumnSettings();
}

void StyledTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    applyColumnSettings();
}

bool StyledTableView::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        applyColumnSettings();
    return QAbstractItemView::event(event);
}

// Also runs when setColumnsWidth was not called yet, then with a width of -1 and no modes.
void StyledTableView::applyColumnSettings()
{
    ::setColumnsWidth(this, m_minimumWidth, m_columnModes);
}
