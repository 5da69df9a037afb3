#pragma once

#include "commands/UpdateValueExchange.h"

#include "Vec3.h"

#include <string>

// The values every container update command (assembly, door, drawer, hardware) holds and
// exchanges with its item. Members are public: creators capture an item and overwrite what
// they change, or start empty and set every value.
struct ContainerUpdateValues
{
    std::string name;
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    bool fractional = false;
    bool fractionFixed = false;
    double rotAngleX = 0.0;
    double rotAngleY = 0.0;
    double rotAngleZ = 0.0;
    std::string notes;
    bool hidden = false;
    bool originShown = false;

    // Each kind keeps its notes under its own accessor.
    template <class Item, class GetNotes>
    void capture(const Item& item, GetNotes getNotes)
    {
        name = item.getName();
        coordinates = item.getCoordinates();
        dimensions = item.getDimensions();
        fractional = item.isFractional();
        fractionFixed = item.isFractionConverted();
        rotAngleX = item.getRotAngleX();
        rotAngleY = item.getRotAngleY();
        rotAngleZ = item.getRotAngleZ();
        notes = (item.*getNotes)();
        hidden = item.isHidden();
        originShown = item.isOriginShown();
    }

    bool hasPositiveDimensions() const { return dimensions.x > 0 && dimensions.y > 0 && dimensions.z > 0; }

    // Name, position and size (written on the unit grid), notes and rotation; true when the
    // geometry changed. A new name or new notes alone never count.
    template <class Item, class GetNotes, class SetNotes>
    bool exchangePlacement(Item& item, GetNotes getNotes, SetNotes setNotes)
    {
        using namespace UpdateValueExchange;
        exchange(name, item, &Item::getName, &Item::setName);
        bool changed = exchangeRounded(coordinates, item, &Item::getCoordinates, &Item::setCoordinates);
        changed |= exchangeRounded(dimensions, item, &Item::getDimensions, &Item::setDimensions);
        exchange(notes, item, getNotes, setNotes);
        changed |= exchange(rotAngleX, item, &Item::getRotAngleX, &Item::setRotAngleX);
        changed |= exchange(rotAngleY, item, &Item::getRotAngleY, &Item::setRotAngleY);
        changed |= exchange(rotAngleZ, item, &Item::getRotAngleZ, &Item::setRotAngleZ);
        return changed;
    }

    // The display and visibility flags; true when any differed.
    template <class Item>
    bool exchangeFlags(Item& item)
    {
        using namespace UpdateValueExchange;
        bool changed = exchange(fractional, item, &Item::isFractional, &Item::setFractional);
        changed |= exchange(hidden, item, &Item::isHidden, &Item::setHidden);
        changed |= exchange(originShown, item, &Item::isOriginShown, &Item::setShowOrigin);
        changed |= exchange(fractionFixed, item, &Item::isFractionConverted, &Item::setFractionConverted);
        return changed;
    }
};
