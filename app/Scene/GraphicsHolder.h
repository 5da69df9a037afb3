#pragma once

#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"
#include "Model/ItemIdentifier.h"

#include <map>
#include <tuple>

namespace render {
class Hole;
class Object;
} // namespace render

// The two-way index between model identifiers and the render side: items to render objects,
// board faces to a render object and face index, holes to render holes. Every pair is
// registered in both directions or not at all. The registry owns no render object, except
// that clear_items destroys what it unregisters. Only the main registry keeps the
// controller's board count in step with the render boards it holds. GUI thread only.
class GraphicsHolder
{
public:
    // The registry of the main 3D views.
    static GraphicsHolder m_instance;

    // Nothing is registered when the identifier or the object is known already.
    void insertItem(const ItemIdentifier& id, render::Object* object);
    // True only when the identifier was registered with an object; the object stays alive.
    bool deleteItem(const ItemIdentifier& id);
    // The registered object when it is of that render kind, else null.
    template <class T>
    T* getItem(const ItemIdentifier& id) const
    {
        const auto found = m_items.find(id);
        return found == m_items.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    // The identifier of a registered object; false and id untouched otherwise.
    bool getItem(const render::Object* object, ItemIdentifier& id) const;
    // The engine-wide id of the registered object; -1 when there is none.
    int getItemId(const ItemIdentifier& id) const;

    void insertFace(const FaceIdentifier& face, render::Object* object, int faceIndex);
    // The face of a render object by its index and face type (eEdge or eSurface).
    bool getFace(const render::Object* object, int faceIndex, int faceType, FaceIdentifier& face) const;
    // The face index a face was registered with; false and index untouched when it was not.
    bool getFaceIndex(const FaceIdentifier& face, int& index) const;
    void deleteFaces(const render::Object* object, int faceType);

    void insertAttribute(const AttributeIdentifier& attribute, render::Hole* hole);
    render::Hole* getAttribute(const AttributeIdentifier& attribute) const;
    bool getAttribute(const render::Hole* hole, AttributeIdentifier& attribute) const;
    // Unregisters the attribute and hands its hole back (not destroyed); null when unknown.
    render::Hole* deleteAttribute(const AttributeIdentifier& attribute);

    // With an object: the holes of the board registered with it; with null: every hole.
    void clear_attributes(const render::Object* object);
    // With an object: its edges and surfaces; with null: every face.
    void clear_faces(const render::Object* object);
    // Destroys every registered object but the render project, deepest items first, and
    // forgets them all.
    void clear_items();
    void clear();

private:
    using FaceKey = std::tuple<const render::Object*, int, int>;

    bool isMain() const { return this == &m_instance; }
    void countBoard(const render::Object* object, int delta) const;

    std::map<ItemIdentifier, render::Object*> m_items;
    std::map<FaceIdentifier, std::pair<render::Object*, int>> m_faces;
    std::map<AttributeIdentifier, render::Hole*> m_attributes;
    std::map<const render::Object*, ItemIdentifier> m_objects;
    std::map<FaceKey, FaceIdentifier> m_faceKeys;
    std::map<const render::Hole*, AttributeIdentifier> m_holes;
};
