#include "ui/widgets/CDraggableToolButton.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace
{
constexpr int kDragPixmapSize = 50;
}

CDraggableToolButton::CDraggableToolButton(QWidget* parent)
    : QToolButton(parent)
{
}

void CDraggableToolButton::setStringData(const QString& data)
{
    m_stringData = data;
}

void CDraggableToolButton::startDrag()
{
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    QByteArray data = m_stringData.toLatin1();
    const int zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    mime->setData(QStringLiteral("text/command"), data);
    drag->setMimeData(mime);
    drag->setPixmap(icon().pixmap(kDragPixmapSize, kDragPixmapSize));
    drag->exec(Qt::MoveAction);
}

void CDraggableToolButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
    QToolButton::mousePressEvent(event);
}

void CDraggableToolButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = (event->buttons() & Qt::LeftButton)
                          && (event->pos() - m_dragStart).manhattanLength() >= QApplication::startDragDistance();
    if (!dragging) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    startDrag();
    QToolButton::mouseMoveEvent(event);
    setDown(false);
}
