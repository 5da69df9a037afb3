#pragma once

class ItemIdentifier;

// What assemblies, doors, drawers and hardware items need of their render objects, which live
// in the views' registry above the model. The views install one (ItemRenderSide::install);
// without it no item is shown.
class IItemRenderSide
{
public:
    virtual ~IItemRenderSide() = default;

    // Whether a render object is registered for the item.
    virtual bool isShown(const ItemIdentifier& item) const = 0;
    virtual bool isHidden(const ItemIdentifier& item) const = 0;
    virtual void setHidden(const ItemIdentifier& item, bool hidden) = 0;
    virtual bool isOriginVisible(const ItemIdentifier& item) const = 0;
    virtual void setOriginVisible(const ItemIdentifier& item, bool visible) = 0;
};
