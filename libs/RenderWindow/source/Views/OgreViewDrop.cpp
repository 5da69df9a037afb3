// Drops onto a view: the objects under the drop point go to the owner with the dropped kind.
#include "Views/OgreView.h"

#include "SelectionManager.h"
#include "Views/ViewLayout.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <algorithm>
#include <array>

namespace render {

namespace {

const char* const kCommandMime = "text/command";

// Only the kinds this program's own drags carry; anything else is refused.
bool isKnownKind(const QString& kind)
{
    static const std::array<QString, 4> kinds = {QStringLiteral("Assembly"), QStringLiteral("Door"),
                                                 QStringLiteral("Drawer"), QStringLiteral("Hardware")};
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end() || kind.endsWith(QStringLiteral("Board"));
}

// The text up to its first NUL byte.
QString dropKind(const QMimeData* data)
{
    QByteArray bytes = data->data(QString::fromLatin1(kCommandMime));
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

// A drag from another program has no source here; its data is not trusted.
bool acceptable(const QDropEvent* event)
{
    return event->source() && event->mimeData() && isKnownKind(dropKind(event->mimeData()));
}

} // namespace

void OgreView::dragEnterEvent(QDragEnterEvent* event)
{
    if (acceptable(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OgreView::dropEvent(QDropEvent* event)
{
    if ((mLayout && mLayout->isPreview()) || !acceptable(event)) {
        event->ignore();
        return;
    }
    const QPoint at = event->pos();
    SelectionManager* selection = SelectionManager::instance();
    std::vector<Object*> objects;
    if (selection)
        objects = selection->getAllHitObjects(rayAt(at.x(), at.y()), mViewMode, mTarget);
    event->acceptProposedAction();
    emit dragRayResult(objects, dropKind(event->mimeData()), event->source(), event->mimeData()->property("data"));
}

} // namespace render
