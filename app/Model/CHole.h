#pragma once

#include "Model/IVerifiable.h"
#include "Model/CContouring.h"
#include "Model/IEntityTraversal.h"
#include "Model/IEntityCloner.h"
#include "Model/IEntityIdentity.h"
#include "Model/IHole.h"

#include <memory>

// A hole in an edge or a surface of a board. Round holes are placed by their centre, the
// others by their smallest corner. Copies carry the contouring id but not the contouring.
class CHole : public IHole, public IEntityIdentity, public IEntityCloner, public IEntityTraversal, public IVerifiable
{
public:
    using IClonable<IHole>::clone;

    CHole() = default;
    CHole(const CHole& other);
    CHole& operator=(const CHole& other);
    ~CHole() override;

    eTable getTable() const override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;
    eElementChangeSource getType() const override;

    int getHoleType() const override;
    void setHoleType(int type) override;
    int getEdgeId() const override;
    void setEdgeId(int id) override;
    std::string getHoleName() const override;
    void setHoleName(const std::string& name) override;
    double getDiameter() const override;
    void setDiameter(double diameter) override;
    int getContouringId() const override;
    void setContouringId(int id) override;
    int getEdgingId() const override;
    void setEdgingId(int id) override;
    int getSurfaceId() const override;
    void setSurfaceId(int id) override;
    int getUnits() const override;
    void setUnits(int units) override;
    double getDepthVal() const override;
    void setDepthVal(double depth) override;
    double getAngle() const override;
    void setAngle(double angle) override;
    int getOrientation() const override;
    void setOrientation(int orientation) override;
    int getSurfaces() const override;
    void setSurfaces(int side) override;
    std::string getNotes() const override;
    void setNotes(const std::string& notes) override;

    // Takes ownership (null allowed) and records the new contouring's database id.
    void setContouring(CContouring* contouring);
    CContouring* contouring() const;

    // False without a parent face or without an identifier to fill.
    bool getIdentifier(ItemIdentifier* identifier) const override;
    bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override;

    IHole* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

    // Whether the position was last found valid on the render board; never stored.
    bool positionValid = true;

private:
    int m_edgeId = 0;
    int m_surfaceId = 0;
    std::string m_holeName;
    double m_diameter = 0.0;
    double m_depth = 0.0;
    int m_contouringId = 0;
    int m_edgingId = 0;
    int m_units = eUnits::eMetric;
    int m_holeType = eRectangularHole;
    double m_angle = 0.0;
    int m_orientation = 0;
    int m_surfaces = -1;
    std::string m_notes;
    std::unique_ptr<CContouring> m_contouring;
};
