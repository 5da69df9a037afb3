/*
 * Turns the first left click after a loss of focus into a select-all and leaves later clicks to
 * the normal cursor placement.
 */
#include "Widgets/FractionLineEdit.h"

#include <QMouseEvent>

namespace Widgets
{
FractionLineEdit::FractionLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void FractionLineEdit::mousePressEvent(QMouseEvent* event)
{
    // The selecting press is not passed on: the base handler would place the cursor and drop the
    // selection.
    if (event->button() == Qt::LeftButton && m_selectOnClick) {
        selectAll();
        m_selectOnClick = false;
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FractionLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_selectOnClick = true;
    QLineEdit::focusOutEvent(event);
}
}
