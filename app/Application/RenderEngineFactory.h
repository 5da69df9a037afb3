#pragma once

#include <memory>

class IRenderEngine;

// The program's 3D engine for start-up. A start-up given none goes on without views.
std::unique_ptr<IRenderEngine> createRenderEngine();
