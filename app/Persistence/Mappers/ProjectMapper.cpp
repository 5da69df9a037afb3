#include "Persistence/Mappers/ProjectMapper.h"

#include "Persistence/Mappers/AuxiliaryDataCodec.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"

namespace persistence {

dal::ProjectRow toRow(const IProject& project)
{
    dal::ProjectRow row;
    row.id = project.getId();
    row.customerInfoId = project.getCustomerInfoId();
    row.name = project.getName();
    row.timeSpent = project.getTimeSpent();
    row.startDate = project.getStartDate();
    row.deliveryDate = project.getDeliveryDate();
    row.dueDate = project.getDueDate();
    const geometry::Vec3 size = project.getProjectDimension();
    row.height = size.x;
    row.width = size.y;
    row.length = size.z;
    row.acceptanceStatus = project.getAcceptanceStatus();
    row.completeness = project.getCompleteness();
    row.units = project.getUnits();
    row.notes = project.getProjectNotes();
    row.previewImage = encodePixmap(project.getPreviewImage());
    row.lastActivityTimestamp = project.getLastActivityTimestamp();
    row.auxiliaryData = encodeAuxiliaryData(project.getAuxiliaryData());
    return row;
}

void applyRow(const dal::ProjectRow& row, IProject& project)
{
    project.setId(row.id);
    project.setCustomerInfoId(row.customerInfoId);
    project.setName(row.name);
    project.setTimeSpent(row.timeSpent);
    project.setStartDate(row.startDate);
    project.setDeliveryDate(row.deliveryDate);
    project.setDueDate(row.dueDate);
    project.setProjectDimension({row.height, row.width, row.length});
    project.setAcceptanceStatus(row.acceptanceStatus);
    project.setCompleteness(row.completeness);
    project.setUnits(row.units);
    project.setProjectNotes(row.notes);
    project.setPreviewImage(decodePixmap(row.previewImage, EditLimits::kMaxPreviewPixels));
    // An old row without a last activity counts from the start of its start day.
    project.setLastActivityTimestamp(row.lastActivityTimestamp.isValid() ? row.lastActivityTimestamp
                                                                         : row.startDate.startOfDay());
    decodeAuxiliaryData(row.auxiliaryData,
                        [&project](const QString& key, const QVariant& value) { project.addAuxiliaryData(key, value); });
}

dal::WallRow toRow(const IWall& wall)
{
    dal::WallRow row;
    row.id = wall.getId();
    row.projectId = wall.getProjectId();
    row.startPointX = wall.getStartPointX();
    row.startPointY = wall.getStartPointY();
    row.endPointX = wall.getEndPointX();
    row.endPointY = wall.getEndPointY();
    row.name = wall.getWallName();
    row.notes = wall.getWallNotes();
    return row;
}

void applyRow(const dal::WallRow& row, IWall& wall)
{
    wall.setId(row.id);
    wall.setProjectId(row.projectId);
    wall.setStartPointX(row.startPointX);
    wall.setStartPointY(row.startPointY);
    wall.setEndPointX(row.endPointX);
    wall.setEndPointY(row.endPointY);
    wall.setWallName(row.name);
    wall.setWallNotes(row.notes);
}

} // namespace persistence
