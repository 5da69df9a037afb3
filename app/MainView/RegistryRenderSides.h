#pragma once

#include "Scene/BoardRegistryRenderSide.h"
#include "MainView/ItemRegistryRenderSide.h"

#include <memory>

// Installs the model's render-side seams over one registry for its lifetime and takes them
// out again when it ends. The board side may be one that knows more of the model (the
// scene's); by default it is the registry's own.
class RegistryRenderSides
{
public:
    explicit RegistryRenderSides(GraphicsHolder& registry);
    RegistryRenderSides(GraphicsHolder& registry, std::unique_ptr<BoardRegistryRenderSide> boards);
    ~RegistryRenderSides();
    RegistryRenderSides(const RegistryRenderSides&) = delete;
    RegistryRenderSides& operator=(const RegistryRenderSides&) = delete;

private:
    std::unique_ptr<BoardRegistryRenderSide> m_boards;
    ItemRegistryRenderSide m_items;
};
