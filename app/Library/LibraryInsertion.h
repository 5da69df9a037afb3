#pragma once

#include "Model/ItemIdentifier.h"

#include <QString>
#include <QStringList>

#include <vector>

class GraphicsHolder;
class IEntity;
class IModel;
class IUserPrompt;

namespace render {
class Object;
}

// The one way a library object, or a new item of a dragged kind, goes into the current
// project: the library dialog's Add and the views' drops both come here. The kind is the drag
// text: "Assembly", "Door", "Drawer", "Hardware", or a text ending in "Board". Assemblies go
// into the project centred in its room (the user is taken to the project level first); other
// kinds go into a container chosen from candidate render objects. One undo step, which may
// grow the container; a refusal shows the controller's messages. GUI thread only.
class LibraryInsertion
{
public:
    // The registry maps candidates back to the model; prompt asks for the container.
    LibraryInsertion(GraphicsHolder& registry, IUserPrompt& prompt);

    // The render objects of the containers the current level offers, in model order.
    std::vector<render::Object*> levelCandidates(IModel& model) const;
    // The candidates that take the kind, with their names, in the given order.
    struct Containers
    {
        QStringList names;
        std::vector<ItemIdentifier> ids;
    };
    Containers containersFor(IModel& model, const std::vector<render::Object*>& candidates,
                             const QString& kind) const;

    // entity: the library object to copy (its coordinates are changed, nothing is saved), or
    // null for a new item sized to a third of its container. True when it was inserted.
    bool insert(const QString& kind, IEntity* entity, const std::vector<render::Object*>& candidates);

    // Whether a dimension drawing is open, which stops every insertion.
    static bool dimensionDrawingOpen(IModel& model);

private:
    bool insertAssembly(IModel& model, const std::string& name, IEntity* entity);
    bool insertIntoContainer(const QString& kind, const std::string& name, IEntity* entity,
                             const ItemIdentifier& container);
    bool run(class ICommand* insert);
    // The container picked by position in the list; an invalid identifier when none is.
    ItemIdentifier pick(const Containers& containers) const;

    GraphicsHolder& m_registry;
    IUserPrompt& m_prompt;
};
