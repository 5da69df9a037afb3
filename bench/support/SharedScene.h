#pragma once

#include <functional>
#include <memory>

// Runs after the last benchmark of the shared Qt main, while the application object still
// stands; defined there.
void atBenchmarksEnd(std::function<void()> ending);

// The scene the benchmarks of one program share: made on first use, and ended after the last
// benchmark, before the application object goes, as its engine and window objects need it.
template <class Scene>
Scene& sharedScene()
{
    static std::unique_ptr<Scene> scene;
    if (!scene) {
        scene = std::make_unique<Scene>();
        atBenchmarksEnd([] { scene.reset(); });
    }
    return *scene;
}
