#pragma once

#include "MainView/BoardRegistryRenderSide.h"
#include "MainView/ItemRegistryRenderSide.h"

// Installs the model's render-side seams over one registry for its lifetime and takes them
// out again when it ends.
class RegistryRenderSides
{
public:
    explicit RegistryRenderSides(GraphicsHolder& registry);
    ~RegistryRenderSides();
    RegistryRenderSides(const RegistryRenderSides&) = delete;
    RegistryRenderSides& operator=(const RegistryRenderSides&) = delete;

private:
    BoardRegistryRenderSide m_boards;
    ItemRegistryRenderSide m_items;
};
