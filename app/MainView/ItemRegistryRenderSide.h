#pragma once

#include "Model/IItemRenderSide.h"

class GraphicsHolder;

namespace render {
class Object;
}

// The seam for assemblies, doors, drawers and hardware items: their hidden state and origin
// point live on the render objects registered for their identifiers.
class ItemRegistryRenderSide : public IItemRenderSide
{
public:
    explicit ItemRegistryRenderSide(GraphicsHolder& registry);

    bool isShown(const ItemIdentifier& item) const override;
    bool isHidden(const ItemIdentifier& item) const override;
    void setHidden(const ItemIdentifier& item, bool hidden) override;
    bool isOriginVisible(const ItemIdentifier& item) const override;
    void setOriginVisible(const ItemIdentifier& item, bool visible) override;

private:
    render::Object* object(const ItemIdentifier& item) const;

    GraphicsHolder& m_registry;
};
