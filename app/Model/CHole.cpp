#include "Model/CHole.h"
#include "Model/TransferTraversal.h"

#include "Model/CModelVerificationRoutines.h"
#include "Model/AttributeIdentifier.h"
#include "Model/EntityGraphOperations.h"

CHole::CHole(const CHole& other) : IHole(), IEntityIdentity(), IEntityCloner()
{
    *this = other;
}

CHole& CHole::operator=(const CHole& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setEdgeId(other.getEdgeId());
    setSurfaceId(other.getSurfaceId());
    setEdgingId(other.getEdgingId());
    setContouringId(other.getContouringId());
    setCoordinates(other.getCoordinates());
    setDimensions(other.getDimensions());
    setHoleName(other.getHoleName());
    setDiameter(other.getDiameter());
    setDepthVal(other.getDepthVal());
    setUnits(other.getUnits());
    setHoleType(other.getHoleType());
    setAngle(other.getAngle());
    setModelId(other.modelId());
    setOrientation(other.getOrientation());
    setSurfaces(other.getSurfaces());
    setNotes(other.getNotes());
    setParent(other.getParent());
    positionValid = other.positionValid;
    return *this;
}

CHole::~CHole() = default;

eTable CHole::getTable() const { return eHoleTable; }

eElementChangeSource CHole::getType() const
{
    const IEntity* parent = getParent();
    if (!parent)
        return eInvalidItem;
    switch (parent->getType()) {
    case eEdge: return eHoleInEdge;
    case eSurface: return eHoleInSurface;
    default: return eInvalidItem;
    }
}

int CHole::getHoleType() const { return m_holeType; }
void CHole::setHoleType(int type) { m_holeType = type; }
int CHole::getEdgeId() const { return m_edgeId; }
void CHole::setEdgeId(int id) { m_edgeId = id; }
std::string CHole::getHoleName() const { return m_holeName; }
void CHole::setHoleName(const std::string& name) { m_holeName = name; }
double CHole::getDiameter() const { return m_diameter; }
void CHole::setDiameter(double diameter) { m_diameter = diameter; }
int CHole::getContouringId() const { return m_contouringId; }
void CHole::setContouringId(int id) { m_contouringId = id; }
int CHole::getEdgingId() const { return m_edgingId; }
void CHole::setEdgingId(int id) { m_edgingId = id; }
int CHole::getSurfaceId() const { return m_surfaceId; }
void CHole::setSurfaceId(int id) { m_surfaceId = id; }
int CHole::getUnits() const { return m_units; }
void CHole::setUnits(int units) { m_units = units; }
double CHole::getDepthVal() const { return m_depth; }
void CHole::setDepthVal(double depth) { m_depth = depth; }
double CHole::getAngle() const { return m_angle; }
void CHole::setAngle(double angle) { m_angle = angle; }
int CHole::getOrientation() const { return m_orientation; }
void CHole::setOrientation(int orientation) { m_orientation = orientation; }
int CHole::getSurfaces() const { return m_surfaces; }
void CHole::setSurfaces(int side) { m_surfaces = side; }
std::string CHole::getNotes() const { return m_notes; }
void CHole::setNotes(const std::string& notes) { m_notes = notes; }

void CHole::setContouring(CContouring* contouring)
{
    m_contouring.reset(contouring);
    m_contouringId = contouring ? contouring->getId() : 0;
}

CContouring* CHole::contouring() const
{
    return m_contouring.get();
}

bool CHole::getIdentifier(ItemIdentifier* identifier) const
{
    const IEntity* face = getParent();
    if (!identifier || !face || !EntityGraphOperations::buildIdentifier(*face, *identifier))
        return false;
    identifier->ids.push_back(modelId());
    if (auto* attribute = dynamic_cast<AttributeIdentifier*>(identifier))
        attribute->attributeType = getType();
    return true;
}

IHole* CHole::clone(bool deep, bool keepIds) const
{
    auto* copy = new CHole(*this);
    copy->detachAsClone(keepIds);
    if (m_contouring)
        copy->setContouring(static_cast<CContouring*>(m_contouring->clone(deep, keepIds)));
    return copy;
}

IEntity* CHole::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}

void CHole::traverse(ProjectTransferHelper* helper, bool flag)
{
    TransferTraversal::child(m_contouring.get(), helper, flag);
    setId(0);
}

bool CHole::Verify(IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*)
{
    return CModelVerificationRoutines::checkHoleContouring(contouring(), getDepthVal(), messages);
}
