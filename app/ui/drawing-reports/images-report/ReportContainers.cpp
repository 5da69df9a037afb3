/*
 * Walks the candidate entities of the current project and pairs each one the caller accepts with
 * its render object and its text, dropping those that have no render object.
 */
#include "ui/drawing-reports/images-report/ReportContainers.h"

#include "Drawings/ContainerEntries.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Scene/GraphicsHolder.h"
#include "commands/CController.h"

#include "Object.h"
#include "Project.h"

namespace ReportContainers {

namespace {

render::Object* renderObjectOf(const IEntity& entity)
{
    // The project is handled first because its object comes from the main layout and not from the
    // holder; with no layout it has none, and list then leaves it out.
    if (entity.getType() == eProjectItem)
        return OgreViewLayout::ms_pInstance ? OgreViewLayout::ms_pInstance->project() : nullptr;
    ItemIdentifier identifier;
    if (!EntityGraphOperations::buildIdentifier(entity, identifier))
        return nullptr;
    return GraphicsHolder::m_instance.getItem<render::Object>(identifier);
}

} // namespace

std::vector<Entry> list(const std::function<bool(IEntity&)>& keep)
{
    std::vector<Entry> entries;
    CProject* project = CController::getController()->accessModel()->getCurrentProject();
    if (!project)
        return entries;
    for (IEntity* candidate : ContainerEntries::candidates(*project)) {
        if (!keep(*candidate))
            continue;
        if (render::Object* object = renderObjectOf(*candidate))
            entries.push_back({candidate, object, ContainerEntries::entryText(*candidate)});
    }
    return entries;
}

bool holdsDrawings(IEntity& entity)
{
    // An entity whose type lacks the drawings collection fails the cast and counts as holding
    // none.
    const auto* drawings = dynamic_cast<const CDimensionDrawingMixinCollection*>(&entity);
    return drawings && drawings->dimensionDrawings().size() > 0;
}

} // namespace ReportContainers
