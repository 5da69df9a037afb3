/*
 * Describes both ends of a measurement as flat values instead of identifier objects. Each end has
 * the same set of fields: the path of ids, the item type, the identifier type, and type and count
 * for the face and attribute parts. The ends are independent, so one may name an item and the
 * other a hole.
 */
#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"

#include <vector>

// One dimension line of a drawing: it measures between two points of the model, each named
// by an identifier (item, face or attribute) and a vertex number.
class IDimensionLine : public CEntity, public IClonable<IDimensionLine>
{
public:
    virtual int getDimensionDrawingId() const = 0;
    virtual void setDimensionDrawingId(int id) = 0;

    // The whole path in one vector; in a face identifier the item's ids come first and the face's
    // id after them.
    virtual std::vector<int> getStartCommon() const = 0;
    virtual void setStartCommon(const std::vector<int>& ids) = 0;
    virtual int getStartChangeSource() const = 0;
    virtual void setStartChangeSource(int itemType) = 0;
    virtual int getStartIdentifierType() const = 0;
    virtual void setStartIdentifierType(int type) = 0;
    virtual int getStartFaceType() const = 0;
    virtual void setStartFaceType(int type) = 0;
    // A count, as the setter's parameter shows, not the number of a particular face. It is needed
    // to tell which ids of the path belong to the face part.
    virtual int getStartFaceNumbers() const = 0;
    virtual void setStartFaceNumbers(int count) = 0;
    virtual int getStartAttributeType() const = 0;
    virtual void setStartAttributeType(int type) = 0;
    virtual int getStartAttributeNumbers() const = 0;
    virtual void setStartAttributeNumbers(int count) = 0;

    // Mirrors the start group field by field, so a field added to one end needs its twin here.
    virtual std::vector<int> getEndCommon() const = 0;
    virtual void setEndCommon(const std::vector<int>& ids) = 0;
    virtual int getEndChangeSource() const = 0;
    virtual void setEndChangeSource(int itemType) = 0;
    virtual int getEndIdentifierType() const = 0;
    virtual void setEndIdentifierType(int type) = 0;
    virtual int getEndFaceType() const = 0;
    virtual void setEndFaceType(int type) = 0;
    virtual int getEndFaceNumbers() const = 0;
    virtual void setEndFaceNumbers(int count) = 0;
    virtual int getEndAttributeType() const = 0;
    virtual void setEndAttributeType(int type) = 0;
    virtual int getEndAttributeNumbers() const = 0;
    virtual void setEndAttributeNumbers(int count) = 0;

    // The identifier names only the entity; the vertex number picks the point on it.
    virtual int getStartVertexId() const = 0;
    virtual void setStartVertexId(int id) = 0;
    virtual int getEndVertexId() const = 0;
    virtual void setEndVertexId(int id) = 0;
    virtual double getCarryOver() const = 0;
    virtual void setCarryOver(double carryOver) = 0;
    virtual int getPreferredOrientation() const = 0;
    virtual void setPreferredOrientation(int orientation) = 0;
};
