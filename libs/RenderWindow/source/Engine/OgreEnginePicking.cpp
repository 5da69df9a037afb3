// Ray picking: box hits from the shared ray query, refined by exact triangle tests in world space.
#include "Engine/OgreEngine.h"

#include "Board.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace render {

namespace {

constexpr const char* kIndexOutOfRange = "OgreEngine::intersectSceneRay(): mesh vertex index is out of range.";

// The entity of a query result, or null for any other kind of movable.
Ogre::Entity* resultEntity(const Ogre::RaySceneQueryResultEntry& result)
{
    // The type name is compared before the cast because static_cast does no check of its own; a
    // light or a particle system in the results would otherwise be read as an entity.
    if (!result.movable || result.movable->getMovableType() != "Entity")
        return nullptr;
    return static_cast<Ogre::Entity*>(result.movable);
}

// The render object bound to an entity; null when it carries something else.
Object* boundObject(const Ogre::Entity& entity)
{
    // The stored type must be exactly Object*. A pointer stored under a derived type counts as
    // something else and gives null, and the test also keeps any_cast from failing on a foreign
    // value.
    const Ogre::Any& owner = entity.getUserObjectBindings().getUserAny();
    if (!owner.has_value() || owner.type() != typeid(Object*))
        return nullptr;
    return Ogre::any_cast<Object*>(owner);
}

// The cabinet wizard's preview shows its objects in the main scene as a component group; no
// query of the main views may land on them.
bool inComponentGroup(const Ogre::Entity& entity)
{
    // An entity without a bound object is not treated as part of a group, so callers that need an
    // object still have to test boundObject() themselves.
    const Object* object = boundObject(entity);
    return object && object->isPartOfAnyComponentGroup();
}

// The nearest triangle of a flattened mesh: its distance, the number of its last vertex and
// where that number stands in the index list.
struct TriangleHit
{
    // The other members mean something only once this is true.
    bool found = false;
    Ogre::Real distance = 0;
    unsigned long vertex = 0;
    unsigned long position = 0;
};

// Tests each triple of indices and keeps the nearest hit that also beats the caller's best so far.
// With haveHit false, closest is ignored and the first hit is taken whatever its distance. With
// haveHit true and closest 5, triangles at 7, 4 and 6 leave the one at 4; if all lay at 5 or
// beyond, found would stay false. On equal distances the earlier triangle wins.
TriangleHit nearestTriangle(const Ogre::Ray& ray, const std::vector<Ogre::Vector3>& vertices,
                            const std::vector<unsigned long>& indices, bool haveHit, Ogre::Real closest,
                            OgreEngine& engine)
{
    TriangleHit hit;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const unsigned long a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // A triangle that names a missing vertex is logged and skipped, which keeps the reads
        // below inside the vector while the rest of the mesh can still be hit.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
            engine.logWarningMessage(kIndexOutOfRange);
            continue;
        }
        // The two true flags accept hits on both the front and the back of a triangle, so winding
        // order does not matter to picking.
        const std::pair<bool, Ogre::Real> test =
            Ogre::Math::intersects(ray, vertices[a], vertices[b], vertices[c], true, true);
        if (!test.first)
            continue;
        const Ogre::Real best = hit.found ? hit.distance : closest;
        if ((!haveHit && !hit.found) || test.second < best) {
            // For the triangle starting at i = 6 the recorded position is 8, its last slot in the
            // index list. getSubMeshFromIndices() later needs this position, while
            // subEntityOfVertex() needs the vertex number c.
            hit = {true, test.second, c, static_cast<unsigned long>(i + 2)};
        }
    }
    return hit;
}

