#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <string>

// The modal dialog in which the user describes new boards: size, place, directions,
// material, name, notes, how many and into which container.
class INewBoardDialog
{
public:
    virtual ~INewBoardDialog() = default;

    virtual void setBoardThicknessDirection(eDimensionNames axis) = 0;
    virtual void setBoardGrainDirection(eDimensionNames axis) = 0;
    virtual void setBoardCoords(const geometry::Vec3& coordinates) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual void setNotes(const std::string& notes) = 0;
    // 1 when the user accepts.
    virtual int exec() = 0;

    virtual void getBoardDim(geometry::Vec3& dimensions) const = 0;
    virtual void getBoardCoords(geometry::Vec3& coordinates) const = 0;
    virtual eDimensionNames boardThicknessDirection() const = 0;
    virtual eDimensionNames boardGrainDirection() const = 0;
    virtual int materialId() const = 0;
    virtual std::string boardName() const = 0;
    virtual std::string boardNotes() const = 0;
    virtual int boardNumber() const = 0;
    virtual ItemIdentifier targetContainer() const = 0;
};
