#pragma once

#include "Assembly.h"
#include "MaterialEx.h"

#include <OgreAxisAlignedBox.h>

#include <cstdint>
#include <string>
#include <vector>

namespace render {

class MeshArea;

// A door front drawn from its parameters instead of model boards: a slab, or a frame of
// stiles and rails with dividers and a panel in every cell, all as boxes. The thickness is
// the third stored dimension.
class Door : public Assembly
{
    Q_OBJECT

public:
    enum Style { Slab = 0, Frame = 1, VerticalDividers = 2, HorizontalDividers = 3, BothDividers = 4, Custom = 5 };

    explicit Door(Assembly* parent);
    Door(int id, Assembly* parent);
    ~Door() override;

    void setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin);
    void setPanelMaterial(const std::string& name, float scale, float rotation, const Ogre::Vector2& origin);
    const MaterialEx& getMaterial() const { return mMaterial; }
    const MaterialEx& getPanelMaterial() const { return mPanelMaterial; }
    void setThickness(float thickness);
    void setPanelThickness(float thickness);
    void setCustomDoor();
    void resize(const Ogre::Vector3& size);

    // A slab; a frame (a slab when both widths are within 0.001 of 0); a frame with dividers,
    // a count dropped when its width is within 0.001 of 0.
    void set(const Ogre::Vector3& size) override;
    void set(const Ogre::Vector3& size, float stileWidth, float railWidth);
    void set(const Ogre::Vector3& size, float stileWidth, float railWidth, int verticalCount, float verticalWidth,
             int horizontalCount, float horizontalWidth);

    Style style() const { return mStyle; }
    int verticalDividers() const { return mVerticalCount; }
    int horizontalDividers() const { return mHorizontalCount; }
    const Ogre::MeshPtr& doorMesh() const { return mMesh; }

    void show(bool visible, bool recursive) override;
    void showDetails(bool on) override;
    void explode(bool on) override;
    bool isVisible() const override;
    void select(bool selected, Ogre::ColourValue colour) override;
    Ogre::Entity* getEntity() const override;
    const std::string& getName() const override;
    OgreEngine::ObjectType getType() const override;
    OgreEngine::ObjectType getBaseType() const override;

protected:
    void rebuildGeometry() override;

private:
    struct Piece
    {
        Ogre::Vector3 low;
        Ogre::Vector3 high;
    };

    void collectPieces(std::vector<Piece>& frame, std::vector<Piece>& panels) const;
    void writeSubMesh(unsigned short index, const std::vector<Piece>& pieces, const MaterialEx& material,
                      Ogre::AxisAlignedBox& bounds);
    // Six outward faces of the box: 24 vertices and 36 indices at the counters.
    static void appentRectMesh(const Piece& piece, const MaterialEx& material, std::uint64_t& vertex,
                               std::uint64_t& index, MeshArea& area, Ogre::AxisAlignedBox& bounds);

    float mPanelThickness = 0.0f;
    float mStileWidth = 0.0f;
    float mRailWidth = 0.0f;
    float mVerticalWidth = 0.0f;
    float mHorizontalWidth = 0.0f;
    int mVerticalCount = 0;
    int mHorizontalCount = 0;
    Style mStyle = Slab;
    MaterialEx mMaterial;
    MaterialEx mPanelMaterial;
    Ogre::Entity* mEntity = nullptr;
    Ogre::MeshPtr mMesh;
};

} // namespace render
