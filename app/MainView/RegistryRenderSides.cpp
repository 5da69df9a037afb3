/*
 * Registers two registry-backed render sides with the model through static setters.
 */
#include "MainView/RegistryRenderSides.h"

#include "Model/CBoard.h"
#include "Model/ItemRenderSide.h"

RegistryRenderSides::RegistryRenderSides(GraphicsHolder& registry)
    : RegistryRenderSides(registry, std::make_unique<BoardRegistryRenderSide>(registry))
{
}

RegistryRenderSides::RegistryRenderSides(GraphicsHolder& registry, std::unique_ptr<BoardRegistryRenderSide> boards)
    : m_boards(std::move(boards)), m_items(registry)
{
    CBoard::setRenderSide(m_boards.get());
    ItemRenderSide::install(&m_items);
}

// The body runs before the members are destroyed, so the raw pointers installed are withdrawn
// while their targets still exist.
RegistryRenderSides::~RegistryRenderSides()
{
    CBoard::setRenderSide(nullptr);
    ItemRenderSide::install(nullptr);
}