// The sub-entity that holds a vertex number of the flattened mesh.
Ogre::SubEntity* subEntityOfVertex(const Ogre::Entity& entity, unsigned long vertex)
{
    // Signed on purpose: the search ends when the count drops below zero, which an unsigned value
    // never does. With sub-meshes of 24 and 12 vertices of their own, vertex 30 leaves 6 after the
    // first and -6 after the second, so the second sub-entity is returned.
    long remaining = static_cast<long>(vertex);
    for (std::size_t i = 0; i < entity.getNumSubEntities(); ++i) {
        Ogre::SubEntity* sub = entity.getSubEntity(i);
        const Ogre::SubMesh* subMesh = sub->getSubMesh();
        if (subMesh->useSharedVertices || !subMesh->vertexData)
            return sub;
        remaining -= static_cast<long>(subMesh->vertexData->vertexCount);
        if (remaining < 0)
            return sub;
    }
    return nullptr;
}

// Copies one sub-mesh's indices into the flattened list from slot at onwards, adding offset to
// turn sub-mesh numbering into flattened numbering: with offset 24, index 3 becomes 27. The list
// must already be large enough, as nothing is appended.
void storeIndices(const Ogre::IndexData& data, unsigned long offset, std::vector<unsigned long>& indices,
                  std::size_t& at)
{
    // Only whole triangles are copied, so 8 indices give 6.
    const std::size_t count = data.indexCount - data.indexCount % 3;
    if (count == 0 || !data.indexBuffer)
        return;
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data.indexBuffer;
    const bool wide = buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    // The lock covers the whole buffer, which may hold more than this sub-mesh's indices, so
    // reading begins at indexStart.
    const std::size_t start = data.indexStart;
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned long value = wide ? reinterpret_cast<const std::uint32_t*>(bytes)[start + k]
                                         : reinterpret_cast<const std::uint16_t*>(bytes)[start + k];
        indices[at++] = value + offset;
    }
    buffer->unlock();
}

// Writes world-space positions into slots offset to offset + vertexCount - 1, which the caller
// must have allocated. Without a position element the slots keep what the caller put there.
void storeVertices(const Ogre::VertexData& data, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                   const Ogre::Vector3& scale, std::vector<Ogre::Vector3>& vertices, std::size_t offset)
{
    const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!element || data.vertexCount == 0)
        return;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
    const auto* base = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    const std::size_t stride = buffer->getVertexSize();
    for (std::size_t j = 0; j < data.vertexCount; ++j) {
        // Stepping by the buffer's full vertex size skips over whatever else is interleaved with
        // the position; the element then adds its own offset inside the vertex.
        const unsigned char* vertex = base + (data.vertexStart + j) * stride;
        float* p = nullptr;
        element->baseVertexPointerToElement(const_cast<unsigned char*>(vertex), &p);
        // Scale first, then rotation, then translation, the order in which a scene node applies
        // its transform. Another order would displace vertices of nodes that are both turned and
        // unevenly scaled.
        vertices[offset + j] = orientation * (Ogre::Vector3(p[0], p[1], p[2]) * scale) + position;
    }
    buffer->unlock();
}

} // namespace

// Runs the one shared query. The returned list belongs to that query and is overwritten by its
// next run, so callers must finish with it or copy it first. Null means there is no query object,
// while an empty list means nothing was hit.
const std::vector<Ogre::RaySceneQueryResultEntry>* OgreEngine::runRayQuery(const Ogre::Ray& ray, int queryMask)
{
    if (!mRaySceneQuery)
        return nullptr;
    mRaySceneQuery->setQueryMask(static_cast<Ogre::uint32>(queryMask));
    mRaySceneQuery->setRay(ray);
    // Results arrive in no useful order; callers that depend on distance sort for themselves.
    mRaySceneQuery->setSortByDistance(false);
    return &mRaySceneQuery->execute();
}

// Uses the parent node's derived transform, which includes all its ancestors, so the vertices can
// be compared directly with a world-space ray. An entity without a parent node is flattened
// untransformed.
void OgreEngine::flattenEntity(const Ogre::Entity& entity, std::vector<Ogre::Vector3>& vertices,
                               std::vector<unsigned long>& indices) const
{
    const Ogre::Node* node = entity.getParentNode();
    getMeshInformation(entity.getMesh(), node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO,
                       node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY,
                       node ? node->_getDerivedScale() : Ogre::Vector3::UNIT_SCALE, vertices, indices);
}

