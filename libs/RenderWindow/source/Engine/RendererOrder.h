#pragma once

#include <string>
#include <vector>

namespace render {

// The render systems a start tries, in order.
class RendererOrder
{
public:
    struct Candidate
    {
        int id;
        std::string plugin;
    };

    static constexpr int kRendererCount = 5;

    // The renderer ids 0..4 with the preferred one first; ids that name a plug-in already in
    // the list are left out, so each plug-in is tried once. preferredFound tells whether the
    // preferred id was one of the five.
    static std::vector<Candidate> candidates(int preferredId, bool& preferredFound);
    static std::string pluginOf(int id);
};

} // namespace render
