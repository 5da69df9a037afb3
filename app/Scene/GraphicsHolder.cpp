/*
 * Keeps three pairs of mirrored maps, for items, faces and holes, where one map is searched by
 * model identifier and the other from the render side. Inserting refuses a pair if either half is
 * known, and deleting removes both halves. Holes are tied to their board only through identifiers,
 * so clearing one board's holes needs that board still registered. A full clear drops holes and
 * faces before it destroys the items.
 */
#include "Scene/GraphicsHolder.h"

#include "commands/CController.h"

#include "Assembly.h"
#include "Engine/OgreEngine.h"
#include "Object.h"

#include <algorithm>
#include <limits>
#include <vector>

// isMain compares addresses with this instance, so other registries, such as a preview's, leave
// the project's board count alone.
GraphicsHolder GraphicsHolder::m_instance;

// The object is inspected through dynamic_cast and getType, so it must still be alive: callers
// count it before deleting it.
void GraphicsHolder::countBoard(const render::Object* object, int delta) const
{
    // A board's ghost takes the board's kind but is no board of the project.
    const auto* ghost = dynamic_cast<const render::Assembly*>(object);
    if (isMain() && object && object->getType() == render::OgreEngine::OT_BOARD && !(ghost && ghost->isContainerPreview()))
        CController::getController()->changeBoardCount(delta);
}

void GraphicsHolder::insertItem(const ItemIdentifier& id, render::Object* object)
{
    // Checked before counting, so a repeated insert cannot raise the board count twice. A null
    // object is stored under its identifier without a reverse entry, and still blocks a later
    // insert for that identifier.
    if (m_items.count(id) || (object && m_objects.count(object)))
        return;
    countBoard(object, 1);
    m_items.emplace(id, object);
    if (object)
        m_objects.emplace(object, id);
}

// An entry holding a null object is removed as well, yet the result is false because no object was
// unregistered.
bool GraphicsHolder::deleteItem(const ItemIdentifier& id)
{
    const auto found = m_items.find(id);
    if (found == m_items.end())
        return false;
    render::Object* object = found->second;
    m_items.erase(found);
    if (!object)
        return false;
    m_objects.erase(object);
    countBoard(object, -1);
    return true;
}

bool GraphicsHolder::getItem(const render::Object* object, ItemIdentifier& id) const
{
    const auto found = m_objects.find(object);
    if (found == m_objects.end())
        return false;
    id = found->second;
    return true;
}

int GraphicsHolder::getItemId(const ItemIdentifier& id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() || !found->second ? -1 : found->second->getId();
}

void GraphicsHolder::insertFace(const FaceIdentifier& face, render::Object* object, int faceIndex)
{
    // The face type is part of the key, so edge 0 and surface 0 of one object are different faces.
    // A face already registered keeps its old index until it is deleted.
    const FaceKey key{object, faceIndex, face.faceType};
    if (m_faces.count(face) || m_faceKeys.count(key))
        return;
    m_faces.emplace(face, std::make_pair(object, faceIndex));
    m_faceKeys.emplace(key, face);
}

bool GraphicsHolder::getFace(const render::Object* object, int faceIndex, int faceType, FaceIdentifier& face) const
{
    const auto found = m_faceKeys.find(FaceKey{object, faceIndex, faceType});
    if (found == m_faceKeys.end())
        return false;
    face = found->second;
    return true;
}

bool GraphicsHolder::getFaceIndex(const FaceIdentifier& face, int& index) const
{
    const auto found = m_faces.find(face);
    if (found == m_faces.end())
        return false;
    index = found->second.second;
    return true;
}

void GraphicsHolder::deleteFaces(const render::Object* object, int faceType)
{
    // The keys are ordered by object first: only this object's faces are visited, however many
    // boards the views hold.
    auto key = m_faceKeys.lower_bound(FaceKey{object, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()});
    while (key != m_faceKeys.end() && std::get<0>(key->first) == object) {
        if (std::get<2>(key->first) != faceType) {
            ++key;
            continue;
        }
        // The face identifier lives in the key entry, so it is used here before that entry is
        // erased; erase then returns the next valid position.
        m_faces.erase(key->second);
        key = m_faceKeys.erase(key);
    }
}

void GraphicsHolder::insertAttribute(const AttributeIdentifier& attribute, render::Hole* hole)
{
    if (m_attributes.count(attribute) || m_holes.count(hole))
        return;
    m_attributes.emplace(attribute, hole);
    m_holes.emplace(hole, attribute);
}

render::Hole* GraphicsHolder::getAttribute(const AttributeIdentifier& attribute) const
{
    const auto found = m_attributes.find(attribute);
    return found == m_attributes.end() ? nullptr : found->second;
}

bool GraphicsHolder::getAttribute(const render::Hole* hole, AttributeIdentifier& attribute) const
{
    const auto found = m_holes.find(hole);
    if (found == m_holes.end())
        return false;
    attribute = found->second;
    return true;
}

render::Hole* GraphicsHolder::deleteAttribute(const AttributeIdentifier& attribute)
{
    const auto found = m_attributes.find(attribute);
    if (found == m_attributes.end())
        return nullptr;
    render::Hole* hole = found->second;
    m_holes.erase(hole);
    m_attributes.erase(found);
    return hole;
}

void GraphicsHolder::clear_attributes(const render::Object* object)
{
    if (!object) {
        m_attributes.clear();
        m_holes.clear();
        return;
    }
    // Collected first, because deleteAttribute erases from the map that the loop is walking.
    std::vector<AttributeIdentifier> gone;
    for (const auto& entry : m_attributes) {
        // The owner is found through m_items, so call this before deleteItem for the same object;
        // afterwards no hole would match.
        const auto owner = m_items.find(ItemIdentifier(entry.first));
        if (owner != m_items.end() && owner->second == object)
            gone.push_back(entry.first);
    }
    for (const AttributeIdentifier& attribute : gone)
        deleteAttribute(attribute);
}

void GraphicsHolder::clear_faces(const render::Object* object)
{
    if (!object) {
        m_faces.clear();
        m_faceKeys.clear();
        return;
    }
    deleteFaces(object, eEdge);
    deleteFaces(object, eSurface);
}

void GraphicsHolder::clear_items()
{
    std::vector<ItemIdentifier> doomed;
    for (const auto& entry : m_items) {
        if (entry.second && entry.second->getType() != render::OgreEngine::OT_PROJECT)
            doomed.push_back(entry.first);
    }
    // Deepest first, so that every object goes before the containers that hold it.
    std::sort(doomed.rbegin(), doomed.rend());
    for (const ItemIdentifier& id : doomed) {
        render::Object* object = m_items[id];
        countBoard(object, -1);
        delete object;
    }
    // The maps are emptied only after the loop. The render project's entry goes too, but the
    // object itself survives and remains its holder's responsibility.
    m_items.clear();
    m_objects.clear();
}

void GraphicsHolder::clear()
{
    clear_attributes(nullptr);
    clear_faces(nullptr);
    clear_items();
}
