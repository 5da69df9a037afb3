#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/ITextureImage.h"
#include "Utils/EditLimits.h"

#include <QImage>

#include <string>

class IMaterial : public CEntity, public IClonable<IMaterial>
{
public:
    // The largest width or length of a sheet, a material's own size or a stock size, in its
    // units: the cutting engine's scaled lengths stay within its integers up to it. The size
    // fields refuse more, the optimizer and the exchange check take no more.
    static constexpr double kLargestSheetLength = EditLimits::kLargestStockValue;

    virtual QImage getThumbnail() const = 0;
    virtual void setThumbnail(const QImage& thumbnail) = 0;
    virtual QImage texture() const = 0;
    virtual void setTexture(const QImage& texture) = 0;
    virtual void setTextureImage(const ITextureImage* image) = 0;
    virtual ITextureImage* textureImage() const = 0;
    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    virtual double getRecommendedScale() const = 0;
    virtual void setRecommendedScale(double scale) = 0;
    virtual double getOpacity() const = 0;
    virtual void setOpacity(double opacity) = 0;
    virtual int getTextureType() const = 0;
    virtual void setTextureType(int type) = 0;
    virtual double getScaleX() const = 0;
    virtual void setScaleX(double scale) = 0;
    virtual double getScaleY() const = 0;
    virtual void setScaleY(double scale) = 0;
    virtual double thickness() const = 0;
    virtual void setThickness(double thickness) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double width) = 0;
    virtual double length() const = 0;
    virtual void setLength(double length) = 0;
    virtual QImage getFullImage() const = 0;
    virtual int grainDirection() const = 0;
    virtual void setGrainDirection(int direction) = 0;
    virtual double costPerUnit() const = 0;
    virtual void setCostPerUnit(double cost) = 0;
    virtual int units() const = 0;
    virtual void setUnits(int units) = 0;
    // The database id of the texture image row: that of the attached texture image, else the
    // one read with the material, so that a material saved again keeps its picture.
    virtual int imageId() const = 0;
    virtual void setImageId(int id) = 0;
};
