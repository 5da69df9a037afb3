#pragma once

#include "Model/IEntity.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"
#include "Repositories/PositionedRow.h"

namespace persistence {

// The columns that boards and the containers share. Angles are whole degrees in the row,
// truncated toward zero; pivot and handle are stored as (left, front, bottom) = (y, z, x).
struct PositionedAngles
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

template <class Entity>
void toPositionedRow(const Entity& entity, const std::string& notes, const PositionedAngles& angles,
                     dal::PositionedRow& row)
{
    row.id = entity.getId();
    row.parentId = entity.getParentId();
    row.name = entity.getName();
    const geometry::Vec3& place = entity.getCoordinates();
    row.bottom = place.x;
    row.left = place.y;
    row.back = place.z;
    const geometry::Vec3& size = entity.getDimensions();
    row.height = size.x;
    row.width = size.y;
    row.depth = size.z;
    row.notes = notes;
    const geometry::Vec3 pivot = entity.getPivotCoordinates();
    row.pivotLeft = pivot.y;
    row.pivotFront = pivot.z;
    row.pivotBottom = pivot.x;
    const geometry::Vec3 handle = entity.getHandleCoordinates();
    row.handleLeft = handle.y;
    row.handleFront = handle.z;
    row.handleBottom = handle.x;
    row.direction = entity.getDirection();
    row.rotationX = static_cast<int>(angles.x);
    row.rotationY = static_cast<int>(angles.y);
    row.rotationZ = static_cast<int>(angles.z);
    row.standard = entity.getStandard();
    row.previewImage = encodePixmap(entity.getPreviewImage());
}

// Everything but the id, the parent id, the notes and the angles, which differ by kind.
template <class Entity>
void applyPositionedBody(const dal::PositionedRow& row, Entity& entity)
{
    entity.setName(row.name);
    entity.setCoordinates({row.bottom, row.left, row.back});
    entity.setDimensions({row.height, row.width, row.depth});
    entity.setPivotCoordinates({row.pivotBottom, row.pivotLeft, row.pivotFront});
    entity.setHandleCoordinates({row.handleBottom, row.handleLeft, row.handleFront});
    entity.setDirection(row.direction);
    entity.setStandard(row.standard);
}

} // namespace persistence
