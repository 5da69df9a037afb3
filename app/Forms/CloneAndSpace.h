#pragma once

#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <QString>

#include <list>
#include <string>

class IEntity;
class QWidget;

// Copies of one assembly, board, door, drawer or hardware item laid out in a row, as one undo
// step together with the change to the level where the copies are made.
namespace CloneAndSpace {

// Fixed-gap mode (endPointMode false): each copy moves on by the distance plus the item's
// extent along the direction. End-point mode: the copies spread evenly so that the last one
// lands on endPoint (a location in the item's container); the direction becomes the way
// there. The direction is rewritten in place. Returns the controller's result; a refused
// run changes nothing and leaves its messages in the list.
template <class Item>
bool cloneAndSpace(Item* item, const ItemIdentifier& identifier, int count, geometry::Vec3* direction,
                   double distance, geometry::Vec3* endPoint, QString name, bool endPointMode,
                   std::list<std::string>* messages);

// The whole action of a panel: the dialog for the item, then the copies; refusals are
// shown over the panel. Items of other kinds are ignored.
void runDialog(QWidget* panel, IEntity& item, const ItemIdentifier& identifier);

} // namespace CloneAndSpace
