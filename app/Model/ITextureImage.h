#pragma once

#include "Model/CEntity.h"

#include <QImage>
#include <QString>

// The picture of a material: a picture file or a plain colour.
class ITextureImage : public CEntity
{
public:
    virtual QString path() const = 0;
    virtual QString hash() const = 0;
    virtual bool isColor() const = 0;
    virtual bool isStockTexture() const = 0;
    virtual QImage thumbnail() const = 0;
    // Without loaded, a null picture is first loaded from its file.
    virtual QImage image(bool loaded) = 0;
    virtual ITextureImage* clone() const = 0;
};
