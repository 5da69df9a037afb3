/*
 * Looks the render object up in the registry on each call and keeps no pointer to it, so objects
 * may come and go between calls. Without a registered object the queries answer false and the
 * setters do nothing.
 */
#include "MainView/ItemRegistryRenderSide.h"

#include "Scene/GraphicsHolder.h"

#include "Object.h"

// The registry is held by reference and must outlive this object.
ItemRegistryRenderSide::ItemRegistryRenderSide(GraphicsHolder& registry) : m_registry(registry) {}

render::Object* ItemRegistryRenderSide::object(const ItemIdentifier& item) const
{
    return m_registry.getItem<render::Object>(item);
}

bool ItemRegistryRenderSide::isShown(const ItemIdentifier& item) const
{
    return object(item) != nullptr;
}

// False also for an item that has no render object; isShown tells the two cases apart.
bool ItemRegistryRenderSide::isHidden(const ItemIdentifier& item) const
{
    const render::Object* shown = object(item);
    return shown && shown->isHidden();
}

void ItemRegistryRenderSide::setHidden(const ItemIdentifier& item, bool hidden)
{
    if (render::Object* shown = object(item))
        shown->setHidden(hidden);
}

bool ItemRegistryRenderSide::isOriginVisible(const ItemIdentifier& item) const
{
    const render::Object* shown = object(item);
    return shown && shown->originPointVisible();
}

void ItemRegistryRenderSide::setOriginVisible(const ItemIdentifier& item, bool visible)
{
    if (render::Object* shown = object(item))
        shown->setOriginPointVisible(visible);
}
