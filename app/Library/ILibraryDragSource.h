#pragma once

#include <QVariant>

class IEntity;
class QObject;

// A drag source of this program that carries library objects. A drag's "data" property holds an
// entity pointer; a view uses it only when the drag's source vouches for it, that is when the
// pointer is one its provider holds. Anything else counts as a drop without an entity.
class ILibraryDragSource
{
public:
    virtual ~ILibraryDragSource() = default;

    // The entity the data names when this source holds it; null otherwise.
    virtual IEntity* vouchedEntity(const QVariant& data) const = 0;

    // The entity of a drop from that source: null unless the source is a library drag source
    // that vouches for the data.
    static IEntity* entityOf(const QObject* source, const QVariant& data)
    {
        const auto* library = dynamic_cast<const ILibraryDragSource*>(source);
        return library ? library->vouchedEntity(data) : nullptr;
    }
};
