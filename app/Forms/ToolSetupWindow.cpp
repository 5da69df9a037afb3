/*
 * Gives the fallback answers for a window without 3D views: edge indices filtered from the
 * selection manager, and a null pixmap as the picture.
 */
#include "Forms/ToolSetupWindow.h"

#include "SelectionManager.h"

std::vector<int> ToolSetupWindow::selectedEdgeIndices() const
{
    std::vector<int> indices;
    const render::SelectionManager* selection = render::SelectionManager::instance();
    if (!selection)
        return indices;
    // Selections of other types are skipped; without a manager the list is empty.
    for (const render::SelectionManager::Selection& entry : selection->getSelections(0))
        if (entry.type == render::SelectionManager::ST_EDGE)
            indices.push_back(entry.index);
    return indices;
}

QPixmap ToolSetupWindow::projectScreenshot(IEntity*, const QSize&) const
{
    return QPixmap();
}
