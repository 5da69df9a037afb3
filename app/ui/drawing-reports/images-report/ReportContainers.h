#pragma once

#include <QString>

#include <functional>
#include <vector>

class IEntity;
namespace render {
class Object;
}

// The containers a drawing report offers, each with the render object its pictures show.
namespace ReportContainers {

struct Entry
{
    IEntity* entity;
    render::Object* object;
    QString text;
};

// The current project, then every assembly, board, hardware, door and drawer below it, in walk
// order, that keep accepts and that has a render object: the project's is the one the main
// layout shows, any other entity's the one registered under its identifier. Empty without a
// project.
std::vector<Entry> list(const std::function<bool(IEntity&)>& keep);
// Whether the entity holds dimension drawings and has at least one.
bool holdsDrawings(IEntity& entity);

} // namespace ReportContainers
