#include "COptimizedPiece.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Model/IMaterial.h"
#include "Model/ModelEnvironment.h"
#include "Model/eDimensionNames.h"
#include "Model/eGrainDirection.h"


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

int materialGrainOf(const CBoard& board)
{
    const IMaterial* material = ModelEnvironment::getTexture(board.getTextureId());
    return material ? material->grainDirection() : eGrainDirection::eNone;
}

// True when the hole keeps its own axes (x along the hole's x), false when they swap.
bool keepsAxes(int thickness, int grain, int materialGrain, bool cond)
{
    if (thickness == eHeight || thickness == eWidth) {
        switch (materialGrain) {
        case eGrainDirection::eNone: return cond;
        case eGrainDirection::eWidth: return grain == eDepth;
        case eGrainDirection::eLength: return grain != eDepth;
        default: return false;
        }
    }
    if (thickness == eDepth) {
        switch (materialGrain) {
        case eGrainDirection::eNone:
            return (grain == eHeight || grain == eDepth) ? !cond : cond;
        case eGrainDirection::eWidth: return grain == eHeight;
        case eGrainDirection::eLength: return grain != eHeight;
        default: return false;
        }
    }
    return false;
}

// Where the cut outline starts on the face, across its width and along its length, and its width.
struct CutOutline
{
    double acrossWidth = 0.0;
    double alongLength = 0.0;
    double width = 0.0;
};

CutOutline cutOutlineOf(const CBoard& board)
{
    geometry::Vec3 origin, size;
    board.getExtBBox(origin, size, false);
    const int thickness = board.getBoardThicknessDirection();
    const int grain = board.getBoardGrainDirection();
    const auto start = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(thickness, grain,
                                                                              origin - board.getCoordinates());
    const auto sides = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(thickness, grain, size);
    return {start.second, start.first, sides.second};
}

bool mirrorsAcrossWidth(int upFace, int thickness)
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
    bool keepsAxes = true;
    bool mirrored = false;
    // On stock without grain the engine turns pieces freely; a turned piece shows its up face
    // turned a quarter from the way it lies fitted.
    bool quarterTurn = false;
    double acrossWidth = 0.0;
    double alongLength = 0.0;
    double width = 0.0;
};

COptimizedPiece::FacePlacement COptimizedPiece::facePlacement(int upFace) const
{
    const int thickness = board->getBoardThicknessDirection();
    const int grain = board->getBoardGrainDirection();
    // The face width runs across the sheet.
    const bool fitted = rotated == lengthAcross;
    const int materialGrain = materialGrainOf(*board);
    FacePlacement placement;
    // Swapping the axes alone would show a turned face mirrored, its holes where the other
    // face has them.
    placement.quarterTurn = !fitted && materialGrain == eGrainDirection::eNone
                            && (thickness == eHeight || thickness == eWidth || thickness == eDepth);
    const bool lying = fitted || placement.quarterTurn;
    const bool cond = grain == eDepth ? !lying : lying;
    placement.keepsAxes = keepsAxes(thickness, grain, materialGrain, cond);
    placement.mirrored = mirrorsAcrossWidth(upFace, thickness);
    const CutOutline cut = cutOutlineOf(*board);
    placement.acrossWidth = cut.acrossWidth;
    placement.alongLength = cut.alongLength;
    placement.width = cut.width;
    return placement;
}

// A rectangle of the board plane on the fitted piece: axes kept or swapped, mirrored across
// the face's width, measured from the cut outline's corner.
QRectF COptimizedPiece::onFace(const FacePlacement& placement, const QRectF& inPlane)
{
    QRectF r = placement.keepsAxes ? inPlane : QRectF(inPlane.y(), inPlane.x(), inPlane.height(), inPlane.width());
    if (placement.mirrored)
        r.moveLeft(placement.acrossWidth + placement.width - r.x() - r.width());
    else
        r.moveLeft(r.x() - placement.acrossWidth);
    r.moveTop(r.y() - placement.alongLength);
    return r;
}

// A quarter turn when the piece lies turned: the fitted piece's width, along x, runs up y.
QRectF COptimizedPiece::turned(const FacePlacement& placement, const QRectF& onFitted)
{
    if (!placement.quarterTurn)
        return onFitted;
    return QRectF(onFitted.y(), placement.width - onFitted.x() - onFitted.width(), onFitted.height(),
                  onFitted.width());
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

    const FacePlacement placement = facePlacement(upFace);
    piece.rect = onFace(placement, QRectF(at.x, at.y, size.x, size.y));
    const int type = hole.getHoleType();
    piece.elliptic = type == eRoundHole || type == eOvalHole;
    if (type == eRoundHole) {
        // Round holes are placed by their centre.
        const double diameter = hole.getDiameter();
        const double r = diameter / 2.0;
        piece.rect = QRectF(piece.rect.x() - r, piece.rect.y() - r, diameter, diameter);
    }
    piece.rect = turned(placement, piece.rect);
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
    // A face's holes keep their x along the outline's y and their y along its x.
    for (const geometry::Vec2& p : board->cutOutline(kCurveSteps))
        outline.push_back(turned(placement, onFace(placement, QRectF(p.y, p.x, 0.0, 0.0))).topLeft());
}
