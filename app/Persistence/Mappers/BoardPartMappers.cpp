/*
 * Converts the parts of a board (edgings, contourings, joineries, surfaces, control points, edges,
 * slantings and holes) to their rows and back. Each part has a toRow and an applyRow that mirror
 * each other field by field, and neither touches the database. Links between parts are carried as
 * ids, so the objects they name are not followed or loaded here. Most care is needed for slantings
 * and holes, whose vectors are spread over columns named by side.
 */
#include "Persistence/Mappers/BoardPartMappers.h"

namespace persistence {

// Builds a new row from the values at the moment of the call; later changes to the edging do not
// reach it.
dal::EdgingRow toRow(const IEdging& edging)
{
    dal::EdgingRow row;
    row.id = edging.getId();
    row.materialId = edging.getMaterialId();
    row.shortensBy = edging.getShortensBy();
    return row;
}

// Sets the id along with the data, so afterwards the edging stands for that stored row.
void applyRow(const dal::EdgingRow& row, IEdging& edging)
{
    edging.setId(row.id);
    edging.setMaterialId(row.materialId);
    edging.setShortensBy(row.shortensBy);
}

// The model's spelling differs from the row's in places: length comes from getLenght and
// dimensions from getDimension. The same pairs have to be used in applyRow.
dal::ContouringRow toRow(const IContouring& contouring)
{
    dal::ContouringRow row;
    row.id = contouring.getId();
    row.total = contouring.getTotal();
    row.notes = contouring.getNotes();
    row.dimensions = contouring.getDimension();
    row.machine = contouring.getContouringMachine();
    row.type = contouring.getContouringType();
    row.offset = contouring.getOffset();
    row.length = contouring.getLenght();
    row.flippedX = contouring.getIsFlippedX();
    row.flippedY = contouring.getIsFlippedY();
    return row;
}

// Reads the same fields toRow writes, so a contouring taken through both keeps each of them.
void applyRow(const dal::ContouringRow& row, IContouring& contouring)
{
    contouring.setId(row.id);
    contouring.setTotal(row.total);
    contouring.setNotes(row.notes);
    contouring.setDimension(row.dimensions);
    contouring.setContouringMachine(row.machine);
    contouring.setContouringType(row.type);
    contouring.setOffset(row.offset);
    contouring.setLenght(row.length);
    contouring.setIsFlippedX(row.flippedX);
    contouring.setIsFlippedY(row.flippedY);
}

dal::JoineryRow toRow(const IJoinery& joinery)
{
    dal::JoineryRow row;
    row.id = joinery.getId();
    row.name = joinery.getJoineryName();
    row.total = joinery.getTotal();
    row.notes = joinery.getNotes();
    row.offset = joinery.getOffset();
    row.length = joinery.getLenght();
    row.horizontallyCentered = joinery.getIsHCentered();
    row.verticallyCentered = joinery.getIsVCentered();
    row.verticalOffset = joinery.getVOffset();
    row.height = joinery.getHeigth();
    // A joinery keeps its machine under the contouring name, so the machine column is filled from
    // getContouringMachine and read back through setContouringMachine.
    row.machine = joinery.getContouringMachine();
    row.type = joinery.getJoineryType();
    row.dimensions = joinery.getDimension();
    return row;
}

void applyRow(const dal::JoineryRow& row, IJoinery& joinery)
{
    joinery.setId(row.id);
    joinery.setJoineryName(row.name);
    joinery.setTotal(row.total);
    joinery.setNotes(row.notes);
    joinery.setOffset(row.offset);
    joinery.setLenght(row.length);
    joinery.setIsHCentered(row.horizontallyCentered);
    joinery.setIsVCentered(row.verticallyCentered);
    joinery.setVOffset(row.verticalOffset);
    joinery.setHeigth(row.height);
    joinery.setContouringMachine(row.machine);
    joinery.setJoineryType(row.type);
    joinery.setDimension(row.dimensions);
}

// Nothing but ids: the row ties a board to a surfacing, and the surfacing's own data is not
// copied.
dal::SurfaceRow toRow(const ISurface& surface)
{
    dal::SurfaceRow row;
    row.id = surface.getId();
    row.boardId = surface.getBoardId();
    row.surfacingId = surface.getSurfacingId();
    return row;
}

void applyRow(const dal::SurfaceRow& row, ISurface& surface)
{
    surface.setId(row.id);
    surface.setBoardId(row.boardId);
    surface.setSurfacingId(row.surfacingId);
}

// The location and both tangents are split into separate x and y columns, so each of the three
// pairs must be kept together when a field is changed.
dal::ControlPointRow toRow(const IControlPoint& point)
{
    dal::ControlPointRow row;
    row.id = point.getId();
    row.boardId = point.getBoardId();
    row.locationX = point.getLocationX();
    row.locationY = point.getLocationY();
    row.tangent1X = point.getTangent1X();
    row.tangent1Y = point.getTangent1Y();
    row.tangent2X = point.getTangent2X();
    row.tangent2Y = point.getTangent2Y();
    row.isPrevSpline = point.getIsPrevSpline();
    row.isSpline = point.getIsSpline();
    return row;
}

void applyRow(const dal::ControlPointRow& row, IControlPoint& point)
{
    point.setId(row.id);
    point.setBoardId(row.boardId);
    point.setLocationX(row.locationX);
    point.setLocationY(row.locationY);
    point.setTangent1X(row.tangent1X);
    point.setTangent1Y(row.tangent1Y);
    point.setTangent2X(row.tangent2X);
    point.setTangent2Y(row.tangent2Y);
    // The two spline flags are stored independently; neither is worked out from the other or from
    // the tangents.
    point.setIsPrevSpline(row.isPrevSpline);
    point.setIsSpline(row.isSpline);
}

// The point is stored as a reference: the row holds its index and the id of a control point, not
// the coordinates.
dal::NonslantedControlPointRow toRow(const INonslantedControlPoint& point)
{
    dal::NonslantedControlPointRow row;
    row.id = point.getId();
    row.slantingDataId = point.getSlantingDataId();
    row.index = point.getIndex();
    row.controlPointId = point.getControlPointId();
    return row;
}

void applyRow(const dal::NonslantedControlPointRow& row, INonslantedControlPoint& point)
{
    point.setId(row.id);
    point.setSlantingDataId(row.slantingDataId);
    point.setIndex(row.index);
    point.setControlPointId(row.controlPointId);
}

// The links to the board, edging, contouring, joinery and both end points are copied as they
// stand. The edge must therefore hold their final ids before this is called, or the row will name
// the wrong ones.
dal::EdgeRow toRow(const IEdge& edge)
{
    dal::EdgeRow row;
    row.id = edge.getId();
    row.boardId = edge.getBoardId();
    row.edgingId = edge.getEdgingId();
    row.contouringId = edge.getContouringId();
    row.index = edge.getIndex();
    // Start and end are separate columns, so swapping them would turn the direction of the edge
    // round after a reload.
    row.startPointId = edge.getStartPointId();
    row.endPointId = edge.getEndPointId();
    row.joineryId = edge.getJoineryId();
    return row;
}

void applyRow(const dal::EdgeRow& row, IEdge& edge)
{
    edge.setId(row.id);
    edge.setBoardId(row.boardId);
    edge.setEdgingId(row.edgingId);
    edge.setContouringId(row.contouringId);
    edge.setIndex(row.index);
    edge.setStartPointId(row.startPointId);
    edge.setEndPointId(row.endPointId);
    edge.setJoineryId(row.joineryId);
}

dal::SlantingDataRow toRow(const ISlantingData& slanting)
{
    dal::SlantingDataRow row;
    row.id = slanting.getId();
    row.height = slanting.getHeight();
    row.width = slanting.getWidth();
    row.depth = slanting.getDepth();
    row.indexSide = slanting.getIndexSide();
    row.verticalOffset = slanting.getVerticalOffset();
    row.horizontalOffset = slanting.getHorizontalOffset();
    const geometry::Vec3 min = slanting.getBBoxMin();
    const geometry::Vec3 max = slanting.getBBoxMax();
    // The columns are named by side and do not follow the x, y, z order: x goes to bottom, y to
    // left and z to front. A corner at (1, 2, 3) is stored as bottom 1, left 2, front 3.
    row.bboxMinLeft = min.y;
    row.bboxMinFront = min.z;
    row.bboxMinBottom = min.x;
    row.bboxMaxLeft = max.y;
    row.bboxMaxFront = max.z;
    row.bboxMaxBottom = max.x;
    return row;
}

void applyRow(const dal::SlantingDataRow& row, ISlantingData& slanting)
{
    slanting.setId(row.id);
    slanting.setHeight(row.height);
    slanting.setWidth(row.width);
    slanting.setDepth(row.depth);
    slanting.setIndexSide(row.indexSide);
    slanting.setVerticalOffset(row.verticalOffset);
    slanting.setHorizontalOffset(row.horizontalOffset);
    // Bottom, left, front is x, y, z again, the inverse of toRow. Both corners must use the same
    // order, or the box comes back with its axes exchanged.
    slanting.setBBoxMin({row.bboxMinBottom, row.bboxMinLeft, row.bboxMinFront});
    slanting.setBBoxMax({row.bboxMaxBottom, row.bboxMaxLeft, row.bboxMaxFront});
}

dal::HoleRow toRow(const IHole& hole)
{
    dal::HoleRow row;
    const geometry::Vec3& size = hole.getDimensions();
    const geometry::Vec3& place = hole.getCoordinates();
    row.id = hole.getId();
    row.holeType = hole.getHoleType();
    row.edgeId = hole.getEdgeId();
    row.name = hole.getHoleName();
    row.diameter = hole.getDiameter();
    // One size fills four columns, with z written twice: a size of (4, 5, 12) gives top 4, right
    // 5, and 12 in both depth and front.
    row.depth = size.z;
    row.top = size.x;
    row.right = size.y;
    row.front = size.z;
    // From here the columns hold the position and not the size: bottom, left and back take x, y
    // and z of the coordinates.
    row.bottom = place.x;
    row.left = place.y;
    row.back = place.z;
    row.contouringId = hole.getContouringId();
    row.edgingId = hole.getEdgingId();
    row.surfaceId = hole.getSurfaceId();
    row.units = hole.getUnits();
    // This is a value of its own, taken from getDepthVal, and is not the z size stored in the
    // depth column.
    row.depthValue = hole.getDepthVal();
    row.angle = hole.getAngle();
    row.orientation = hole.getOrientation();
    row.surfaces = hole.getSurfaces();
    row.notes = hole.getNotes();
    return row;
}

// hole_front repeats the depth and is never read back.
void applyRow(const dal::HoleRow& row, IHole& hole)
{
    hole.setId(row.id);
    hole.setHoleType(row.holeType);
    hole.setEdgeId(row.edgeId);
    hole.setHoleName(row.name);
    hole.setDiameter(row.diameter);
    // The z size comes from depth, so a row with top 4, right 5 and depth 12 restores (4, 5, 12).
    // A changed front column alone has no effect on the hole.
    hole.setDimensions({row.top, row.right, row.depth});
    // Bottom, left, back restores x, y, z of the position. Although top and bottom sound like a
    // pair, top belongs to the size above.
    hole.setCoordinates({row.bottom, row.left, row.back});
    hole.setContouringId(row.contouringId);
    hole.setEdgingId(row.edgingId);
    hole.setSurfaceId(row.surfaceId);
    hole.setUnits(row.units);
    hole.setDepthVal(row.depthValue);
    hole.setAngle(row.angle);
    hole.setOrientation(row.orientation);
    hole.setSurfaces(row.surfaces);
    hole.setNotes(row.notes);
}

} // namespace persistence
