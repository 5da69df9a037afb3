#pragma once

#include "Model/CNonslantedControlPointMixinCollection.h"
#include "Model/IEntityTraversal.h"
#include "Model/IEntityCloner.h"
#include "Model/ISlantingData.h"

#include <OgreAxisAlignedBox.h>

// The slant of a board: side and flags packed in one integer, the two offsets, the sizes
// recorded when the slant was made, the slanted box and the pre-slant outline points.
class CSlantingData : public ISlantingData,
                      public IEntityTraversal,
                      public IEntityCloner,
                      public CNonslantedControlPointMixinCollection
{
public:
    using IClonable<ISlantingData>::clone;

    CSlantingData();
    // Copies id, sizes, packed side, offsets and box; not the pre-slant points.
    CSlantingData(const CSlantingData& other);
    CSlantingData& operator=(const CSlantingData& other);

    void setId(int id) override;
    int getId() const override;
    eTable getTable() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;

    double getHeight() const override;
    void setHeight(double height) override;
    double getWidth() const override;
    void setWidth(double width) override;
    double getDepth() const override;
    void setDepth(double depth) override;
    // Bits 0-7 side (only 0 and 1 read back), 8 edges not trimmed, 9 opposite trim, 10 arc.
    int getIndexSide() const override;
    void setIndexSide(int packed) override;
    double getVerticalOffset() const override;
    void setVerticalOffset(double offset) override;
    double getHorizontalOffset() const override;
    void setHorizontalOffset(double offset) override;
    geometry::Vec3 getBBoxMin() const override;
    void setBBoxMin(const geometry::Vec3& min) override;
    geometry::Vec3 getBBoxMax() const override;
    void setBBoxMax(const geometry::Vec3& max) override;

    int sideIndex() const;
    bool edgesNotTrimmed() const;
    bool oppositeTrim() const;
    bool arc() const;

    // The box as (origin, size).
    void getAABB(geometry::Vec3& origin, geometry::Vec3& size) const;
    void setAABB(const geometry::Vec3& origin, const geometry::Vec3& size);
    // The box of a slanted render board (its getBoundingBox(true)), whose x, y and z run along
    // model axes 1, 0 and 2, kept on the 1/10000 grid (within 1/10000 of 0 is 0).
    void setSlantedBox(const Ogre::AxisAlignedBox& box);

    ISlantingData* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    int m_databaseId = 0;
    double m_height = 0.0;
    double m_width = 0.0;
    double m_depth = 0.0;
    int m_side = 0;
    bool m_edgesNotTrimmed = false;
    bool m_oppositeTrim = false;
    bool m_arc = false;
    double m_verticalOffset = 0.0;
    double m_horizontalOffset = 0.0;
    geometry::Vec3 m_bboxMin;
    geometry::Vec3 m_bboxMax;
};
