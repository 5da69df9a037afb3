#pragma once

#include "Model/IEntityCloner.h"

#include "Vec3.h"

#include <QPixmap>

// The placement and fraction state that assemblies, boards, hardware items and door or drawer
// bodies share: IPlacedEntity, which the kind's interface carries, and the fraction flags;
// cloneEntity is the kind's own clone. The kind's own copy constructor and assignment copy these
// fields through the setters.
template <class Interface>
class CPlacedEntity : public Interface, public IEntityCloner
{
public:
    geometry::Vec3 getPivotCoordinates() const override { return m_pivotCoordinates; }
    void setPivotCoordinates(const geometry::Vec3& pivot) override { m_pivotCoordinates = pivot; }
    geometry::Vec3 getHandleCoordinates() const override { return m_handleCoordinates; }
    void setHandleCoordinates(const geometry::Vec3& handle) override { m_handleCoordinates = handle; }
    int getDirection() const override { return m_direction; }
    void setDirection(int direction) override { m_direction = direction; }
    double getRotAngleZ() const override { return m_rotAngleZ; }
    void setRotAngleZ(double angle) override { m_rotAngleZ = angle; }
    double getRotAngleY() const override { return m_rotAngleY; }
    void setRotAngleY(double angle) override { m_rotAngleY = angle; }
    double getRotAngleX() const override { return m_rotAngleX; }
    void setRotAngleX(double angle) override { m_rotAngleX = angle; }
    bool isFractional() const { return m_fractional; }
    void setFractional(bool fractional) { m_fractional = fractional; }
    bool isFractionConverted() const { return m_fractionConverted; }
    void setFractionConverted(bool converted) { m_fractionConverted = converted; }
    QPixmap getPreviewImage() const override { return m_previewImage; }
    void setPreviewImage(const QPixmap& image) override { m_previewImage = image; }

    IEntity* cloneEntity(bool deep, bool keepIds) const override { return this->clone(deep, keepIds); }

private:
    geometry::Vec3 m_pivotCoordinates;
    geometry::Vec3 m_handleCoordinates;
    int m_direction = 1;
    double m_rotAngleZ = 0.0;
    double m_rotAngleY = 0.0;
    double m_rotAngleX = 0.0;
    bool m_fractional = false;
    bool m_fractionConverted = false;
    QPixmap m_previewImage;
};
