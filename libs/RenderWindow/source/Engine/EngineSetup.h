#pragma once

#include "Engine/LogManager.h"

#include <QString>

#include <memory>

namespace render {

class IRendererIdStore;

// What the engine's start takes from its caller. Empty folders mean the program's own:
// resources in ../share/plankvane beside the executable, plug-ins where Ogre put them.
struct EngineSetup
{
    enum class Rendering {
        RenderSystem, // chooses a render system and draws into windows
        None          // geometry only: meshes, entities and materials, no drawing
    };

    Rendering rendering = Rendering::RenderSystem;
    QString resourceFolder;
    QString pluginFolder;
    // Null: the user's modal message boxes.
    std::unique_ptr<LogManager> sink;
    // Null: GL3+ first and nothing recorded. Not owned; must outlive the start.
    IRendererIdStore* rendererIds = nullptr;
};

} // namespace render
