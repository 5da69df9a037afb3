/*
 * Builds a door's mesh from axis-aligned boxes in the door's own frame, or leaves the picture to
 * its children when the style is custom. The setters store sizes, counts and materials;
 * rebuildGeometry later turns them into frame and panel pieces and writes these as one or two
 * sub-meshes. The style chosen by the full set call decides which pieces exist. Visibility,
 * explosion and selection work on the finished entity or mesh, so most of them first check that it
 * exists.
 */
#include "Door.h"

#include "MeshArea.h"
#include "MeshBuffers.h"
#include "SubMeshLock.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace render {

namespace {

constexpr float kNone = 0.001f;
constexpr int kMeshSuffix = 0;
constexpr unsigned short kFrameSubMesh = 0;
constexpr unsigned short kPanelSubMesh = 1;
// Six faces with four corners each. Corners aren't shared between faces, because each face needs
// its own normal.
constexpr std::uint64_t kBoxVertices = 24;
// Six faces of two triangles, three indices each. Both counts must match what appentRectMesh
// writes, as the buffers are sized from them.
constexpr std::uint64_t kBoxIndices = 36;

bool none(float width)
{
    return std::fabs(width) <= kNone;
}

// Cells of equal size between count dividers of that width across [from, to].
std::vector<std::pair<float, float>> cells(float from, float to, int count, float divider)
{
    // From 50 to 550 with one divider of 20, a cell is (500 - 20) / 2 = 240, giving 50 to 290 and
    // 310 to 550. With no divider the whole range is one cell. The count must not be negative,
    // since -1 would divide by zero.
    const float cell = (to - from - static_cast<float>(count) * divider) / static_cast<float>(count + 1);
    std::vector<std::pair<float, float>> out;
    for (int k = 0; k <= count; ++k) {
        const float start = from + static_cast<float>(k) * (cell + divider);
        out.emplace_back(start, start + cell);
    }
    return out;
}

} // namespace

Door::Door(Assembly* parent)
    : Assembly(parent, OgreEngine::OT_DOOR)
{
}

Door::Door(int id, Assembly* parent)
    : Assembly(id, parent)
{
}

Door::~Door()
{
    std::vector<Ogre::Entity*> entities{mEntity};
    std::vector<Ogre::MeshPtr> meshes{mMesh};
    cleanUpMesh(mSceneNode, entities, meshes);
}

void Door::setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin)
{
    mMaterial = MaterialEx::named(name, scale, rotation, origin);
    markDirty(Geometry);
}

// Having a panel material is also what makes rebuildGeometry put the panels into a sub-mesh of
// their own.
void Door::setPanelMaterial(const std::string& name, float scale, float rotation, const Ogre::Vector2& origin)
{
    mPanelMaterial = MaterialEx::named(name, Ogre::Vector2(scale, scale), rotation, origin);
    markDirty(Geometry);
}

void Door::setThickness(float thickness)
{
    mDimensions.z = thickness;
    markDirty(Geometry);
}

// Zero or less means panels as thick as the door, and a larger value is cut to the door's
// thickness in collectPieces.
void Door::setPanelThickness(float thickness)
{
    mPanelThickness = thickness;
    markDirty(Geometry);
}

// The style lasts until the next call of a set overload, which chooses a built-in one again;
// resize leaves it alone.
void Door::setCustomDoor()
{
    mStyle = Custom;
    markDirty(Geometry);
}

void Door::resize(const Ogre::Vector3& size)
{
    Object::set(size);
}

void Door::set(const Ogre::Vector3& size)
{
    set(size, 0.0f, 0.0f);
}

void Door::set(const Ogre::Vector3& size, float stileWidth, float railWidth)
{
    set(size, stileWidth, railWidth, 0, 0.0f, 0, 0.0f);
}

void Door::set(const Ogre::Vector3& size, float stileWidth, float railWidth, int verticalCount, float verticalWidth,
               int horizontalCount, float horizontalWidth)
{
    Object::set(size);
    mStileWidth = stileWidth;
    mRailWidth = railWidth;
    mVerticalWidth = verticalWidth;
    mHorizontalWidth = horizontalWidth;
    // Dividers without a width are dropped, so a count of 2 with width 0 becomes 0 and doesn't
    // select a divider style.
    mVerticalCount = none(verticalWidth) ? 0 : std::max(0, verticalCount);
    mHorizontalCount = none(horizontalWidth) ? 0 : std::max(0, horizontalCount);
    // One of the two widths is enough for a frame. Dividers take precedence over this when the
    // style is chosen.
    const bool frame = !(none(stileWidth) && none(railWidth));
    if (mVerticalCount > 0 && mHorizontalCount > 0)
        mStyle = BothDividers;
    else if (mVerticalCount > 0)
        mStyle = VerticalDividers;
    else if (mHorizontalCount > 0)
        mStyle = HorizontalDividers;
    else
        mStyle = frame ? Frame : Slab;
}

