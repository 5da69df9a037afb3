/*
 * Makes a row of evenly spaced copies of an item. runDialog finds the item's concrete type, runFor
 * asks the user for count, direction and spacing, and cloneAndSpace turns the answers into one
 * nested command: a level change where needed, then one clone command per copy. The concrete type
 * has to be kept all the way, because the overloads of originOf and extentOf are chosen at compile
 * time and treat boards differently from other items.
 */
#include "Forms/CloneAndSpace.h"

#include "Forms/CloneDialog.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/VerificationMessageBox.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/IModel.h"

#include <cmath>

namespace CloneAndSpace {
namespace {

// Shorter directions are too short to normalise.
constexpr double kShortestDirection = 1e-7;

// A board is placed by its box, which also holds a slanted or turned board.
geometry::Vec3 originOf(const CBoard& board)
{
    geometry::Vec3 origin;
    geometry::Vec3 size;
    board.getAABB(origin, size);
    return origin;
}

geometry::Vec3 originOf(const IEntity& item)
{
    return item.getCoordinates();
}

// A board answers for its size by axis itself; the overload below reads the stored dimensions,
// with x as height, y as width and z as depth.
double extentOf(const CBoard& board, eDimensionNames axis)
{
    return board.getBoardSize(axis);
}

double extentOf(const IEntity& item, eDimensionNames axis)
{
    const geometry::Vec3& size = item.getDimensions();
    return axis == eHeight ? size.x : axis == eWidth ? size.y : size.z;
}

// The axis a direction runs along, tested width, depth, height; none for a zero direction.
eDimensionNames axisOf(const geometry::Vec3& direction)
{
    if (direction.y != 0)
        return eWidth;
    if (direction.z != 0)
        return eDepth;
    if (direction.x != 0)
        return eHeight;
    return eNoDimension;
}

// The distance is the gap between neighbours, so the item's own extent is added to get from one
// origin to the next: a board 600 wide with a gap of 50 along the width gives a step of 650. For a
// diagonal direction only the first axis found by axisOf counts.
template <class Item>
double stepAlong(const Item& item, const geometry::Vec3& direction, double distance)
{
    const eDimensionNames axis = axisOf(direction);
    return axis == eNoDimension ? distance : distance + extentOf(item, axis);
}

// The level change to where copies of the item are made: the level of its own container
// (none for a board, which is copied where it is).
ICommand* levelChangeFor(const ItemIdentifier& identifier)
{
    if (ItemIdentifier::isBoardType(identifier.type))
        return nullptr;
    // No change is needed when the model is already on that level.
    const eHierarchyLevelType level = ItemIdentifier::getHierarchLevelFromId(identifier);
    if (level == eInvalidLevel || level == GET_CONTROLLER()->accessModel()->getCurrentLevel())
        return nullptr;
    ItemIdentifier container(identifier);
    container.convert2ParentIdent();
    return CChangeCurrentLevelCommand::create(level, container, true);
}

// Returns false on cancel as well as on refusal, but only a refusal shows messages. The direction
// and end point are pointers obtained from the dialog, which therefore has to live until
// cloneAndSpace is done.
template <class Item>
bool runFor(QWidget* panel, Item* item, const ItemIdentifier& identifier)
{
    CloneDialog dialog(false, nullptr);
    dialog.setObject(item);
    dialog.setFractionalInfo(item->isFractional());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    std::list<std::string> messages;
    const bool done = cloneAndSpace(item, identifier, dialog.clonesCount(), dialog.directionVector(),
                                    dialog.distance(), dialog.endPointVector(), dialog.name(),
                                    dialog.endPointMethodUse(), &messages);
    if (!done)
        VerificationMessageBox::show(panel, messages);
    return done;
}

} // namespace

// The direction is both input and output: it is replaced by the way to the end point in end point
// mode, and normalised in either mode. The end point is read only in that mode. With a way of 900
// and a count of 3 the step is 300, and the copies lie at 300, 600 and 900 from the source.
template <class Item>
bool cloneAndSpace(Item* item, const ItemIdentifier& identifier, int count, geometry::Vec3* direction,
                   double distance, geometry::Vec3* endPoint, QString name, bool endPointMode,
                   std::list<std::string>* messages)
{
    double step = 0.0;
    if (endPointMode) {
        const geometry::Vec3 way = *endPoint - originOf(*item);
        // Divided by the count, not count - 1: the source keeps its place, the last copy
        // lands on the end point.
        step = count > 0 ? geometry::length(way) / count : 0.0;
        *direction = way;
    } else {
        step = stepAlong(*item, *direction, distance);
    }
    // The offsets are lengths, so the direction is brought to length 1. A direction near zero is
    // left as it is, which avoids dividing by zero.
    const double length = geometry::length(*direction);
    if (length > kShortestDirection)
        *direction = *direction * (1.0 / length);

    auto* nested = new CNestedCommands;
    // The level change comes first, so that the clone commands run on the level of the item's
    // container.
    nested->pushCommand(levelChangeFor(identifier));
    double offset = 0.0;
    // Offsets are counted from the source and not from the previous copy. A count of 0 adds no
    // clone commands.
    for (int i = 1; i <= count; ++i) {
        offset += step;
        nested->pushCommand(CCloneObjectCommand::create(identifier, direction, name, offset, i));
    }
    return GET_CONTROLLER()->executeCommand(nested, messages);
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here. A further item type needs a line here and a branch in runDialog.
template bool cloneAndSpace<CAssembly>(CAssembly*, const ItemIdentifier&, int, geometry::Vec3*, double,
                                       geometry::Vec3*, QString, bool, std::list<std::string>*);
template bool cloneAndSpace<CBoard>(CBoard*, const ItemIdentifier&, int, geometry::Vec3*, double, geometry::Vec3*,
                                    QString, bool, std::list<std::string>*);
template bool cloneAndSpace<CDoor>(CDoor*, const ItemIdentifier&, int, geometry::Vec3*, double, geometry::Vec3*,
                                   QString, bool, std::list<std::string>*);
template bool cloneAndSpace<CDrawer>(CDrawer*, const ItemIdentifier&, int, geometry::Vec3*, double, geometry::Vec3*,
                                     QString, bool, std::list<std::string>*);
template bool cloneAndSpace<CHardware>(CHardware*, const ItemIdentifier&, int, geometry::Vec3*, double,
                                       geometry::Vec3*, QString, bool, std::list<std::string>*);

// An item of none of these types is passed over without a dialog.
void runDialog(QWidget* panel, IEntity& item, const ItemIdentifier& identifier)
{
    if (auto* assembly = dynamic_cast<CAssembly*>(&item))
        runFor(panel, assembly, identifier);
    else if (auto* board = dynamic_cast<CBoard*>(&item))
        runFor(panel, board, identifier);
    else if (auto* door = dynamic_cast<CDoor*>(&item))
        runFor(panel, door, identifier);
    else if (auto* drawer = dynamic_cast<CDrawer*>(&item))
        runFor(panel, drawer, identifier);
    else if (auto* hardware = dynamic_cast<CHardware*>(&item))
        runFor(panel, hardware, identifier);
}

} // namespace CloneAndSpace
