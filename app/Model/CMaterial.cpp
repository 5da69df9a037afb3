/*
 * Holds a material's measures, scales and costs, and takes its pictures and path from an owned
 * texture image. Copying runs through the assignment operator, and clone adds the choice of
 * keeping the id. Without a texture image the picture getters return a null QImage.
 */
#include "Model/CMaterial.h"

#include <QDir>

namespace {

// The test is exact, so 0.001 or a negative scale is kept as given.
double storedScale(double scale)
{
    return scale == 0.0 ? 15.0 : scale;
}

} // namespace

// The members start from their in-class defaults before the assignment runs, which is why fields
// it leaves out hold defaults in a new copy.
CMaterial::CMaterial(const CMaterial& other) : IMaterial(), IEntityCloner()
{
    *this = other;
}

// Assigning to an existing material leaves that material's own cost and units in place.
CMaterial& CMaterial::operator=(const CMaterial& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setThumbnail(other.getThumbnail());
    setPath(other.getPath());
    setName(other.getName());
    setRecommendedScale(other.getRecommendedScale());
    setScaleX(other.getScaleX());
    setScaleY(other.getScaleY());
    setTextureType(other.getTextureType());
    setOpacity(other.getOpacity());
    setGrainDirection(other.grainDirection());
    setLength(other.length());
    setWidth(other.width());
    setThickness(other.thickness());
    setTextureImage(other.textureImage());
    // other.imageId() gives the id in effect, so the copy stores the image's id even where the
    // source held a different number.
    setImageId(other.imageId());
    return *this;
}

// The id of a held image wins over the stored number: with 7 stored and an image of id 12 the
// result is 12.
int CMaterial::imageId() const { return m_textureImage ? m_textureImage->getId() : m_imageId; }

void CMaterial::setImageId(int id) { m_imageId = id; }

CMaterial::~CMaterial() = default;

std::string CMaterial::getName() const { return m_name; }
void CMaterial::setName(const std::string& name) { m_name = name; }
eTable CMaterial::getTable() const { return eMaterialTable; }

QImage CMaterial::getThumbnail() const
{
    return m_textureImage ? m_textureImage->thumbnail() : QImage();
}

void CMaterial::setThumbnail(const QImage&) {}

QImage CMaterial::texture() const
{
    return getFullImage();
}

void CMaterial::setTexture(const QImage&) {}

void CMaterial::setTextureImage(const ITextureImage* image)
{
    // The clone is made before reset frees the old image, so passing this material's own
    // textureImage() works. Null removes the image, and pointers handed out earlier become
    // invalid.
    m_textureImage.reset(image ? image->clone() : nullptr);
}

ITextureImage* CMaterial::textureImage() const { return m_textureImage.get(); }

std::string CMaterial::getPath() const
{
    return m_textureImage ? m_textureImage->path().toStdString() : std::string();
}

void CMaterial::setPath(const std::string& path)
{
    m_pathText = QDir::toNativeSeparators(QString::fromStdString(path)).toStdString();
}

double CMaterial::getRecommendedScale() const { return m_recommendedScale; }
void CMaterial::setRecommendedScale(double scale) { m_recommendedScale = scale; }
double CMaterial::getOpacity() const { return m_opacity; }
void CMaterial::setOpacity(double opacity) { m_opacity = opacity; }
int CMaterial::getTextureType() const { return m_textureType; }
void CMaterial::setTextureType(int type) { m_textureType = type; }
double CMaterial::getScaleX() const { return m_scaleX; }
void CMaterial::setScaleX(double scale) { m_scaleX = storedScale(scale); }
double CMaterial::getScaleY() const { return m_scaleY; }
void CMaterial::setScaleY(double scale) { m_scaleY = storedScale(scale); }
double CMaterial::thickness() const { return m_thickness; }
void CMaterial::setThickness(double thickness) { m_thickness = thickness; }
double CMaterial::width() const { return m_width; }
void CMaterial::setWidth(double width) { m_width = width; }
double CMaterial::length() const { return m_length; }
void CMaterial::setLength(double length) { m_length = length; }

QImage CMaterial::getFullImage() const
{
    return m_textureImage ? m_textureImage->image(false) : QImage();
}

int CMaterial::grainDirection() const { return m_grainDirection; }
void CMaterial::setGrainDirection(int direction) { m_grainDirection = direction; }
double CMaterial::costPerUnit() const { return m_costPerUnit; }
void CMaterial::setCostPerUnit(double cost) { m_costPerUnit = cost; }
int CMaterial::units() const { return m_units; }
void CMaterial::setUnits(int units) { m_units = units; }

IMaterial* CMaterial::clone(bool, bool keepIds) const
{
    auto* copy = new CMaterial(*this);
    // The assignment copied the source id, so it has to be cleared here for a new entity. The
    // caller owns the returned copy.
    if (!keepIds)
        copy->setId(0);
    return copy;
}

IEntity* CMaterial::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}