void Door::collectPieces(std::vector<Piece>& frame, std::vector<Piece>& panels) const
{
    const float w = mDimensions.x;
    const float h = mDimensions.y;
    const float t = mDimensions.z;
    if (mStyle == Slab) {
        frame.push_back({Ogre::Vector3::ZERO, Ogre::Vector3(w, h, t)});
        return;
    }
    const float s = mStileWidth;
    const float r = mRailWidth;
    // The stiles take the full height and the rails fit between them, so the boxes don't overlap.
    // At width 600 and stile width 60, the rails run from x = 60 to 540.
    frame.push_back({Ogre::Vector3(0, 0, 0), Ogre::Vector3(s, h, t)});
    frame.push_back({Ogre::Vector3(w - s, 0, 0), Ogre::Vector3(w, h, t)});
    frame.push_back({Ogre::Vector3(s, 0, 0), Ogre::Vector3(w - s, r, t)});
    frame.push_back({Ogre::Vector3(s, h - r, 0), Ogre::Vector3(w - s, h, t)});
    // Vertical dividers run between the rails; horizontal ones across each column.
    const auto columns = cells(s, w - s, mVerticalCount, mVerticalWidth);
    const auto rows = cells(r, h - r, mHorizontalCount, mHorizontalWidth);
    // Dividers fill the gaps between neighbouring cells, hence one fewer than there are columns. A
    // single column adds none.
    for (std::size_t c = 0; c + 1 < columns.size(); ++c)
        frame.push_back({Ogre::Vector3(columns[c].second, r, 0), Ogre::Vector3(columns[c + 1].first, h - r, t)});
    const float panel = mPanelThickness > 0.0f ? std::min(t, mPanelThickness) : t;
    // Centres the panel in the depth: a door 20 thick with a panel of 6 has it from z = 7 to 13.
    const float front = 0.5f * (t - panel);
    for (const auto& column : columns) {
        for (std::size_t k = 0; k + 1 < rows.size(); ++k)
            frame.push_back({Ogre::Vector3(column.first, rows[k].second, 0),
                             Ogre::Vector3(column.second, rows[k + 1].first, t)});
        for (const auto& row : rows)
            panels.push_back({Ogre::Vector3(column.first, row.first, front),
                              Ogre::Vector3(column.second, row.second, front + panel)});
    }
}

