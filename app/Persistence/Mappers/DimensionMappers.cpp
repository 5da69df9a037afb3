#include "Persistence/Mappers/DimensionMappers.h"

#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"

namespace persistence {

dal::DimensionDrawingRow toRow(const IDimensionDrawing& drawing)
{
    dal::DimensionDrawingRow row;
    row.id = drawing.getId();
    row.name = drawing.getName();
    row.previewImage = encodePixmap(drawing.getPreviewImage());
    row.viewNumber = drawing.getViewNumber();
    row.viewType = drawing.getViewType();
    row.owner = drawing.getCommon();
    row.changeSource = drawing.getChangeSource();
    const QRectF rect = drawing.getPrintRect();
    row.rectLeft = rect.left();
    row.rectTop = rect.top();
    row.rectWidth = rect.width();
    row.rectHeight = rect.height();
    row.wireframe = drawing.getWireframe();
    return row;
}

void applyRow(const dal::DimensionDrawingRow& row, IDimensionDrawing& drawing)
{
    drawing.setId(row.id);
    drawing.setName(row.name);
    drawing.setPreviewImage(decodePixmap(row.previewImage, EditLimits::kMaxPreviewPixels));
    drawing.setViewNumber(row.viewNumber);
    drawing.setViewType(row.viewType);
    drawing.setCommon(row.owner);
    drawing.setChangeSource(row.changeSource);
    drawing.setPrintRect(QRectF(row.rectLeft, row.rectTop, row.rectWidth, row.rectHeight));
    drawing.setWireframe(row.wireframe);
}

dal::DimensionLineRow toRow(const IDimensionLine& line)
{
    dal::DimensionLineRow row;
    row.id = line.getId();
    row.dimensionDrawingId = line.getDimensionDrawingId();
    row.startCommon = line.getStartCommon();
    row.startChangeSource = line.getStartChangeSource();
    row.startIdentifierType = line.getStartIdentifierType();
    row.startFaceType = line.getStartFaceType();
    row.startFaceNumbers = line.getStartFaceNumbers();
    row.startAttributeType = line.getStartAttributeType();
    row.startAttributeNumbers = line.getStartAttributeNumbers();
    row.endCommon = line.getEndCommon();
    row.endChangeSource = line.getEndChangeSource();
    row.endIdentifierType = line.getEndIdentifierType();
    row.endFaceType = line.getEndFaceType();
    row.endFaceNumbers = line.getEndFaceNumbers();
    row.endAttributeType = line.getEndAttributeType();
    row.endAttributeNumbers = line.getEndAttributeNumbers();
    row.startVertexId = line.getStartVertexId();
    row.endVertexId = line.getEndVertexId();
    row.carryOver = line.getCarryOver();
    row.preferredOrientation = line.getPreferredOrientation();
    return row;
}

// The item count is not stored: the change source setters derive it, so they follow the ids.
void applyRow(const dal::DimensionLineRow& row, IDimensionLine& line)
{
    line.setId(row.id);
    line.setDimensionDrawingId(row.dimensionDrawingId);
    line.setStartCommon(row.startCommon);
    line.setStartChangeSource(row.startChangeSource);
    line.setStartIdentifierType(row.startIdentifierType);
    line.setStartFaceType(row.startFaceType);
    line.setStartFaceNumbers(row.startFaceNumbers);
    line.setStartAttributeType(row.startAttributeType);
    line.setStartAttributeNumbers(row.startAttributeNumbers);
    line.setEndCommon(row.endCommon);
    line.setEndChangeSource(row.endChangeSource);
    line.setEndIdentifierType(row.endIdentifierType);
    line.setEndFaceType(row.endFaceType);
    line.setEndFaceNumbers(row.endFaceNumbers);
    line.setEndAttributeType(row.endAttributeType);
    line.setEndAttributeNumbers(row.endAttributeNumbers);
    line.setStartVertexId(row.startVertexId);
    line.setEndVertexId(row.endVertexId);
    line.setCarryOver(row.carryOver);
    line.setPreferredOrientation(row.preferredOrientation);
}

} // namespace persistence
