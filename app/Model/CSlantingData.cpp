#include "Model/CSlantingData.h"

#include "Model/TransferTraversal.h"

#include "Model/EntityTreeVisitor.h"
#include "Model/SetParentDelegate.h"

#include <cmath>

CSlantingData::CSlantingData() : CNonslantedControlPointMixinCollection(this) {}

CSlantingData::CSlantingData(const CSlantingData& other)
    : ISlantingData(), IEntityCloner(), CNonslantedControlPointMixinCollection(this)
{
    *this = other;
}

CSlantingData& CSlantingData::operator=(const CSlantingData& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setHeight(other.getHeight());
    setWidth(other.getWidth());
    setDepth(other.getDepth());
    m_side = other.m_side;
    m_edgesNotTrimmed = other.m_edgesNotTrimmed;
    m_oppositeTrim = other.m_oppositeTrim;
    m_arc = other.m_arc;
    setVerticalOffset(other.getVerticalOffset());
    setHorizontalOffset(other.getHorizontalOffset());
    setBBoxMin(other.getBBoxMin());
    setBBoxMax(other.getBBoxMax());
    return *this;
}

void CSlantingData::setId(int id) { m_databaseId = id; }
int CSlantingData::getId() const { return m_databaseId; }
eTable CSlantingData::getTable() const { return eSlantingDataTable; }

void CSlantingData::forEachChild(const EntityVisitor& visitor)
{
    m_collection.forEach(EntityTreeVisitor{visitor}, false);
}

double CSlantingData::getHeight() const { return m_height; }
void CSlantingData::setHeight(double height) { m_height = height; }
double CSlantingData::getWidth() const { return m_width; }
void CSlantingData::setWidth(double width) { m_width = width; }
double CSlantingData::getDepth() const { return m_depth; }
void CSlantingData::setDepth(double depth) { m_depth = depth; }

int CSlantingData::getIndexSide() const
{
    return (m_side & 0xff) | (m_edgesNotTrimmed ? 0x100 : 0) | (m_oppositeTrim ? 0x200 : 0)
        | (m_arc ? 0x400 : 0);
}

void CSlantingData::setIndexSide(int packed)
{
    m_side = packed & 0xff;
    m_edgesNotTrimmed = (packed & 0x100) != 0;
    m_oppositeTrim = (packed & 0x200) != 0;
    m_arc = (packed & 0x400) != 0;
}

double CSlantingData::getVerticalOffset() const { return m_verticalOffset; }
void CSlantingData::setVerticalOffset(double offset) { m_verticalOffset = offset; }
double CSlantingData::getHorizontalOffset() const { return m_horizontalOffset; }
void CSlantingData::setHorizontalOffset(double offset) { m_horizontalOffset = offset; }
geometry::Vec3 CSlantingData::getBBoxMin() const { return m_bboxMin; }
void CSlantingData::setBBoxMin(const geometry::Vec3& min) { m_bboxMin = min; }
geometry::Vec3 CSlantingData::getBBoxMax() const { return m_bboxMax; }
void CSlantingData::setBBoxMax(const geometry::Vec3& max) { m_bboxMax = max; }

int CSlantingData::sideIndex() const { return m_side & 0x3; }
bool CSlantingData::edgesNotTrimmed() const { return m_edgesNotTrimmed; }
bool CSlantingData::oppositeTrim() const { return m_oppositeTrim; }
bool CSlantingData::arc() const { return m_arc; }

void CSlantingData::getAABB(geometry::Vec3& origin, geometry::Vec3& size) const
{
    origin = m_bboxMin;
    size = m_bboxMax - m_bboxMin;
}

void CSlantingData::setAABB(const geometry::Vec3& origin, const geometry::Vec3& size)
{
    m_bboxMin = origin;
    m_bboxMax = origin + size;
}

namespace {

constexpr double kBoxGrid = 10000.0;

// The product is taken in single precision, as the render box is.
double onBoxGrid(float t)
{
    if (std::fabs(t) < 1.0f / static_cast<float>(kBoxGrid))
        return 0.0;
    return std::floor(static_cast<double>(t * static_cast<float>(kBoxGrid)) + 0.5) / kBoxGrid;
}

geometry::Vec3 modelCorner(const Ogre::Vector3& p)
{
    return {onBoxGrid(p.y), onBoxGrid(p.x), onBoxGrid(p.z)};
}

} // namespace

void CSlantingData::setSlantedBox(const Ogre::AxisAlignedBox& box)
{
    m_bboxMin = modelCorner(box.getMinimum());
    m_bboxMax = modelCorner(box.getMaximum());
}

ISlantingData* CSlantingData::clone(bool deep, bool keepIds) const
{
    auto* copy = new CSlantingData(*this);
    if (!keepIds)
        copy->setId(0);
    if (deep) {
        copy->m_collection.cloneCollection(m_collection, keepIds);
        copy->m_collection.forEach(SetParentDelegate{copy}, false);
    }
    return copy;
}

IEntity* CSlantingData::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}

void CSlantingData::traverse(ProjectTransferHelper* helper, bool flag)
{
    setId(0);
    TransferTraversal::children(m_collection, helper, flag);
}
