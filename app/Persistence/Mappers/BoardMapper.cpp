/*
 * Copies a board to its database row and back. The fields that positioned entities share go
 * through PositionedMapping, while the owner ids, the material, the directions and the auxiliary
 * data are handled here. A new board field has to be added in both directions, or it is lost on
 * one of them.
 */
#include "Persistence/Mappers/BoardMapper.h"

#include "Persistence/Mappers/AuxiliaryDataCodec.h"
#include "Persistence/Mappers/PositionedMapping.h"

namespace persistence {

dal::BoardRow toRow(const IBoard& board)
{
    dal::BoardRow row;
    // Notes and the three angles are passed as arguments here, while applyRow sets them itself
    // after applyPositionedBody.
    toPositionedRow(board, board.getBoardNotes(),
                    {board.getRotAngleX(), board.getRotAngleY(), board.getRotAngleZ()}, row);
    row.assemblyId = board.getAssemblyId();
    row.doorId = board.getDoorId();
    row.drawerId = board.getDrawerId();
    row.hardwareId = board.getHardwareId();
    row.slantingDataId = board.getSlantingDataId();
    row.milledThickness = board.getMilledThickness();
    row.thicknessDirection = board.getBoardThicknessDirection();
    row.grainDirection = board.getBoardGrainDirection();
    // The material column holds the board's texture id; applyRow passes it back to setTextureId.
    row.materialId = board.getTextureId();
    row.cost = board.getCost();
    row.display = board.getDisplay();
    row.auxiliaryData = encodeAuxiliaryData(board.getAuxiliaryData());
    return row;
}

void applyRow(const dal::BoardRow& row, IBoard& board)
{
    board.setId(row.id);
    board.setParentId(row.parentId);
    board.setAssemblyId(row.assemblyId);
    board.setDoorId(row.doorId);
    board.setDrawerId(row.drawerId);
    board.setHardwareId(row.hardwareId);
    board.setSlantingDataId(row.slantingDataId);
    board.setMilledThickness(row.milledThickness);
    board.setBoardThicknessDirection(static_cast<eDimensionNames>(row.thicknessDirection));
    board.setBoardGrainDirection(static_cast<eDimensionNames>(row.grainDirection));
    board.setTextureId(row.materialId);
    applyPositionedBody(row, board);
    board.setBoardNotes(row.notes);
    board.setRotAngleX(row.rotationX);
    board.setRotAngleY(row.rotationY);
    board.setRotAngleZ(row.rotationZ);
    board.setCost(row.cost);
    board.setDisplay(row.display);
    // The stored image is decoded under a pixel limit.
    board.setPreviewImage(decodePixmap(row.previewImage, EditLimits::kMaxPreviewPixels));
    // Entries are added one at a time, and nothing already on the board is cleared here.
    decodeAuxiliaryData(row.auxiliaryData,
                        [&board](const QString& key, const QVariant& value) { board.addAuxiliaryData(key, value); });
}

} // namespace persistence
