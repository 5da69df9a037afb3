#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/ItemIdentifier.h"

#include <QPixmap>
#include <QRectF>

#include <vector>

// A saved dimension drawing (a shop drawing): the dimension lines a user placed on one 3D
// view of one container, its owner.
class IDimensionDrawing : public CEntity, public IClonable<IDimensionDrawing>
{
public:
    virtual QPixmap getPreviewImage() const = 0;
    virtual void setPreviewImage(const QPixmap& image) = 0;
    virtual int getViewNumber() const = 0;
    virtual void setViewNumber(int number) = 0;
    virtual int getViewType() const = 0;
    virtual void setViewType(int type) = 0;
    // The owner's path of ids: model ids in memory, database ids in the database.
    virtual std::vector<int> getCommon() const = 0;
    virtual void setCommon(const std::vector<int>& ids) = 0;
    // The owner's item type.
    virtual int getChangeSource() const = 0;
    virtual void setChangeSource(int itemType) = 0;
    virtual QRectF getPrintRect() const = 0;
    virtual void setPrintRect(const QRectF& rect) = 0;
    virtual bool getWireframe() const = 0;
    virtual void setWireframe(bool wireframe) = 0;
    // A copy of the owner identifier, trimmed to its item count.
    virtual void setItemIdentifier(const ItemIdentifier& owner) = 0;
};
