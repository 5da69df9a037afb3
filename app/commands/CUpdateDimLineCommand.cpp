#include "commands/CUpdateDimLineCommand.h"

#include "commands/DimLineActionDetails.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"


CUpdateDimLineCommand::CUpdateDimLineCommand()
    : details(std::make_shared<DimLineActionDetails>(eDimensionLine, ActionDetails::eUpdateAction))
{
}

CUpdateDimLineCommand::~CUpdateDimLineCommand() = default;

std::vector<CActionInfo> CUpdateDimLineCommand::Do(IModel* model) { return valueExchange(model); }

std::vector<CActionInfo> CUpdateDimLineCommand::Undo(IModel* model) { return valueExchange(model); }

eElementChangeSource CUpdateDimLineCommand::getChangeSource() const { return eDimensionLine; }

std::vector<CActionInfo> CUpdateDimLineCommand::valueExchange(IModel* model)
{
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(model);
    auto* drawing = drawings ? dynamic_cast<CDimensionDrawing*>(drawings->getDimensionDrawingByID(drawingId)) : nullptr;
    if (CDimensionLine* line = drawing ? drawing->getDimensionLineByID(lineId) : nullptr) {
        const double oldCarryOver = line->getCarryOver();
        line->setCarryOver(carryOver);
        carryOver = oldCarryOver;
        const int oldOrientation = line->getPreferredOrientation();
        line->setPreferredOrientation(preferredOrientation);
        preferredOrientation = oldOrientation;
    }
    details->drawingId = drawingId;
    details->lineId = lineId;
    return {CActionInfo(eDimensionLine, details)};
}
