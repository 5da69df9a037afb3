#include "commands/CUpdateBoardCommand.h"

#include "commands/ActionDetails.h"
#include "commands/UpdateValueExchange.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

using namespace UpdateValueExchange;

CUpdateBoardCommand::CUpdateBoardCommand() = default;

CUpdateBoardCommand::CUpdateBoardCommand(CBoard* board)
    : changeSource(board->getType()), fractional(board->isFractional()), fractionFixed(board->isFractionConverted()),
      rotAngleZ(board->getRotAngleZ()), rotAngleY(board->getRotAngleY()), rotAngleX(board->getRotAngleX()),
      name(board->getName()), notes(board->getBoardNotes()), hidden(board->isHidden()), cost(board->getCost()),
      display(board->getDisplay()), textureId(board->getTextureId()), color(board->getColor()),
      thicknessDirection(board->getBoardThicknessDirection()), grainDirection(board->getBoardGrainDirection()),
      verticalOffset(board->isSlanted() ? board->getSlantingData()->getVerticalOffset() : 0.0),
      dynamicTexture(board->hasDynamicTexture()), auxiliaryData(board->getAuxiliaryData())
{
    board->getIdentifier(&identifier);
    board->getAABB(coordinates, dimensions);
}

std::vector<CActionInfo> CUpdateBoardCommand::Do(IModel* model)
{
    return ValueExchange(model, false);
}

std::vector<CActionInfo> CUpdateBoardCommand::Undo(IModel* model)
{
    return ValueExchange(model, true);
}

eElementChangeSource CUpdateBoardCommand::getChangeSource() const
{
    return changeSource;
}

bool CUpdateBoardCommand::isValid() const
{
    return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0;
}

std::vector<CActionInfo> CUpdateBoardCommand::ValueExchange(IModel* model, bool undo)
{
    m_details = std::make_shared<ActionDetails>();
    auto* found = dynamic_cast<CBoard*>(model->getEntityFromId(identifier));
    if (!found)
        return {CActionInfo(getChangeSource(), std::make_shared<ActionDetails>(*m_details))};

    CBoard& board = *found;
    if (!undo)
        savedOutline = board.getContourPoints();
    exchangeSlanting(board, undo);
    board.setIsUnchangedClone(false);
    bool changed = exchangeBox(board, undo);
    const std::string previousName = board.getName();
    if (!name.empty())
        board.setName(name);
    name = previousName;
    changed |= exchangeAttributes(board);
    if (undo && savedOutline.size() == board.getContourPoints().size())
        board.updateDefaultContourPointsLocation(savedOutline);
    AuxiliaryDataMap previousData = board.getAuxiliaryData();
    board.setAuxiliaryData(std::move(auxiliaryData));
    auxiliaryData = std::move(previousData);

    ItemIdentifier own;
    if (board.getIdentifier(&own))
        m_details->setIdentifier(own);
    m_details->actionType = ActionDetails::eUpdateAction;
    m_details->undo = undo;
    m_details->geometryChanged = changed;
    return {CActionInfo(getChangeSource(), std::make_shared<ActionDetails>(*m_details))};
}

void CUpdateBoardCommand::exchangeSlanting(CBoard& board, bool undo)
{
    if (!board.isSlanted())
        return;
    CSlantingData& slanting = *board.getSlantingData();
    if (slanted && !undo) {
        slanted = false;
        verticalOffset = slanting.getVerticalOffset();
        board.getBoardDimentionsFromSlanted(coordinates, dimensions, coordinates, dimensions);
    } else if (verticalOffset != 0.0) {
        exchange(verticalOffset, slanting, &CSlantingData::getVerticalOffset, &CSlantingData::setVerticalOffset);
    }
}

// Position, size and thickness axis; true when any of them changed.
bool CUpdateBoardCommand::exchangeBox(CBoard& board, bool undo)
{
    geometry::Vec3 previousCoordinates;
    geometry::Vec3 previousDimensions;
    board.getAABB(previousCoordinates, previousDimensions);
    const eDimensionNames previousThickness = board.getBoardThicknessDirection();
    bool changed = differs(previousDimensions, dimensions) || differs(previousCoordinates, coordinates);
    const geometry::Vec3* stretch = !undo && stretchPoint ? &*stretchPoint : nullptr;
    board.setAABB(coordinates, dimensions, thicknessDirection, 0.0, stretch, nullptr);
    // "None" keeps the board's own axis, as the resize above did.
    if (thicknessDirection != eNoDimension) {
        board.setBoardThicknessDirection(thicknessDirection);
        changed |= thicknessDirection != previousThickness;
    }
    coordinates = previousCoordinates;
    dimensions = previousDimensions;
    thicknessDirection = previousThickness;
    return changed;
}

// Everything but the box, the name and the auxiliary data; true when a value that shows changed.
bool CUpdateBoardCommand::exchangeAttributes(CBoard& board)
{
    bool changed = exchange(textureId, board, &CBoard::getTextureId, &CBoard::setTextureId);
    exchange(notes, board, &CBoard::getBoardNotes, &CBoard::setBoardNotes);
    changed |= exchange(hidden, board, &CBoard::isHidden, &CBoard::setHidden);
    changed |= exchange(cost, board, &CBoard::getCost, &CBoard::setCost);
    changed |= exchange(grainDirection, board, &CBoard::getBoardGrainDirection, &CBoard::setBoardGrainDirection);
    changed |= exchange(display, board, &CBoard::getDisplay, &CBoard::setDisplay);
    changed |= exchange(fractional, board, &CBoard::isFractional, &CBoard::setFractional);
    changed |= exchange(fractionFixed, board, &CBoard::isFractionConverted, &CBoard::setFractionConverted);
    changed |= exchange(rotAngleZ, board, &CBoard::getRotAngleZ, &CBoard::setRotAngleZ);
    changed |= exchange(rotAngleY, board, &CBoard::getRotAngleY, &CBoard::setRotAngleY);
    changed |= exchange(rotAngleX, board, &CBoard::getRotAngleX, &CBoard::setRotAngleX);
    if (color.isValid())
        changed |= exchange(color, board, &CBoard::getColor, &CBoard::setColor);
    changed |= exchange(dynamicTexture, board, &CBoard::hasDynamicTexture, &CBoard::setDynamicTexture);
    return changed;
}