// Finds the visible entity with the nearest triangle under the ray. Each output pointer may be
// null, and none is written unless something is hit. The index returned is local to its sub-mesh,
// not a position in the flattened list.
Ogre::Entity* OgreEngine::intersectSceneRay(const Ogre::Ray& ray, int queryMask, Ogre::Vector3* hitPoint,
                                            std::string* materialName, unsigned long* index,
                                            unsigned short* subMeshIndex)
{
    const std::vector<Ogre::RaySceneQueryResultEntry>* query = runRayQuery(ray, queryMask);
    if (!query || query->empty())
        return nullptr;
    // The query's list is const, so a copy is sorted. Nearest-first order is what allows the loop
    // to stop early.
    std::vector<Ogre::RaySceneQueryResultEntry> results = *query;
    std::stable_sort(results.begin(), results.end());

    // Negative means no hit yet; real hit distances are zero or more.
    Ogre::Real closest = -1;
    Ogre::Entity* closestEntity = nullptr;
    Ogre::Vector3 point = Ogre::Vector3::ZERO;
    std::string material;
    unsigned long position = 0;
    std::vector<Ogre::Vector3> vertices;
    std::vector<unsigned long> indices;
    for (const Ogre::RaySceneQueryResultEntry& result : results) {
        // Boxes come nearest first: none farther than the best hit can hold a nearer triangle.
        if (closest >= 0 && result.distance > closest)
            break;
        Ogre::Entity* entity = resultEntity(result);
        if (!entity || !entity->isVisible() || inComponentGroup(*entity))
            continue;
        flattenEntity(*entity, vertices, indices);
        // Passing the best distance so far means that found is true only for a strictly nearer
        // triangle, so the assignments below need no further comparison.
        const TriangleHit hit = nearestTriangle(ray, vertices, indices, closest >= 0, closest, *this);
        if (!hit.found)
            continue;
        closest = hit.distance;
        position = hit.position;
        if (Ogre::SubEntity* sub = subEntityOfVertex(*entity, hit.vertex))
            material = sub->getMaterialName();
        point = ray.getPoint(closest);
        closestEntity = entity;
    }
    if (!closestEntity)
        return nullptr;
    if (hitPoint)
        *hitPoint = point;
    if (materialName)
        *materialName = material;
    unsigned long local = 0;
    unsigned short subMesh = 0;
    // Translates the flat index position into a sub-mesh and an index within it. This relies on
    // getMeshInformation() laying out the sub-meshes in the same order and with the same counts.
    if (!getSubMeshFromIndices(closestEntity->getMesh(), position, local, subMesh))
        local = subMesh = 0;
    if (index)
        *index = local;
    if (subMeshIndex)
        *subMeshIndex = subMesh;
    return closestEntity;
}

// Null has two causes here: no triangle was hit, or the nearest entity carries no render object.
// The search does not go on to an object behind such an entity.
Object* OgreEngine::intersectSceneRay(const Ogre::Ray& ray, int queryMask)
{
    const Ogre::Entity* entity = intersectSceneRay(ray, queryMask, nullptr, nullptr, nullptr, nullptr);
    return entity ? boundObject(*entity) : nullptr;
}

// Works on boxes alone, without triangle tests, so an object can be listed though the ray misses
// its mesh, and each point lies where the ray meets the box.
std::vector<OgreEngine::Intersection> OgreEngine::getAllIntersections(const Ogre::Ray& ray, int queryMask)
{
    std::vector<Intersection> hits;
    const std::vector<Ogre::RaySceneQueryResultEntry>* query = runRayQuery(ray, queryMask);
    if (!query)
        return hits;
    for (const Ogre::RaySceneQueryResultEntry& result : *query) {
        const Ogre::Entity* entity = resultEntity(result);
        Object* object = entity && entity->isVisible() && !inComponentGroup(*entity) ? boundObject(*entity) : nullptr;
        if (object)
            hits.push_back({object, result.distance, ray.getPoint(result.distance)});
    }
    std::stable_sort(hits.begin(), hits.end(), intersectionSorter);
    return hits;
}

