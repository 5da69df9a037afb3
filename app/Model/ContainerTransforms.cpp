/*
 * Mirrors and turns the contents of a container inside its own box. Boxes are a minimum corner and
 * a size in model order: x runs along the height, y along the width, z along the depth. Mirroring
 * is handed to each board's own Mirror, while a turn first works out the new corner with
 * turnedPosition and then rotates the board.
 */
#include "Model/ContainerTransforms.h"

namespace ContainerTransforms {

int axisIndex(int axis)
{
    return axis == eHeight || axis == eWidth ? axis : eDepth;
}

double& component(geometry::Vec3& v, int axis)
{
    const int k = axisIndex(axis);
    return k == eHeight ? v.x : (k == eWidth ? v.y : v.z);
}

double component(const geometry::Vec3& v, int axis)
{
    const int k = axisIndex(axis);
    return k == eHeight ? v.x : (k == eWidth ? v.y : v.z);
}

void reflectIn(IEntity& item, const geometry::Vec3& containerSize, int axis)
{
    geometry::Vec3 c = item.getCoordinates();
    // The gap before the item becomes the gap behind it: in a width of 600, an item 100 wide at 50
    // goes to 600 - 100 - 50 = 450, and a second reflection brings it back to 50.
    component(c, axis) = component(containerSize, axis) - component(item.getDimensions(), axis) - component(c, axis);
    item.setCoordinates(c);
}

bool isTurn(int rotation)
{
    return rotation == eRotate90 || rotation == eRotate180 || rotation == eRotate270;
}

void exchangeWidthAndDepth(IEntity& container, int rotation)
{
    if (rotation != eRotate90 && rotation != eRotate270)
        return;
    const geometry::Vec3& d = container.getDimensions();
    container.setDimensions({d.x, d.z, d.y});
}

geometry::Vec3 turnedPosition(const geometry::Vec3& p, const geometry::Vec3& s, int rotation, double width,
                              double depth)
{
    // The size s is the one before the turn, but width and depth must be the container's after it,
    // or the box lands outside. With eRotate90, a box at depth 50 and 30 deep in a new width of
    // 600 gets width position 600 - 50 - 30 = 520, and its old width position becomes its depth
    // position.
    switch (rotation) {
    case eRotate90: return {p.x, width - p.z - s.z, p.y};
    case eRotate180: return {p.x, width - p.y - s.y, depth - p.z - s.z};
    case eRotate270: return {p.x, p.z, depth - p.y - s.y};
    default: return p;
    }
}

void mirrorBoards(const EntityCollection<IBoard>& boards, eDimensionNames axis)
{
    mirrorItems<CBoard>(boards, axis);
}

void turnBoards(const EntityCollection<IBoard>& boards, eRotationAngles rotation, double width, double depth)
{
    for (const auto& entry : boards.liveElements()) {
        auto* board = static_cast<CBoard*>(entry.second.get());
        geometry::Vec3 p, s;
        board->getAABB(p, s);
        // The size passed is still the unturned one; the Rotate that follows does the turning.
        board->setAABB(turnedPosition(p, s, rotation, width, depth), s, eNoDimension, 0.0, nullptr, nullptr);
        board->Rotate(rotation, false);
    }
}

} // namespace ContainerTransforms
