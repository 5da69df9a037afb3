#pragma once

#include "Model/CBoard.h"
#include "Model/eRotationAngles.h"

// The steps that assemblies, doors, drawers and hardware items share when they mirror or turn
// their contents inside their own box.
namespace ContainerTransforms {

// 0 and 1 name themselves; any other axis value names the depth.
int axisIndex(int axis);
double& component(geometry::Vec3& v, int axis);
double component(const geometry::Vec3& v, int axis);

// Reflects the item's box inside a container of that size along the axis.
void reflectIn(IEntity& item, const geometry::Vec3& containerSize, int axis);

bool isTurn(int rotation);
// A quarter turn exchanges the container's width and depth; a half turn keeps them.
void exchangeWidthAndDepth(IEntity& container, int rotation);
// Where a child box at p with size s goes in a container of width and depth after the turn.
geometry::Vec3 turnedPosition(const geometry::Vec3& p, const geometry::Vec3& s, int rotation, double width,
                              double depth);

void mirrorBoards(const EntityCollection<IBoard>& boards, eDimensionNames axis);
// Moves every board to its turned place and then turns it there.
void turnBoards(const EntityCollection<IBoard>& boards, eRotationAngles rotation, double width, double depth);

// The same for child containers, which turn their own contents.
template <class TItem, class TInterface>
void turnItems(const EntityCollection<TInterface>& items, eRotationAngles rotation, double width, double depth)
{
    for (const auto& entry : items.liveElements()) {
        auto* item = static_cast<TItem*>(entry.second.get());
        item->setCoordinates(
            turnedPosition(item->getCoordinates(), item->getDimensions(), rotation, width, depth));
        item->Rotate(rotation);
    }
}

template <class TItem, class TInterface>
void mirrorItems(const EntityCollection<TInterface>& items, eDimensionNames axis)
{
    for (const auto& entry : items.liveElements())
        static_cast<TItem*>(entry.second.get())->Mirror(axis);
}

} // namespace ContainerTransforms