// Also box hits only, in the query's own order rather than by distance. An object bound to several
// hit entities appears once for each.
std::vector<Object*> OgreEngine::getAllintersectedObjects(const Ogre::Ray& ray, int queryMask)
{
    std::vector<Object*> objects;
    const std::vector<Ogre::RaySceneQueryResultEntry>* query = runRayQuery(ray, queryMask);
    if (!query)
        return objects;
    for (const Ogre::RaySceneQueryResultEntry& result : *query) {
        const Ogre::Entity* entity = resultEntity(result);
        if (Object* object = entity && entity->isVisible() && !inComponentGroup(*entity) ? boundObject(*entity) : nullptr)
            objects.push_back(object);
    }
    return objects;
}

namespace {

// The eight corners of the vertices' box, x slowest, z fastest, from the minimum.
template <class Measure>
void measureBoxCorners(const std::vector<Ogre::Vector3>& vertices, const Measure& measure)
{
    // Starts as a null box, so the first merge sets both corners. The caller makes sure there is
    // at least one vertex.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& v : vertices)
        box.merge(v);
    const Ogre::Vector3& low = box.getMinimum();
    const Ogre::Vector3& high = box.getMaximum();
    // The bits of corner choose the side on each axis: 5 is binary 101, giving high x, low y and
    // high z.
    for (int corner = 0; corner < 8; ++corner)
        measure(Ogre::Vector3(corner & 4 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 1 ? high.z : low.z));
}

} // namespace

// Searches every visible, bound entity whose type matches the mask, not just those whose boxes the
// ray crosses, since a vertex may be near the ray while the box is missed. A negative maxDistance
// means no limit; otherwise a vertex must be strictly nearer than it. On success point receives
// the place on the ray closest to the vertex; on failure it is unchanged.
Ogre::Entity* OgreEngine::findVertexNearRay(const Ogre::Ray& ray, int typeMask, Ogre::Vector3& point,
                                            float maxDistance)
{
    if (!mSceneManager)
        return nullptr;
    float best = maxDistance;
    Ogre::Entity* found = nullptr;
    Ogre::Vector3 recorded = point;
    const auto measure = [&](const Ogre::Vector3& vertex, Ogre::Entity* entity) {
        Ogre::Vector3 closest;
        const float distance = getDistanceToRay(ray, vertex, closest);
        // With maxDistance -1 the first vertex is accepted at any distance, and from then on best
        // is zero or more and acts as the limit.
        if (best < 0 || distance < best) {
            best = distance;
            recorded = closest;
            found = entity;
        }
    };
    std::vector<Ogre::Vector3> vertices;
    std::vector<unsigned long> indices;
    for (const auto& entry : mSceneManager->getMovableObjects("Entity")) {
        auto* entity = static_cast<Ogre::Entity*>(entry.second);
        const Object* object = entity->isVisible() && !inComponentGroup(*entity) ? boundObject(*entity) : nullptr;
        // Types are tested as bits: type 4 passes mask 6, type 1 does not.
        if (!object || (static_cast<int>(object->getType()) & typeMask) == 0)
            continue;
        flattenEntity(*entity, vertices, indices);
        // Going through the indices leaves out vertices that no sub-mesh refers to. A vertex used
        // by several triangles is measured again, which changes nothing because only a smaller
        // distance replaces the best.
        for (unsigned long number : indices) {
            if (number < vertices.size())
                measure(vertices[number], entity);
        }
        // A slanted board's box corners are snap points too, though its mesh has none there.
        const auto* board = dynamic_cast<const Board*>(object);
        if (board && board->isSlanted(false) && !vertices.empty())
            measureBoxCorners(vertices, [&](const Ogre::Vector3& corner) { measure(corner, entity); });
    }
    if (found)
        point = recorded;
    return found;
}

