/*
 * Turns a preferred renderer id into the plug-ins to try. pluginOf() gives GL for id 1 and GL3+
 * for any other, so the five ids come down to two candidates.
 */
#include "Engine/RendererOrder.h"

#include <QDebug>

#include <algorithm>

namespace render {

namespace {

constexpr int kGL3PlusId = 0;
constexpr int kGLId = 1;

bool hasPlugin(const std::vector<RendererOrder::Candidate>& list, const std::string& plugin)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const RendererOrder::Candidate& c) { return c.plugin == plugin; });
}

} // namespace

std::string RendererOrder::pluginOf(int id)
{
    if (id == kGLId)
        return "RenderSystem_GL";
    if (id != kGL3PlusId)
        qDebug() << "Unsupported renderer, using default GL3+ Render System";
    return "RenderSystem_GL3Plus";
}

std::vector<RendererOrder::Candidate> RendererOrder::candidates(int preferredId, bool& preferredFound)
{
    std::vector<int> ids;
    for (int id = 0; id < kRendererCount; ++id)
        ids.push_back(id);
    const auto preferred = std::find(ids.begin(), ids.end(), preferredId);
    preferredFound = preferred != ids.end();
    // Moves the preferred id to the front and keeps the order of the rest: 3 gives 3, 0, 1, 2, 4,
    // and so the candidates 3 (GL3+) and 1 (GL).
    if (preferredFound)
        std::rotate(ids.begin(), preferred, preferred + 1);

    std::vector<Candidate> list;
    for (int id : ids) {
        const std::string plugin = pluginOf(id);
        if (!hasPlugin(list, plugin))
            list.push_back({id, plugin});
    }
    return list;
}

} // namespace render
