#include "MainView/RegistryRenderSides.h"

#include "Model/CBoard.h"
#include "Model/ItemRenderSide.h"

RegistryRenderSides::RegistryRenderSides(GraphicsHolder& registry) : m_boards(registry), m_items(registry)
{
    CBoard::setRenderSide(&m_boards);
    ItemRenderSide::install(&m_items);
}

RegistryRenderSides::~RegistryRenderSides()
{
    CBoard::setRenderSide(nullptr);
    ItemRenderSide::install(nullptr);
}
