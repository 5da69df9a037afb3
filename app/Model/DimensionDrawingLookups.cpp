/*
 * Finds the entity being edited from the model's current level, or from an identifier, and then
 * asks by dynamic_cast whether it keeps dimension drawings. Null passes through each step, so a
 * missing model, item or drawing collection ends as a null result.
 */
#include "Model/DimensionDrawingLookups.h"

#include "Model/CProject.h"
#include "Model/IModel.h"

IEntity* getDrawingEntity(IModel* model)
{
    if (!model)
        return nullptr;
    switch (model->getCurrentLevel()) {
    case eProjectLevel: return model->getCurrentProject();
    case eAssemblyLevel: return model->getCurrentAssembly();
    case eDoorLevel: return model->getCurrentDoor();
    case eDrawerLevel: return model->getCurrentDrawer();
    // The level also tells where the item lies, but the lookup needs only its kind, so the levels
    // of one kind share a case. A new level must be added here or it yields null.
    case eHardwareInAssemblyLevel:
    case eHardwareInDoorLevel:
    case eHardwareInDrawerLevel: return model->getCurrentHardware();
    case eBoardInAssemblyLevel:
    case eBoardInDoorLevel:
    case eBoardInHardwareInDoorLevel:
    case eBoardInDrawerLevel:
    case eBoardInHardwareInDrawerLevel:
    case eBoardInHardwareLevel: return model->getCurrentBoard();
    default: return nullptr;
    }
}

CDimensionDrawingMixinCollection* getDrawingCollection(IModel* model)
{
    return dynamic_cast<CDimensionDrawingMixinCollection*>(getDrawingEntity(model));
}

CDimensionDrawingMixinCollection* getDrawingCollection(IModel* model, ItemIdentifier* identifier)
{
    if (!model || !identifier)
        return nullptr;
    return dynamic_cast<CDimensionDrawingMixinCollection*>(model->getEntityFromId(*identifier));
}

bool IsDimensionEntered(IModel* model, int view)
{
    const CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    // The range check must come before the view is used as an index below.
    if (!drawings || view < 0 || view >= static_cast<int>(drawings->openDrawingPerView.size()))
        return false;
    const int open = drawings->openDrawingPerView[view];
    // An id whose drawing no longer exists is treated like -1, so a stale id does not count as
    // open.
    return open == -1 || !drawings->getDimensionDrawingByID(open);
}
