/*
 * Defines what a board offers beyond being an entity that can be placed and cloned: ids of its
 * possible owners, thickness and grain axes, appearance, and a free-form map of extra values. The
 * hasher exists so that this map can use QString keys. The accessors are pure virtual, so storage
 * is left to the implementing class.
 */
#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IPlacedEntity.h"
#include "Model/eDimensionNames.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <string>
#include <unordered_map>

struct QStringHasher
{
    // Forwards to Qt's qHash, which gives equal strings equal hashes, as the unordered map
    // requires.
    std::size_t operator()(const QString& text) const { return qHash(text); }
};

using AuxiliaryDataMap = std::unordered_map<QString, QVariant, QStringHasher>;

// Auxiliary data key of the mark a cutting run sets on every board it took (a boolean).
inline const QString kOptimizedBoardDataKey = QStringLiteral("optimized");

class IBoard : public CEntity, public IClonable<IBoard>, public IPlacedEntity
{
public:
    virtual int getAssemblyId() const = 0;
    virtual void setAssemblyId(int id) = 0;
    virtual int getDoorId() const = 0;
    virtual void setDoorId(int id) = 0;
    virtual int getDrawerId() const = 0;
    virtual void setDrawerId(int id) = 0;
    virtual int getHardwareId() const = 0;
    virtual void setHardwareId(int id) = 0;
    virtual int getSlantingDataId() const = 0;
    virtual void setSlantingDataId(int id) = 0;
    virtual double getMilledThickness() const = 0;
    virtual void setMilledThickness(double thickness) = 0;
    // HoleFaceValues picks its coordinate mapping by this axis, so changing it changes how the
    // stored coordinates of the board's holes are read.
    virtual eDimensionNames getBoardThicknessDirection() const = 0;
    virtual void setBoardThicknessDirection(eDimensionNames axis) = 0;
    virtual eDimensionNames getBoardGrainDirection() const = 0;
    virtual void setBoardGrainDirection(eDimensionNames axis) = 0;
    virtual int getTextureId() const = 0;
    virtual void setTextureId(int id) = 0;
    virtual std::string getBoardNotes() const = 0;
    virtual void setBoardNotes(const std::string& notes) = 0;
    // A flag, not an amount.
    virtual bool getCost() const = 0;
    virtual void setCost(bool cost) = 0;
    virtual bool getDisplay() const = 0;
    virtual void setDisplay(bool display) = 0;
    // Returns a reference, so copy the map before calling anything that replaces or clears the
    // data; the overload with a key returns its value by copy.
    virtual const AuxiliaryDataMap& getAuxiliaryData() const = 0;
    virtual QVariant getAuxiliaryData(const QString& key) const = 0;
    virtual void addAuxiliaryData(const QString& key, const QVariant& value) = 0;
    // Takes an rvalue: callers pass a temporary or std::move, and should not count on the source
    // map's contents afterwards.
    virtual void setAuxiliaryData(AuxiliaryDataMap&& data) = 0;
    virtual void clearAuxiliaryData() = 0;
};
