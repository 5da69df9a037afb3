#include "commands/CUpdateDimDrawingCommand.h"

#include "commands/ActionDetails.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"

CUpdateDimDrawingCommand::CUpdateDimDrawingCommand() : details(std::make_shared<ActionDetails>())
{
    details->itemKind = eDimensionDrawing;
    details->actionType = ActionDetails::eUpdateAction;
}

CUpdateDimDrawingCommand::~CUpdateDimDrawingCommand() = default;

std::vector<CActionInfo> CUpdateDimDrawingCommand::Do(IModel* model) { return valueExchange(model); }

std::vector<CActionInfo> CUpdateDimDrawingCommand::Undo(IModel* model) { return valueExchange(model); }

eElementChangeSource CUpdateDimDrawingCommand::getChangeSource() const { return eDimensionDrawing; }

std::vector<CActionInfo> CUpdateDimDrawingCommand::valueExchange(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    if (IDimensionDrawing* drawing = drawings ? drawings->getDimensionDrawingByID(drawingId) : nullptr) {
        const std::string old = drawing->getName();
        drawing->setName(name);
        name = old;
    }
    return {CActionInfo(eDimensionDrawing, details)};
}
