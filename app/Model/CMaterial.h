#pragma once

#include "Model/IEntityCloner.h"
#include "Model/IMaterial.h"

#include <memory>

// A board or edging material, kept outside any project and referred to by database id.
// Copies leave out the cost and units (a copy has cost 0 and imperial units).
class CMaterial : public IMaterial, public IEntityCloner
{
public:
    using IClonable<IMaterial>::clone;

    CMaterial() = default;
    CMaterial(const CMaterial& other);
    CMaterial& operator=(const CMaterial& other);
    ~CMaterial() override;

    std::string getName() const override;
    void setName(const std::string& name) override;
    eTable getTable() const override;

    // The pictures belong to the texture image; these setters do nothing.
    QImage getThumbnail() const override;
    void setThumbnail(const QImage& thumbnail) override;
    QImage texture() const override;
    void setTexture(const QImage& texture) override;
    // Keeps a clone of the given image.
    void setTextureImage(const ITextureImage* image) override;
    ITextureImage* textureImage() const override;
    std::string getPath() const override;
    void setPath(const std::string& path) override;
    double getRecommendedScale() const override;
    void setRecommendedScale(double scale) override;
    double getOpacity() const override;
    void setOpacity(double opacity) override;
    int getTextureType() const override;
    void setTextureType(int type) override;
    double getScaleX() const override;
    // A scale of exactly 0 is stored as 15.
    void setScaleX(double scale) override;
    double getScaleY() const override;
    void setScaleY(double scale) override;
    double thickness() const override;
    void setThickness(double thickness) override;
    double width() const override;
    void setWidth(double width) override;
    double length() const override;
    void setLength(double length) override;
    QImage getFullImage() const override;
    int grainDirection() const override;
    void setGrainDirection(int direction) override;
    double costPerUnit() const override;
    void setCostPerUnit(double cost) override;
    int units() const override;
    void setUnits(int units) override;
    int imageId() const override;
    void setImageId(int id) override;

    IMaterial* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_name;
    std::string m_pathText;
    double m_recommendedScale = 1.0;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_opacity = 0.0;
    double m_costPerUnit = 0.0;
    int m_units = 1;
    int m_textureType = 0;
    int m_grainDirection = 0;
    double m_length = 0.0;
    double m_width = 0.0;
    double m_thickness = 0.0;
    std::unique_ptr<ITextureImage> m_textureImage;
    int m_imageId = 0;
};
