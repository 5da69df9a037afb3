/*
 * Groups the repositories of the data layer behind one object, so that code holding a context
 * reaches a repository through its accessor. The repositories are members by value: they are built
 * with the context and destroyed with it, and an accessor returns a reference to the same object
 * on each call. The database is only referenced, so whoever creates the context must keep the
 * database alive longer. CDatabaseServiceManager can hold a pointer to such a context for the
 * whole process.
 */
#pragma once

#include "IDatabase.h"
#include "Repositories/AssemblyRepository.h"
#include "Repositories/BoardRepository.h"
#include "Repositories/ContouringRepository.h"
#include "Repositories/ControlPointRepository.h"
#include "Repositories/CustomerInfoRepository.h"
#include "Repositories/DimensionDrawingRepository.h"
#include "Repositories/DimensionLineRepository.h"
#include "Repositories/DoorRepository.h"
#include "Repositories/DrawerRepository.h"
#include "Repositories/EdgeRepository.h"
#include "Repositories/EdgingRepository.h"
#include "Repositories/HardwareRepository.h"
#include "Repositories/HoleRepository.h"
#include "Repositories/JoineryRepository.h"
#include "Repositories/MachineRepository.h"
#include "Repositories/MaterialRepository.h"
#include "Repositories/NonslantedControlPointRepository.h"
#include "Repositories/PersonnelRepository.h"
#include "Repositories/ProjectRepository.h"
#include "Repositories/SlantingDataRepository.h"
#include "Repositories/SoftwareUserRepository.h"
#include "Repositories/SurfaceRepository.h"
#include "Repositories/TextureImageRepository.h"
#include "Repositories/WallRepository.h"

// One repository per table, all on one database, for the whole run.
class DalContext
{
public:
    // Explicit, so that an IDatabase is not silently turned into a temporary context where a
    // function expects a DalContext.
    explicit DalContext(IDatabase& database);

    // Callable on a const context and still returns a mutable database, because constness does not
    // reach through a reference member.
    IDatabase& database() const { return m_database; }
    // The repository accessors are not const, since they hand out mutable references to members;
    // through a const DalContext only database() can be called. A returned reference is valid only
    // as long as the context lives.
    dal::AssemblyRepository& assemblies() { return m_assemblies; }
    dal::BoardRepository& boards() { return m_boards; }
    dal::ContouringRepository& contourings() { return m_contourings; }
    dal::ControlPointRepository& controlPoints() { return m_controlPoints; }
    dal::CustomerInfoRepository& customerInfo() { return m_customerInfo; }
    dal::DimensionDrawingRepository& dimensionDrawings() { return m_dimensionDrawings; }
    dal::DimensionLineRepository& dimensionLines() { return m_dimensionLines; }
    dal::DoorRepository& doors() { return m_doors; }
    dal::DrawerRepository& drawers() { return m_drawers; }
    dal::EdgeRepository& edges() { return m_edges; }
    dal::EdgingRepository& edgings() { return m_edgings; }
    dal::HardwareRepository& hardware() { return m_hardware; }
    dal::HoleRepository& holes() { return m_holes; }
    dal::JoineryRepository& joineries() { return m_joineries; }
    dal::MachineRepository& machines() { return m_machines; }
    dal::MaterialRepository& materials() { return m_materials; }
    dal::NonslantedControlPointRepository& nonslantedControlPoints() { return m_nonslantedControlPoints; }
    dal::PersonnelRepository& personnel() { return m_personnel; }
    dal::ProjectRepository& projects() { return m_projects; }
    dal::SlantingDataRepository& slantingData() { return m_slantingData; }
    dal::SoftwareUserRepository& softwareUsers() { return m_softwareUsers; }
    dal::SurfaceRepository& surfaces() { return m_surfaces; }
    dal::TextureImageRepository& textureImages() { return m_textureImages; }
    dal::WallRepository& walls() { return m_walls; }

private:
    // A reference cannot be bound again, so a context stays on one database for its lifetime and
    // cannot be assigned to.
    IDatabase& m_database;
    // Members are built in the order of declaration, whatever the order in the constructor's
    // initializer list, and destroyed in reverse.
    dal::AssemblyRepository m_assemblies;
    dal::BoardRepository m_boards;
    dal::ContouringRepository m_contourings;
    dal::ControlPointRepository m_controlPoints;
    dal::CustomerInfoRepository m_customerInfo;
    dal::DimensionDrawingRepository m_dimensionDrawings;
    dal::DimensionLineRepository m_dimensionLines;
    dal::DoorRepository m_doors;
    dal::DrawerRepository m_drawers;
    dal::EdgeRepository m_edges;
    dal::EdgingRepository m_edgings;
    dal::HardwareRepository m_hardware;
    dal::HoleRepository m_holes;
    dal::JoineryRepository m_joineries;
    dal::MachineRepository m_machines;
    dal::MaterialRepository m_materials;
    dal::NonslantedControlPointRepository m_nonslantedControlPoints;
    dal::PersonnelRepository m_personnel;
    dal::ProjectRepository m_projects;
    dal::SlantingDataRepository m_slantingData;
    dal::SoftwareUserRepository m_softwareUsers;
    dal::SurfaceRepository m_surfaces;
    dal::TextureImageRepository m_textureImages;
    dal::WallRepository m_walls;
};
