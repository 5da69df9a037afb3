// The board's handles: placed and turned for its orientation, since its node is turned by a
// quarter and shifted by the thickness for orientations 1 and 2; corner and resize points
// keep a constant size on screen.

#include "Board.h"

#include "DimensioningUtils.h"
#include "MeshArrow.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <array>
#include <vector>

namespace render {

namespace {

// How one coordinate arrow is laid on the board: the index into mDimensions that sets its length,
// and the turn that takes it from its own y axis to its direction.
struct ArrowPose
{
    int length; // 0 width, 1 thickness, 2 length
    float angle;
    Ogre::Vector3 axis;
};

// A turn of minus 90 degrees about z takes the arrow from +y to +x; the one below, plus 90 degrees
// about x, takes it to +z.
const ArrowPose kXArrow0{0, -Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_Z};
const ArrowPose kUpAboutX{2, Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_X};

// X, Y, Z arrows by orientation.
const std::array<std::array<ArrowPose, 3>, 3> kArrows{{
    {{kXArrow0, {1, 0.0f, Ogre::Vector3::UNIT_Z}, kUpAboutX}},
    {{{1, Ogre::Math::PI, Ogre::Vector3::UNIT_Z}, {0, -Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_Z}, kUpAboutX}},
    {{kXArrow0, {2, Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_X}, {1, Ogre::Math::PI, Ogre::Vector3::UNIT_Z}}},
}};

Ogre::Quaternion turn(float angle, const Ogre::Vector3& axis)
{
    return Ogre::Quaternion(Ogre::Radian(angle), axis);
}

} // namespace

// Gives the board's origin in its node's coordinates, making up for the node's shift by the
// thickness when flipped. The origin point and the coordinate arrows both use it, so they stay
// together.
Ogre::Vector3 Board::handleOrigin() const
{
    return flipped() ? Ogre::Vector3(0.0f, thickness(), 0.0f) : Ogre::Vector3::ZERO;
}

void Board::updateScales(const Ogre::Viewport* viewport)
{
    // Leaves before the matrix inversion when no handle is showing.
    if (!mCornerPointsVisible && !mResizePointsVisible)
        return;
    if (!viewport || !viewport->getCamera() || viewport->getActualWidth() <= 0)
        return;
    const Ogre::Camera* camera = viewport->getCamera();
    const Ogre::Matrix4 viewProjection = camera->getProjectionMatrixWithRSDepth() * camera->getViewMatrix();
    const Ogre::Matrix4 inverse = viewProjection.inverse();
    const auto width = static_cast<float>(viewport->getActualWidth());
    if (mCornerPointsVisible)
        scaleHandles(mCornerPointNodes, mHoveredCornerPoint, viewProjection, inverse, width);
    if (mResizePointsVisible)
        scaleHandles(mResizePointNodes, mHoveredResizePoint, viewProjection, inverse, width);
}

void Board::setOriginPointVisible(bool visible)
{
    // The base class acts first because its placement is overwritten below; the origin point may
    // still be absent afterwards.
    Object::setOriginPointVisible(visible);
    if (!mOriginPoint || !mOriginPointNode)
        return;
    mOriginPointNode->setPosition(handleOrigin());
    mOriginPointNode->needUpdate();
}

void Board::setCoordinateSystemVisible(bool visible)
{
    Object::setCoordinateSystemVisible(visible);
    // The orientation's value is used directly as the row, so the enum and the table must keep the
    // same order.
    const std::array<ArrowPose, 3>& poses = kArrows[static_cast<std::size_t>(mBoardOrientation)];
    for (std::size_t i = 0; i < mCoordinateArrowNodes.size() && i < poses.size(); ++i) {
        Ogre::SceneNode* node = mCoordinateArrowNodes[i];
        const ArrowPose& pose = poses[i];
        node->setPosition(handleOrigin());
        // Only y is stretched, as the arrow lies along y before it is turned. For a dimension of
        // 600 and a mesh 100 high the factor is 6, making the arrow as long as that side of the
        // board.
        node->setScale(1.0f, mDimensions[pose.length] / MeshArrow::getMeshHeigth(), 1.0f);
        node->setOrientation(turn(pose.angle, pose.axis));
        node->needUpdate();
    }
}

void Board::showResizePoints(bool on)
{
    Object::showResizePoints(on);
    // The index tables below name six nodes, so any other number leaves what the base class did.
    if (mResizePointNodes.size() != 6)
        return;
    // The positions are copied first because the nodes then trade places; moving them one by one
    // from each other would overwrite positions still needed.
    std::array<Ogre::Vector3, 6> p;
    for (std::size_t i = 0; i < 6; ++i)
        p[i] = mResizePointNodes[i]->getPosition();
    struct Arrow
    {
        std::size_t at;
        float angle;
        Ogre::Vector3 axis;
    };
    // The field at indexes the copied positions, not the nodes after their exchange. In each
    // orientation the three arrows end up where nodes 1, 3 and 5 stand.
    std::array<Arrow, 3> arrows{{{1, -Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_Z},
                                 {3, 0.0f, Ogre::Vector3::UNIT_Z},
                                 {5, Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_X}}};
    if (mBoardOrientation == ThicknessAlongX) {
        // Node 0 takes position 3, node 1 takes 2, node 2 takes 0 and node 3 takes 1; nodes 4 and
        // 5 stay.
        const std::array<std::size_t, 4> from{3, 2, 0, 1};
        for (std::size_t i = 0; i < 4; ++i)
            mResizePointNodes[i]->setPosition(p[from[i]]);
        arrows = {{{2, Ogre::Math::PI, Ogre::Vector3::UNIT_Z},
                   {1, -Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_Z},
                   {5, Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_X}}};
    } else if (mBoardOrientation == ThicknessAlongY) {
        // Here nodes 2 to 5 take positions 4, 5, 3 and 2, while nodes 0 and 1 stay.
        const std::array<std::size_t, 4> from{4, 5, 3, 2};
        for (std::size_t i = 0; i < 4; ++i)
            mResizePointNodes[i + 2]->setPosition(p[from[i]]);
        arrows = {{{1, -Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_Z},
                   {5, Ogre::Math::HALF_PI, Ogre::Vector3::UNIT_X},
                   {2, Ogre::Math::PI, Ogre::Vector3::UNIT_Z}}};
    }
    for (Ogre::SceneNode* node : mResizePointNodes)
        node->needUpdate();
    for (std::size_t i = 0; i < mRotationArrowNodes.size() && i < arrows.size(); ++i) {
        mRotationArrowNodes[i]->setPosition(p[arrows[i].at]);
        mRotationArrowNodes[i]->setOrientation(turn(arrows[i].angle, arrows[i].axis));
        mRotationArrowNodes[i]->needUpdate();
    }
}

// Extends the base class's corner points with the contour points of supported joinery, keeping the
// first eight nodes for the box corners.
void Board::createCornerPoints()
{
    constexpr std::size_t kBoxCorners = 8;
    if (!getSceneNode())
        return;
    Object::createCornerPoints();
    std::vector<Ogre::Vector3> joinery;
    for (std::size_t e = 0; e < mOutline.edges.size(); ++e) {
        const Edge& edge = mOutline.edges[e];
        if (!DimensioningUtils::isSupportedJoineryType(edge.mType, edge.mJoineryType))
            continue;
        std::vector<Ogre::Vector3> points;
        DimensioningUtils::ConvertJoineryContourToGlobalCoordinates(this, static_cast<int>(e), points, true);
        joinery.insert(joinery.end(), points.begin(), points.end());
    }
    const std::size_t wanted = kBoxCorners + joinery.size();
    // Only the difference is added or deleted: with 10 nodes present and 6 joinery points, 14 are
    // wanted and 4 are added. The counts are unsigned, so the comparison must come before the
    // subtraction.
    if (cornerPointCount() > wanted)
        deleteCornerPoints(cornerPointCount() - wanted);
    else
        addCornerPoints(wanted - cornerPointCount());
    // Filled from the end: with 14 nodes the six joinery points go to nodes 13 down to 8, leaving
    // the box corners 0 to 7 alone. The second test covers having fewer nodes than wanted.
    for (std::size_t j = 0; j < joinery.size() && wanted - 1 - j < mCornerPointNodes.size(); ++j) {
        Ogre::SceneNode* node = mCornerPointNodes[wanted - 1 - j];
        node->setPosition(joinery[j]);
        node->needUpdate();
    }
}

} // namespace render
