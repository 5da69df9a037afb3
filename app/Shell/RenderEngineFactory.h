#pragma once

#include <memory>

class IRenderEngine;

// The program's 3D engine for start-up; null while no engine is built into the program, in
// which case start-up goes on without views.
std::unique_ptr<IRenderEngine> createRenderEngine();
