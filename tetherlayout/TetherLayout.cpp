#include "TetherLayout.h"

#include "AnchorLine.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

TetherLayout* TetherLayout::get(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (auto existing = widget->findChild<TetherLayout*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new TetherLayout(widget);
}

TetherLayout::TetherLayout(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
    widget->installEventFilter(this);
}

TetherLayout::~TetherLayout()
{
    // The lines detach from their anchors while this layout is still whole.
    for (AnchorLine*& line : m_lines) {
        delete line;
        line = nullptr;
    }
    qDeleteAll(m_customLines);
    m_customLines.clear();
}

AnchorLine* TetherLayout::line(int edge)
{
    if (!m_lines[edge]) {
        m_lines[edge] = new AnchorLine(this, static_cast<AnchorLine::Edge>(edge));
        if (m_margins != 0) {
            m_lines[edge]->setOffset(m_margins);
            m_lines[edge]->updateList();
        }
    }
    return m_lines[edge];
}

AnchorLine* TetherLayout::left()
{
    return line(AnchorLine::Left);
}

AnchorLine* TetherLayout::top()
{
    return line(AnchorLine::Top);
}

AnchorLine* TetherLayout::right()
{
    return line(AnchorLine::Right);
}

AnchorLine* TetherLayout::bottom()
{
    return line(AnchorLine::Bottom);
}

AnchorLine* TetherLayout::horizontalCenter()
{
    return line(AnchorLine::HorizontalCenter);
}

AnchorLine* TetherLayout::verticalCenter()
{
    return line(AnchorLine::VerticalCenter);
}

AnchorLine* TetherLayout::customLine(Qt::Orientation orientation, double fraction, OffsetDirection direction)
{
    const auto edge = orientation == Qt::Horizontal ? AnchorLine::CustomHorizontal : AnchorLine::CustomVertical;
    auto custom = new AnchorLine(this, edge, fraction);
    if (direction == FractionSignDirection)
        custom->setOffsetDirection(fraction < 0 ? -1 : 1);
    else
        custom->setOffsetDirection(direction);
    m_customLines.append(custom);
    return custom;
}

bool TetherLayout::isAnchorAllowed(TetherLayout* other) const
{
    if (!other)
        return false;
    QWidget* parent = m_widget->parentWidget();
    return other->widget() == parent || (parent && other->widget()->parentWidget() == parent);
}

bool TetherLayout::isAnchorAllowed(AnchorLine* line) const
{
    return line && isAnchorAllowed(line->layout());
}

void TetherLayout::centerIn(TetherLayout* other)
{
    if (!isAnchorAllowed(other))
        return;
    for (int edge : {AnchorLine::Left, AnchorLine::Top, AnchorLine::Right, AnchorLine::Bottom}) {
        if (m_lines[edge])
            m_lines[edge]->anchorTo(nullptr);
    }
    horizontalCenter()->anchorTo(other->horizontalCenter());
    verticalCenter()->anchorTo(other->verticalCenter());
}

TetherLayout* TetherLayout::fill(TetherLayout* other)
{
    if (isAnchorAllowed(other)) {
        left()->anchorTo(other->left());
        right()->anchorTo(other->right());
        top()->anchorTo(other->top());
        bottom()->anchorTo(other->bottom());
        for (int edge : {AnchorLine::HorizontalCenter, AnchorLine::VerticalCenter}) {
            if (m_lines[edge])
                m_lines[edge]->anchorTo(nullptr);
        }
    }
    return this;
}

void TetherLayout::setMargins(int margins)
{
    if (margins == m_margins)
        return;
    for (int edge : {AnchorLine::Left, AnchorLine::Top, AnchorLine::Right, AnchorLine::Bottom}) {
        if (m_lines[edge] && m_lines[edge]->offset() != margins)
            m_lines[edge]->setOffset(margins);
    }
    m_margins = margins;
}

void TetherLayout::update()
{
    m_updateTimer.start(0, this);
}

bool TetherLayout::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_widget && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        emit geometryChanged(m_widget->geometry());
        update();
    }
    return false;
}

void TetherLayout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_updateTimer.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    m_updateTimer.stop();
    for (int edge : {AnchorLine::Left, AnchorLine::Top, AnchorLine::Right, AnchorLine::Bottom,
             AnchorLine::VerticalCenter, AnchorLine::HorizontalCenter}) {
        if (m_lines[edge])
            m_lines[edge]->update();
    }
    for (AnchorLine* custom : m_customLines)
        custom->update();
}
