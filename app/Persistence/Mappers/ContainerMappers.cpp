#include "Persistence/Mappers/ContainerMappers.h"

#include "Model/EntityGraphOperations.h"
#include "Persistence/Mappers/PositionedMapping.h"

namespace persistence {
namespace {

PositionedAngles anglesOf(const IEntity& entity)
{
    return {EntityGraphOperations::rotationAngleX(entity), EntityGraphOperations::rotationAngleY(entity),
            EntityGraphOperations::rotationAngleZ(entity)};
}

template <class Entity>
void applyContainerBody(const dal::PositionedRow& row, Entity& entity)
{
    applyPositionedBody(row, entity);
    EntityGraphOperations::setRotationAngleX(entity, row.rotationX);
    EntityGraphOperations::setRotationAngleY(entity, row.rotationY);
    EntityGraphOperations::setRotationAngleZ(entity, row.rotationZ);
    entity.setPreviewImage(decodePixmap(row.previewImage, EditLimits::kMaxPreviewPixels));
}

} // namespace

dal::AssemblyRow toRow(const IAssembly& assembly)
{
    dal::AssemblyRow row;
    toPositionedRow(assembly, assembly.getAssemblyNotes(), anglesOf(assembly), row);
    row.projectId = assembly.getProjectId();
    row.explodeMode = assembly.getExplodeMode();
    return row;
}

void applyRow(const dal::AssemblyRow& row, IAssembly& assembly)
{
    assembly.setId(row.id);
    assembly.setParentId(row.parentId);
    assembly.setProjectId(row.projectId);
    applyContainerBody(row, assembly);
    assembly.setAssemblyNotes(row.notes);
    assembly.setExplodeMode(row.explodeMode);
}

dal::DoorRow toRow(const IDoor& door)
{
    dal::DoorRow row;
    toPositionedRow(door, door.getDoorNotes(), anglesOf(door), row);
    row.assemblyId = door.getAssemblyId();
    return row;
}

void applyRow(const dal::DoorRow& row, IDoor& door)
{
    door.setId(row.id);
    door.setParentId(row.parentId);
    applyContainerBody(row, door);
    door.setDoorNotes(row.notes);
    door.setAssemblyId(row.assemblyId);
}

dal::DrawerRow toRow(const IDrawer& drawer)
{
    dal::DrawerRow row;
    toPositionedRow(drawer, drawer.getDrawerNotes(), anglesOf(drawer), row);
    row.assemblyId = drawer.getAssemblyId();
    return row;
}

void applyRow(const dal::DrawerRow& row, IDrawer& drawer)
{
    drawer.setId(row.id);
    drawer.setParentId(row.parentId);
    applyContainerBody(row, drawer);
    drawer.setDrawerNotes(row.notes);
    drawer.setAssemblyId(row.assemblyId);
}

dal::HardwareRow toRow(const IHardware& hardware)
{
    dal::HardwareRow row;
    toPositionedRow(hardware, hardware.getHardwareNotes(), anglesOf(hardware), row);
    row.assemblyId = hardware.getAssemblyId();
    row.doorId = hardware.getDoorId();
    row.drawerId = hardware.getDrawerId();
    return row;
}

void applyRow(const dal::HardwareRow& row, IHardware& hardware)
{
    hardware.setId(row.id);
    hardware.setParentId(row.parentId);
    applyContainerBody(row, hardware);
    hardware.setHardwareNotes(row.notes);
    hardware.setAssemblyId(row.assemblyId);
    hardware.setDoorId(row.doorId);
    hardware.setDrawerId(row.drawerId);
}

} // namespace persistence
