#pragma once

#include "Assembly.h"
#include "MaterialEx.h"

#include <array>
#include <memory>
#include <string>

namespace render {

class Board;
class Door;

// A drawer drawn from its size and board thickness: a door as its front and a box of five
// render boards behind it (bottom, left, right, back and top; the top only when shown). Its
// materials are applied to the parts at the next update.
class Drawer : public Assembly
{
    Q_OBJECT

public:
    enum Part { Bottom = 0, Left, Right, Back, Top };

    explicit Drawer(Assembly* parent);
    Drawer(int id, Assembly* parent);
    ~Drawer() override;

    void setMaterial(const std::string& name, Ogre::Vector2 scale, float rotation, const Ogre::Vector2& origin);
    void setInsideMaterial(const std::string& name, float scale, float rotation, const Ogre::Vector2& origin);
    void set(const Ogre::Vector3& size) override;
    void setThickness(float thickness);
    void showTopBoard(bool on);
    Door* getDoor() const { return mDoor.get(); }
    Board* getBoard(Part part) const { return mBoards[part].get(); }

    void update(UpdateType type) override;
    bool valid() const override;
    void show(bool visible, bool recursive) override;
    void showDetails(bool on) override;
    bool isVisible() const override;
    void select(bool selected, Ogre::ColourValue colour) override;
    Ogre::Entity* getEntity() const override;
    const std::string& getName() const override;
    OgreEngine::ObjectType getType() const override;
    OgreEngine::ObjectType getBaseType() const override;

protected:
    void rebuildGeometry() override;

private:
    void createParts();
    void placeParts();
    void applyMaterials();

    std::unique_ptr<Door> mDoor;
    std::array<std::unique_ptr<Board>, 5> mBoards;
    MaterialEx mMaterial;
    MaterialEx mInsideMaterial;
    float mThickness = 0.0f;
    bool mShowTop = true;
};

} // namespace render
