#include "AnchorLine.h"

#include "TetherLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace
{
QWidget* widgetOf(const AnchorLine* line)
{
    return line ? line->layout()->widget() : nullptr;
}
}

AnchorLine::AnchorLine(TetherLayout* layout, Edge edge, double fraction)
    : QObject(layout)
    , m_layout(layout)
    , m_edge(edge)
    , m_offsetDirection(edge == Right || edge == Bottom ? -1 : 1)
{
    if (isCustom())
        m_fraction = clampFraction(fraction);
}

AnchorLine::~AnchorLine()
{
    if (m_anchor)
        m_anchor->removeFromUpdateList(this);
    for (AnchorLine* dependent : qAsConst(m_updateList))
        dependent->m_anchor = nullptr;
}

double AnchorLine::clampFraction(double fraction)
{
    const double magnitude = std::max(0.0, std::min(std::fabs(fraction), 1.0));
    return fraction >= 0 ? magnitude : 1.0 - magnitude;
}

bool AnchorLine::isCustom() const
{
    return m_edge == CustomHorizontal || m_edge == CustomVertical;
}

bool AnchorLine::isVertical() const
{
    return m_edge == Left || m_edge == Right || m_edge == HorizontalCenter || m_edge == CustomVertical;
}

void AnchorLine::anchorTo(AnchorLine* target)
{
    if (isCustom())
        return;
    if (target == m_anchor || (target && target->layout() == m_layout))
        return;
    if (m_anchor)
        m_anchor->removeFromUpdateList(this);
    m_anchor = nullptr;
    if (!target || target->isVertical() != isVertical())
        return;
    m_anchor = target;
    target->addToUpdateList(this);
}

void AnchorLine::setOffset(int offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    updateList();
}

void AnchorLine::setOffsetDirection(int direction)
{
    if (!isCustom())
        return;
    const int newDirection = direction < 0 ? -1 : 1;
    if (newDirection == m_offsetDirection)
        return;
    m_offsetDirection = newDirection;
    updateList();
}

QLine AnchorLine::line(LineMode mode) const
{
    const QWidget* widget = m_layout->widget();
    const QRect rect = mode == ParentCoordinates ? widget->geometry() : QRect(QPoint(0, 0), widget->size());
    const int x1 = rect.left(), y1 = rect.top(), x2 = rect.right(), y2 = rect.bottom();
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    switch (m_edge) {
    case Left:
        return QLine(x1, y1, x1, y2);
    case Top:
        return QLine(x1, y1, x2, y1);
    case Right:
        return QLine(x2, y1, x2, y2);
    case Bottom:
        return QLine(x1, y2, x2, y2);
    case HorizontalCenter:
        return QLine((x1 + x2) / 2, y1, (x1 + x2) / 2, y2);
    case VerticalCenter:
        return QLine(x1, (y1 + y2) / 2, x2, (y1 + y2) / 2);
    case CustomHorizontal: {
        const int y = qRound(y1 + h * m_fraction);
        return QLine(x1, y, x1 + w, y);
    }
    case CustomVertical: {
        const int x = qRound(x1 + w * m_fraction);
        return QLine(x, y1, x, y1 + h);
    }
    }
    return QLine();
}

int AnchorLine::relationship(const AnchorLine* a, const AnchorLine* b)
{
    QWidget* first = widgetOf(a);
    QWidget* second = widgetOf(b);
    if (!first || !second)
        return 0;
    if (first->parentWidget() == second)
        return 2;
    if (first->parentWidget() && first->parentWidget() == second->parentWidget())
        return 1;
    return 0;
}

void AnchorLine::followHorizontally(int x, int& x1, int& x2) const
{
    if (m_edge == Left) {
        if (!m_layout->right()->anchor())
            x2 += x - x1;
        x1 = x;
    } else {
        if (!m_layout->left()->anchor())
            x1 += x - x2;
        x2 = x;
    }
}

void AnchorLine::followVertically(int y, int& y1, int& y2) const
{
    if (m_edge == Top) {
        if (!m_layout->bottom()->anchor())
            y2 += y - y1;
        y1 = y;
    } else {
        if (!m_layout->top()->anchor())
            y1 += y - y2;
        y2 = y;
    }
}

void AnchorLine::update()
{
    // A ring of anchors would otherwise recurse without end.
    if (m_updating)
        return;
    m_updating = true;
    const int relation = relationship(this, m_anchor);
    if (relation != 0) {
        QWidget* widget = m_layout->widget();
        const QRect geometry = widget->geometry();
        int x1 = geometry.left(), y1 = geometry.top(), x2 = geometry.right(), y2 = geometry.bottom();
        const QPoint p = m_anchor->line(relation == 2 ? WidgetCoordinates : ParentCoordinates).p1();
        const int k = m_offset * m_offsetDirection;
        switch (m_edge) {
        case Left:
        case Right:
            followHorizontally(p.x() + k, x1, x2);
            break;
        case Top:
        case Bottom:
            followVertically(p.y() + k, y1, y2);
            break;
        case HorizontalCenter: {
            const int width = x2 - x1, height = y2 - y1;
            x1 = p.x() + k - width / 2;
            x2 = x1 + width;
            y1 = (y1 + y2) / 2 - height / 2;
            y2 = y1 + height;
            break;
        }
        case VerticalCenter: {
            const int width = x2 - x1, height = y2 - y1;
            x1 = (x1 + x2) / 2 - width / 2;
            x2 = x1 + width;
            y1 = p.y() + k - height / 2;
            y2 = y1 + height;
            break;
        }
        case CustomHorizontal:
        case CustomVertical:
            break;
        }
        widget->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    updateList();
    m_updating = false;
}

void AnchorLine::updateList()
{
    const QList<AnchorLine*> dependents = m_updateList;
    for (AnchorLine* dependent : dependents)
        dependent->update();
}

void AnchorLine::addToUpdateList(AnchorLine* line)
{
    if (!m_updateList.contains(line))
        m_updateList.append(line);
    m_layout->update();
}

void AnchorLine::removeFromUpdateList(AnchorLine* line)
{
    m_updateList.removeAll(line);
    m_layout->update();
}
