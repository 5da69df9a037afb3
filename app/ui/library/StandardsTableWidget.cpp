/*
 * Starts drags from the library tables and later confirms the entity pointers they carried.
 * Selecting a row elsewhere stores the pointer in the item's user role, mimeData copies it into
 * the drag, and vouchedEntity checks it against the providers.
 */
#include "ui/library/StandardsTableWidget.h"

#include "Library/IStandardDataProvider.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const char* const kCommandMime = "text/command";
constexpr int kDragImageSize = 50;

} // namespace

StandardsTableWidget::StandardsTableWidget(QWidget* parent) : QTableWidget(parent) {}

QVariant StandardsTableWidget::entityData(IEntity* entity)
{
    return QVariant::fromValue(static_cast<void*>(entity));
}

// The pointer is compared, never followed, until a provider owns up to it.
IEntity* StandardsTableWidget::vouchedEntity(const QVariant& data) const
{
    // Has to stay the type entityData stores; any other content yields null.
    if (data.userType() != qMetaTypeId<void*>())
        return nullptr;
    auto* entity = static_cast<IEntity*>(data.value<void*>());
    for (const IStandardDataProvider* provider : m_providers) {
        if (provider && provider->holds(entity))
            return entity;
    }
    return nullptr;
}

QMimeData* StandardsTableWidget::mimeData(const QList<QTableWidgetItem*> items) const
{
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kCommandMime), m_commandText.toLatin1());
    // A property of the object, not a MIME format, so only a drop handled inside this process can
    // read it.
    data->setProperty("data", items.first()->data(Qt::UserRole));
    return data;
}

void StandardsTableWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->pos();
    QTableWidget::mousePressEvent(event);
}

// The table's own drag start is not used: this one decides alone, so a drag starts once.
void StandardsTableWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Measured from the press as horizontal plus vertical distance: with a start distance of 10,
    // moving 6 across and 4 down begins the drag.
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        startDrag(Qt::MoveAction);
        return;
    }
    if (state() != DraggingState)
        QTableWidget::mouseMoveEvent(event);
}

void StandardsTableWidget::startDrag(Qt::DropActions)
{
    const QList<QTableWidgetItem*> items = selectedItems();
    if (items.isEmpty())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData(items));
    const QIcon icon = items.first()->icon();
    if (!icon.isNull())
        drag->setPixmap(icon.pixmap(kDragImageSize, kDragImageSize));
    // Blocks until the drop or cancellation, so the drag object is released only afterwards.
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}
