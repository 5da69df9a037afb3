#include "COptimizedPiece.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Model/eDimensionNames.h"


namespace {

bool namesItsContainer(int itemType)
{
    switch (itemType) {
    case eHardwareInAssembly:
    case eDoorInAssembly:
    case eDrawerInAssembly:
    case eHardwareInDoor:
    case eHardwareInDrawer: return true;
    default: return false;
    }
}

// The key of the face that holds the hole; -1 for a hole in an edge or without a parent.
int faceOf(const CHole& hole)
{
    const auto* face = dynamic_cast<const CSurface*>(hole.getParent());
    return face ? face->modelId() : -1;
}

// The face length (the grain) runs along the plane's x.
bool lengthAlongPlaneX(const CBoard& board)
{
    const int grain = board.getBoardGrainDirection();
    return board.getBoardThicknessDirection() == eDepth ? grain != eHeight : grain != eDepth;
}

// The up face, looked at from outside the board, shows the plane mirrored: its outward normal
// runs against plane x cross plane y. That cross product is +Height for a board thick along its
// Height and -Width, -Depth for the others; face 0 lies at the low end of the thickness. The
// hole panel's face values read each face so.
bool mirrorsPlane(int upFace, int thickness)
{
    if (upFace == 0)
        return thickness == eHeight;
    return thickness == eWidth || thickness == eDepth;
}

} // namespace

COptimizedPiece::COptimizedPiece(CBoard* placedBoard, CAssembly* parentAssembly, bool turned)
    : assembly(parentAssembly), board(placedBoard), rotated(turned)
{
    if (!board)
        return;
    const auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
        board->getBoardThicknessDirection(), board->getBoardGrainDirection(),
        board->getDimensionsIncludingTrimmedEdges());
    length2D = sides.first;
    width2D = sides.second;
    ItemIdentifier found;
    if (board->getIdentifier(&found))
        identifier = found;
}

std::string COptimizedPiece::getBoardName() const
{
    return board ? board->getName() : std::string();
}

std::string COptimizedPiece::getFullBoardName() const
{
    if (!board)
        return {};
    std::string name = board->getName();
    for (const IEntity* container = board->getParent();
         container && container->getType() != eAssemblyItem; container = container->getParent()) {
        name.insert(0, 1, ' ');
        if (namesItsContainer(container->getType()))
            name.insert(0, container->getName());
    }
    return name;
}

std::string COptimizedPiece::getAssemblyName() const
{
    if (assembly)
        return assembly->getName();
    if (!board)
        return {};
    for (const IEntity* container = board->getParent(); container; container = container->getParent()) {
        if (container->getType() == eAssemblyItem && dynamic_cast<const CAssembly*>(container))
            return container->getName();
    }
    return {};
}

std::string COptimizedPiece::getContainerName() const
{
    const IEntity* container = board ? board->getParent() : nullptr;
    return container ? container->getName() : std::string();
}

void COptimizedPiece::updateHoles()
{
    holes.clear();
    if (!board)
        return;
    for (int faceId = 0; faceId < 2; ++faceId) {
        const CSurface* face = board->getSurfaceByID(faceId);
        if (!face)
            continue;
        for (int n = 0; n < face->getHoles().size(); ++n) {
            int id = -1;
            const CHole* hole = face->getHoleByNumber(n, id);
            Hole piece;
            if (hole && makeHolePiece(*hole, surfaceIndex, piece))
                holes.push_back(piece);
        }
    }
}

// How the board plane lies on the piece for one up face; the same for every point of the board.
struct COptimizedPiece::FacePlacement
{
    BoardPlaneAxes axes;
    // The up face seen from above shows the plane's x reversed.
    bool mirrored = false;
    // The face turns a quarter on the sheet: its length runs the other way than the plane's x.
    bool quarterTurn = false;
    // The cut outline's box in the plane: its low corner and its extent.
    double left = 0.0;
    double bottom = 0.0;
    double extentX = 0.0;
    double extentY = 0.0;
};

COptimizedPiece::FacePlacement COptimizedPiece::facePlacement(int upFace) const
{
    FacePlacement placement;
    placement.axes = BoardPlaneAxes::of(board->getBoardThicknessDirection());
    if (!placement.axes.valid())
        return placement;
    geometry::Vec3 origin, size;
    board->getExtBBox(origin, size, false);
    const geometry::Vec3 offset = origin - board->getCoordinates();
    placement.left = BoardPlaneAxes::at(offset, placement.axes.x);
    placement.bottom = BoardPlaneAxes::at(offset, placement.axes.y);
    placement.extentX = BoardPlaneAxes::at(size, placement.axes.x);
    placement.extentY = BoardPlaneAxes::at(size, placement.axes.y);
    placement.mirrored = mirrorsPlane(upFace, board->getBoardThicknessDirection());
    // The engine was given the face length across the sheet, or its width; turned, the other.
    const bool lengthAlongSheetX = lengthAcross != rotated;
    placement.quarterTurn = lengthAlongPlaneX(*board) != lengthAlongSheetX;
    return placement;
}

// A point of the board plane on the piece: measured from the cut outline's corner, mirrored
// when the face shows the plane so, and turned a quarter when the face lies turned.
QPointF COptimizedPiece::onPiece(const FacePlacement& placement, const QPointF& inPlane)
{
    const double u = placement.mirrored ? placement.left + placement.extentX - inPlane.x() : inPlane.x() - placement.left;
    const double v = inPlane.y() - placement.bottom;
    return placement.quarterTurn ? QPointF(v, placement.extentX - u) : QPointF(u, v);
}

QRectF COptimizedPiece::onPiece(const FacePlacement& placement, const QRectF& inPlane)
{
    return QRectF(onPiece(placement, inPlane.topLeft()), onPiece(placement, inPlane.bottomRight())).normalized();
}

bool COptimizedPiece::makeHolePiece(const CHole& hole, int upFace, Hole& piece) const
{
    if (!board)
        return false;
    const int thickness = board->getBoardThicknessDirection();
    const geometry::Vec3& at = hole.getCoordinates();
    const geometry::Vec3& size = hole.getDimensions();
    const double boardThickness = Board2DDimensionBasedOn3D::findThickness(thickness, board->getDimensions());
    // A blind hole on the face underneath stays out of sight.
    if (faceOf(hole) != upFace && boardThickness > size.z)
        return false;

    const int type = hole.getHoleType();
    piece.elliptic = type == eRoundHole || type == eOvalHole;
    // The hole's first coordinate and size run along the plane's y, its second along its x.
    QRectF inPlane(at.y, at.x, size.y, size.x);
    if (type == eRoundHole) {
        // Round holes are placed by their centre.
        const double diameter = hole.getDiameter();
        const double r = diameter / 2.0;
        inPlane = QRectF(at.y - r, at.x - r, diameter, diameter);
    }
    piece.rect = onPiece(facePlacement(upFace), inPlane);
    return true;
}

void COptimizedPiece::updateOutline()
{
    outline.clear();
    // A rectangle is drawn from the piece's own rectangle; a slanted board's face is cut from
    // its box.
    if (!board || !board->isShaped() || board->isSlanted())
        return;
    const FacePlacement placement = facePlacement(surfaceIndex);
    for (const geometry::Vec2& p : board->cutOutline(kCurveSteps))
        outline.push_back(onPiece(placement, QPointF(p.x, p.y)));
}
