#pragma once

#include "Vec3.h"

#include <QPixmap>
#include <QString>

class IEntity;

// A numbered, in-memory view of the library objects of one kind (or of every kind), loaded
// from the application database by their library mark. The provider owns every entity it
// loaded, deleted ones too, until it is destroyed; the pointers it hands out stay valid as long.
// An entity passed to a kind provider must be of its kind. GUI thread only.
class IStandardDataProvider
{
public:
    virtual ~IStandardDataProvider() = default;

    // The help page of the library dialog for the kind; empty for every kind together.
    virtual QString getHelpUrl() const = 0;
    // Appends (never clears first) the library objects (library true) or the ordinary entities.
    virtual bool getByStandard(bool library, bool withChildren) = 0;
    // The same by a flag code: -5, -1, 0, 1, 2 or 4.
    virtual bool getByStandardFlag(int flag, bool withChildren) = 0;
    // The same for a caller that may never show the previews: a kind provider leaves them
    // encoded until getPreviewImage or save asks for one.
    virtual bool getByStandardFlagDeferringPreviews(int flag, bool withChildren);
    // The loaded entities whose mark shares a bit with the flag (both 0 also counts).
    virtual int getStandardCount(int flag) const = 0;
    // The n-th live entity in model-id order; null and id -1 outside the live range.
    virtual IEntity* getElemByNumber(int number, int& modelId) const = 0;
    virtual int getElemNumber() const = 0;
    // Deletes the entity with its children from the database first; only when that succeeded
    // does it leave the live part (the later elements then move down by one).
    virtual bool deleteWithChildren(int modelId, IEntity* entity) = 0;
    // Writes the entity's own row, not its children.
    virtual bool save(IEntity* entity) = 0;
    virtual QString getNotes(const IEntity* entity) const = 0;
    virtual QString getName(const IEntity* entity) const = 0;
    // In memory only.
    virtual void setName(IEntity* entity, const QString& name) = 0;
    virtual const geometry::Vec3& getCoordinates(const IEntity* entity) const = 0;
    virtual const geometry::Vec3& getDimensions(const IEntity* entity) const = 0;
    // A preview left encoded by the load is decoded here, and the entity keeps it from then on.
    virtual QPixmap getPreviewImage(const IEntity* entity) const = 0;

    // Whether the pointer is one of this provider's live entities: a drag's pointer is used
    // only when its source's provider vouches for it.
    bool holds(const IEntity* entity) const;
    // setName and save together; a failed save puts the old name back.
    bool rename(IEntity* entity, const QString& name);
};