// Two passes: the first sums the sizes, the second fills the arrays. Shared vertices are counted
// and stored once, at the first sub-mesh that uses them. With 24 own vertices, then two sub-meshes
// sharing 8, there are 32 vertices and both sharers add 24 to their indices.
void OgreEngine::getMeshInformation(const Ogre::SharedPtr<Ogre::Mesh>& mesh, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, const Ogre::Vector3& scale,
                                    std::vector<Ogre::Vector3>& vertices, std::vector<unsigned long>& indices) const
{
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    bool sharedCounted = false;
    for (const Ogre::SubMesh* subMesh : mesh->getSubMeshes()) {
        if (subMesh->useSharedVertices) {
            if (!sharedCounted && mesh->sharedVertexData)
                vertexCount += mesh->sharedVertexData->vertexCount;
            sharedCounted = true;
        } else if (subMesh->vertexData) {
            vertexCount += subMesh->vertexData->vertexCount;
        }
        indexCount += subMesh->indexData->indexCount;
    }
    // Replaces whatever the vectors held, so callers can reuse them from one entity to the next.
    vertices.assign(vertexCount, Ogre::Vector3::ZERO);
    indices.assign(indexCount, 0);

    std::size_t vertexOffset = 0;
    std::size_t sharedOffset = 0;
    std::size_t at = 0;
    bool sharedStored = false;
    for (const Ogre::SubMesh* subMesh : mesh->getSubMeshes()) {
        const Ogre::VertexData* data = subMesh->useSharedVertices ? mesh->sharedVertexData : subMesh->vertexData;
        // Taken before vertexOffset moves on, because this sub-mesh's indices count from the start
        // of its own vertices.
        std::size_t ownOffset = vertexOffset;
        if (data && (!subMesh->useSharedVertices || !sharedStored)) {
            if (subMesh->useSharedVertices) {
                sharedStored = true;
                sharedOffset = vertexOffset;
            }
            storeVertices(*data, position, orientation, scale, vertices, vertexOffset);
            vertexOffset += data->vertexCount;
        }
        // Each sub-mesh's numbers start at its place in the summed index counts.
        std::size_t next = at + subMesh->indexData->indexCount;
        storeIndices(*subMesh->indexData, subMesh->useSharedVertices ? sharedOffset : ownOffset, indices, at);
        // storeIndices() may write fewer entries than the declared count, so the position is set
        // outright. This keeps it in step with the sums in getSubMeshFromIndices().
        at = next;
    }
}

// With index counts 36 and 12, position 40 is past the first sub-mesh and gives local index 4 in
// sub-mesh 1. Position 48 is past the end: the result is false and the outputs are untouched.
bool OgreEngine::getSubMeshFromIndices(Ogre::SharedPtr<Ogre::Mesh> mesh, unsigned long indexPosition,
                                       unsigned long& localIndex, unsigned short& subMeshIndex) const
{
    unsigned long start = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const unsigned long count = static_cast<unsigned long>(mesh->getSubMesh(i)->indexData->indexCount);
        if (indexPosition < start + count) {
            localIndex = indexPosition - start;
            subMeshIndex = i;
            return true;
        }
        start += count;
    }
    return false;
}

// Projects the point onto the ray's line. For origin (0,0,0), direction (0,0,2) and point (3,0,5),
// the unit direction gives t = 5, closest point (0,0,5) and distance 3. Without normalising, t
// would not be a length and the foot would be wrong. A negative t is kept, so points behind the
// origin are measured against the line's extension.
float OgreEngine::getDistanceToRay(const Ogre::Ray& ray, const Ogre::Vector3& point, Ogre::Vector3& closestPoint) const
{
    const Ogre::Vector3 direction = ray.getDirection().normalisedCopy();
    const float t = direction.dotProduct(point - ray.getOrigin());
    closestPoint = ray.getOrigin() + direction * t;
    return closestPoint.distance(point);
}

} // namespace render
