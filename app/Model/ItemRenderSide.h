#pragma once

#include "Model/IItemRenderSide.h"

class IEntity;

// The hidden state and origin point of an item's render object, found by the item's
// identifier. Without a render object the setters do nothing and the queries answer false.
class ItemRenderSide
{
public:
    static void install(IItemRenderSide* renderSide);

    static bool isShown(const IEntity& item);
    static bool isHidden(const IEntity& item);
    static void setHidden(const IEntity& item, bool hidden);
    static bool isOriginVisible(const IEntity& item);
    // False when the item has no render object (nothing was changed).
    static bool setOriginVisible(const IEntity& item, bool visible);

private:
    static IItemRenderSide* s_renderSide;
};
