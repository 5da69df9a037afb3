/*
 * Static calls about one item are turned into calls on the installed render side. Each first
 * builds the item's identifier and checks that a render object is registered under it, and only
 * then asks or changes anything.
 */
#include "Model/ItemRenderSide.h"

#include "Model/EntityGraphOperations.h"

IItemRenderSide* ItemRenderSide::s_renderSide = nullptr;

namespace {

// The item's identifier when it has a render object.
bool registered(IItemRenderSide* renderSide, const IEntity& item, ItemIdentifier& identifier)
{
    // The order matters: the identifier is filled before isShown reads it. True also guarantees a
    // non-null renderSide, which is why the callers use s_renderSide without a further test.
    return renderSide && EntityGraphOperations::buildIdentifier(item, identifier) && renderSide->isShown(identifier);
}

} // namespace

void ItemRenderSide::install(IItemRenderSide* renderSide)
{
    s_renderSide = renderSide;
}

bool ItemRenderSide::isShown(const IEntity& item)
{
    ItemIdentifier identifier;
    return registered(s_renderSide, item, identifier);
}

bool ItemRenderSide::isHidden(const IEntity& item)
{
    ItemIdentifier identifier;
    // False covers both a visible item and one without a render object; isShown tells them apart.
    return registered(s_renderSide, item, identifier) && s_renderSide->isHidden(identifier);
}

void ItemRenderSide::setHidden(const IEntity& item, bool hidden)
{
    ItemIdentifier identifier;
    if (registered(s_renderSide, item, identifier))
        s_renderSide->setHidden(identifier, hidden);
}

bool ItemRenderSide::isOriginVisible(const IEntity& item)
{
    ItemIdentifier identifier;
    return registered(s_renderSide, item, identifier) && s_renderSide->isOriginVisible(identifier);
}

bool ItemRenderSide::setOriginVisible(const IEntity& item, bool visible)
{
    ItemIdentifier identifier;
    if (!registered(s_renderSide, item, identifier))
        return false;
    s_renderSide->setOriginVisible(identifier, visible);
    return true;
}
