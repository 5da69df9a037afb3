/*
 * Fills a hole preview with the holes around the edited one and names the view that looks at the
 * face. Holes are looked up in the controller's model by face identifier, turned into face values
 * and handed to the preview as fixed holes. An edge and a surface use different HoleUtils
 * conversions, chosen by inEdge. A surface gets a second pass over its opposite side.
 */
#include "ui/holes/FaceHoles.h"

#include "Tools/HoleUtils.h"
#include "Widgets/HolePreview/HolePreview.h"

#include "commands/CController.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CHole.h"
#include "Model/CHoleMixinCollection.h"
#include "Model/FaceIdentifier.h"
#include "Model/IModel.h"

#include <cmath>

namespace FaceHoles {

namespace {

// A hole of the opposite surface this close to the board's thickness deep goes through.
constexpr double kThroughTolerance = 0.001;

// Null without a model, or when the identifier leads to something that holds no holes, so callers
// test the result.
const CHoleMixinCollection* holesOf(const FaceIdentifier& face)
{
    IModel* model = CController::getController()->accessModel();
    return model ? dynamic_cast<const CHoleMixinCollection*>(model->getEntityFromId(face)) : nullptr;
}

void addHole(Widgets::HolePreview& preview, const CBoard& board, const FaceIdentifier& face, int faceIndex, bool inEdge,
             const CHole& hole)
{
    double a = 0, b = 0, w = 0, h = 0, d = 0;
    faceValues(board, face, faceIndex, inEdge, hole, a, b, w, h, d);
    preview.addFixedHole(static_cast<HoleType>(hole.getHoleType()), a, b, w, h);
}

// A hole that cannot give its identifier counts as another hole and is drawn.
bool isLeftOut(const CHole& hole, const AttributeIdentifier& leftOut)
{
    AttributeIdentifier own;
    return hole.getIdentifier(&own) && own == leftOut;
}

} // namespace

void faceValues(const CBoard& board, const FaceIdentifier& face, int faceIndex, bool inEdge, const CHole& hole,
                double& a, double& b, double& w, double& h, double& d)
{
    if (inEdge)
        HoleUtils::findHoleDialogParameters(face, hole, a, b, w, h, d, false);
    else
        HoleUtils::findSurfaceHoleDialogParameters(board, hole, faceIndex, a, b, w, h, d, false);
    // Comes after the conversion, because it overwrites the width and height found there.
    if (hole.getHoleRounded())
        w = h = hole.getDiameter();
}

void addOtherHoles(Widgets::HolePreview& preview, const CBoard& board, const FaceIdentifier& face, int faceIndex,
                   bool inEdge, const AttributeIdentifier& leftOut)
{
    int id = -1;
    if (const CHoleMixinCollection* holes = holesOf(face)) {
        for (int n = 0; n < holes->getHoles().size(); ++n) {
            const CHole* hole = holes->getHoleByNumber(n, id);
            if (hole && !isLeftOut(*hole, leftOut))
                addHole(preview, board, face, faceIndex, inEdge, *hole);
        }
    }
    if (inEdge || face.ids.empty())
        return;
    FaceIdentifier opposite(face);
    // The last id tells the two surfaces apart: 0 becomes 1, and any other value becomes 0.
    opposite.ids.back() = opposite.ids.back() == 0 ? 1 : 0;
    const CHoleMixinCollection* holes = holesOf(opposite);
    if (!holes)
        return;
    const double thickness = board.getBoardSize(board.getBoardThicknessDirection());
    for (int n = 0; n < holes->getHoles().size(); ++n) {
        const CHole* hole = holes->getHoleByNumber(n, id);
        // The hole is converted with this face's index, so it lands in this face's values. On a
        // board 18 thick a depth of 17.9995 counts as through, 17.99 does not.
        if (hole && std::abs(hole->getDepthVal() - thickness) <= kThroughTolerance)
            addHole(preview, board, face, faceIndex, false, *hole);
    }
}

render::View::BoardView viewNames(const CBoard& board, int faceIndex, bool inEdge)
{
    const int thickness = board.getBoardThicknessDirection();
    if (!inEdge)
        return render::View::getBoardViewNeighborsNames(thickness, faceIndex);
    const int count = board.edgeOrderCount();
    const CControlPoint* from = board.getContourPointByIndex(faceIndex);
    // The outline closes on itself: with 4 edges, edge 3 runs from point 3 to point 0. The count
    // is tested first, as the remainder by 0 is undefined.
    const CControlPoint* to = count > 0 ? board.getContourPointByIndex((faceIndex + 1) % count) : nullptr;
    Ogre::Vector2 direction(0, 0);
    if (from && to)
        direction = Ogre::Vector2(static_cast<float>(to->getLocationX() - from->getLocationX()),
                                  static_cast<float>(to->getLocationY() - from->getLocationY()));
    return render::View::getBoardViewNeighborsNames(thickness, direction);
}

} // namespace FaceHoles
