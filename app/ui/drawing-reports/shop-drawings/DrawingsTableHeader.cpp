/*
 * Draws a check box in the sections listed in m_checkable and flips it on a mouse press. A press
 * or a setChecked call stores the new state before emitting toggled, so a listener already reads
 * the new value. Sections missing from the map ignore presses and are painted as plain headers.
 */
#include "ui/drawing-reports/shop-drawings/DrawingsTableHeader.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

DrawingsTableHeader::DrawingsTableHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_checked(QIcon(QStringLiteral(":/icons/common/checkbox-checked.svg")).pixmap(16, 16))
    , m_unchecked(QIcon(QStringLiteral(":/icons/common/checkbox-unchecked.svg")).pixmap(16, 16))
{
}

void DrawingsTableHeader::setCheckable(int section, bool checkable, bool checked)
{
    if (checkable)
        m_checkable[section] = checked;
    else
        m_checkable.erase(section);
    viewport()->update();
}

void DrawingsTableHeader::setChecked(int section, bool checked)
{
    const auto found = m_checkable.find(section);
    // An unchanged state emits nothing, which ends the echo when a listener of toggled sets this
    // box in return.
    if (found == m_checkable.end() || found->second == checked)
        return;
    found->second = checked;
    emit toggled(section, checked);
    viewport()->update();
}

void DrawingsTableHeader::toggle(int section)
{
    const auto found = m_checkable.find(section);
    if (found == m_checkable.end())
        return;
    found->second = !found->second;
    emit toggled(section, found->second);
    viewport()->update();
}

bool DrawingsTableHeader::isChecked(int section) const
{
    const auto found = m_checkable.find(section);
    return found != m_checkable.end() && found->second;
}

void DrawingsTableHeader::mousePressEvent(QMouseEvent* event)
{
    // A press beyond the last section gives index -1, which is not in the map, so toggle does
    // nothing.
    if (isEnabled())
        toggle(logicalIndexAt(orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y()));
    QHeaderView::mousePressEvent(event);
}

void DrawingsTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const auto found = m_checkable.find(logicalIndex);
    if (found == m_checkable.end())
        return;
    const QPixmap& box = found->second ? m_checked : m_unchecked;
    // The target rectangle is in logical pixels: a 32 x 32 pixmap with a device pixel ratio of 2
    // gives a 16 x 16 box.
    const QSize size = box.size() / box.devicePixelRatio();
    painter->drawPixmap(QRect(QPoint(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2), size),
                        box);
}
