#pragma once

#include "Engine/OgreEngine.h"

#include <array>
#include <cstdint>
#include <limits>

namespace render {

class Object;

// A walk over every board below a target that sets one look on or off on all of them (the
// wireframe, the hole contours), run around each frame of a view. Views share the boards, so
// each frame sets the look again. But the engine counts every change to what objects show:
// while the count stands where it was after this walk last set the look so, the boards show it
// already, and the walk is left out.
class LookWalk
{
public:
    template <class Walk>
    void run(Object* target, bool on, Walk walk)
    {
        OgreEngine* engine = OgreEngine::instance();
        if (target != mTarget) {
            mTarget = target;
            mShownAt.fill(kNever);
        }
        if (engine && mShownAt[on] == engine->looksChanged())
            return;
        walk(on);
        mShownAt[on] = engine ? engine->looksChanged() : kNever;
    }

private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    Object* mTarget = nullptr;
    // The count of changes when the walk last set the look off, and on.
    std::array<std::uint64_t, 2> mShownAt{kNever, kNever};
};

} // namespace render