void Door::rebuildGeometry()
{
    initMesh(mSceneNode, mEntity, mMesh, getParentSceneNode(), kMeshSuffix, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // Starts with the full door size, so a custom door, which writes no boxes here, still gets
    // proper bounds.
    Ogre::AxisAlignedBox bounds(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    bounds.merge(mDimensions);
    if (mStyle != Custom) {
        std::vector<Piece> frame;
        std::vector<Piece> panels;
        collectPieces(frame, panels);
        if (mPanelMaterial.material) {
            writeSubMesh(kFrameSubMesh, frame, mMaterial, bounds);
            writeSubMesh(kPanelSubMesh, panels, mPanelMaterial, bounds);
        } else {
            // Without a panel material the panels join the frame's list and take its material.
            frame.insert(frame.end(), panels.begin(), panels.end());
            writeSubMesh(kFrameSubMesh, frame, mMaterial, bounds);
        }
    }
    mMesh->_setBounds(bounds, false);
    // The entity is initialised again after the sub-meshes are written, so that its sub-entities
    // match them by index in the loop below.
    mEntity->_initialise(true);
    for (unsigned short s = 0; s < mMesh->getNumSubMeshes(); ++s)
        mEntity->getSubEntity(s)->setMaterialName(mMesh->getSubMesh(s)->getMaterialName());
    createOriginPoint();
    createCoordinateSystemArrows();
    createCornerPoints();
    createResizePoints();
}

void Door::writeSubMesh(unsigned short index, const std::vector<Piece>& pieces, const MaterialEx& material,
                        Ogre::AxisAlignedBox& bounds)
{
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareVertexBufferSharedPtr colours;
    Ogre::HardwareIndexBufferSharedPtr indices;
    initSubMesh(index, kBoxVertices * pieces.size(), kBoxIndices * pieces.size(), mMesh, vertices, colours, indices,
                Ogre::RenderOperation::OT_TRIANGLE_LIST);
    mMesh->getSubMesh(index)->setMaterialName(material.material ? material.getName() : "BaseWhite");
    // A slab with a panel material reaches this with no panels: its sub-mesh has a material but
    // nothing to fill, so the buffers aren't locked.
    if (pieces.empty())
        return;
    SubMeshLock lock(*mMesh->getSubMesh(index));
    // Both counters run on through all the pieces: the second box starts at vertex 24 and index
    // 36.
    std::uint64_t vertex = 0;
    std::uint64_t at = 0;
    for (const Piece& piece : pieces)
        appentRectMesh(piece, material, vertex, at, lock.area, bounds);
}

void Door::appentRectMesh(const Piece& piece, const MaterialEx& material, std::uint64_t& vertex,
                          std::uint64_t& index, MeshArea& area, Ogre::AxisAlignedBox& bounds)
{
    const std::uint32_t white = MeshBuffers::packedColour(Ogre::ColourValue::White);
    const Ogre::Vector3& a = piece.low;
    const Ogre::Vector3& b = piece.high;
    // Each face: its outward normal and two in-face axes that turn counter-clockwise about it.
    struct Face
    {
        int axis;
        float side;
        int u;
        int v;
    };
    // For each entry, the cross product of u and v points along the outward normal. Swapping the
    // two axes would reverse the winding and turn the face inside out.
    const std::array<Face, 6> faces{{{0, -1, 2, 1}, {0, 1, 1, 2}, {1, -1, 0, 2}, {1, 1, 2, 0}, {2, -1, 1, 0},
                                     {2, 1, 0, 1}}};
    for (const Face& f : faces) {
        Ogre::Vector3 normal = Ogre::Vector3::ZERO;
        normal[f.axis] = f.side;
        const std::uint64_t first = vertex;
        for (const auto& corner : {std::make_pair(0, 0), std::make_pair(1, 0), std::make_pair(1, 1),
                                   std::make_pair(0, 1)}) {
            Ogre::Vector3 p;
            p[f.axis] = f.side > 0 ? b[f.axis] : a[f.axis];
            p[f.u] = corner.first ? b[f.u] : a[f.u];
            p[f.v] = corner.second ? b[f.v] : a[f.v];
            bounds.merge(p);
            // The texture position is taken in the door's frame, not from the piece's corner, so
            // all pieces share one mapping.
            area.setVertex(vertex++, {p, normal, material.textureCoordinate(Ogre::Vector2(p[f.u], p[f.v]))}, white);
        }
        // Splits the face along the diagonal from its first to its third corner; both triangles
        // keep the winding of the corner order.
        for (std::uint64_t k : {first, first + 1, first + 2, first, first + 2, first + 3})
            area.setIndex(index++, k);
    }
}

void Door::show(bool visible, bool recursive)
{
    // A request to show is ignored, for the children too, while this door or a parent is hidden.
    // Hiding always goes through.
    if (visible && (mHidden || isParentHidden()))
        return;
    if (recursive)
        showChildren(visible);
    if (mEntity)
        mEntity->setVisible(visible);
}

void Door::showDetails(bool on)
{
    mShowDetails = on;
    if (mStyle == Custom)
        showChildrenDetails(on);
}

void Door::explode(bool on)
{
    // A custom door's own entity is hidden while exploded. The old state is compared before the
    // base class call, and an unchanged state leaves visibility as it is.
    if (mStyle == Custom && mEntity && mExploded != on)
        mEntity->setVisible(!on);
    Object::explode(on);
}

bool Door::isVisible() const
{
    return mEntity && mEntity->isVisible();
}

void Door::select(bool selected, Ogre::ColourValue colour)
{
    if (!mMesh)
        return;
    // White is also the colour the boxes are built with, so deselecting restores their first look.
    const Ogre::ColourValue shown = selected ? colour : Ogre::ColourValue::White;
    for (Ogre::SubMesh* sub : mMesh->getSubMeshes()) {
        Ogre::VertexBufferBinding& binding = *sub->vertexData->vertexBufferBinding;
        // Colours are in the buffer at binding 1; a sub-mesh without one is skipped.
        if (binding.isBufferBound(1))
            MeshBuffers::fillColours(binding.getBuffer(1), sub->vertexData->vertexCount, shown);
    }
}

Ogre::Entity* Door::getEntity() const
{
    return mEntity;
}

const std::string& Door::getName() const
{
    // Static because the name is returned by reference and must outlive the call.
    static const std::string name = "Door";
    return name;
}

OgreEngine::ObjectType Door::getType() const
{
    return OgreEngine::OT_DOOR;
}

OgreEngine::ObjectType Door::getBaseType() const
{
    return OgreEngine::OT_ASSEMBLY;
}

} // namespace render
