/*
 * Sends each board refresh to ViewRoutines with the registry given at construction, which must
 * outlive this object.
 */
#include "Scene/SceneBoardRenderSide.h"

#include "Scene/ViewRoutines.h"

SceneBoardRenderSide::SceneBoardRenderSide(GraphicsHolder& registry)
    : BoardRegistryRenderSide(registry), m_registry(registry)
{
}

void SceneBoardRenderSide::updateViewBoard(const CBoard& board, QStringList& problems)
{
    ViewRoutines::refreshViewBoard(board, problems, m_registry);
}
