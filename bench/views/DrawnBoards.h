#pragma once

// Which boards a view's frame shows, told by their pixels: for one frame each board, and its
// bare box, wears a colour of its own that no light changes, and nothing else is shown (nor
// the boards' lines, which the boxes lack); a board counts as visible when its box's colour
// shows in the bare boxes' frame (the rest lie behind others) and as drawn when its own colour
// shows in the view's frame. A frame that lost boards (a buffer drawing nothing past some
// point) shows fewer drawn than visible. The boards' own materials and the boxes' are back
// after.
#include "BareBoxScene.h"

#include "Board.h"
#include "Views/OgreView.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <OgreCamera.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class DrawnBoards
{
public:
    struct Count
    {
        int drawn = 0;
        int visible = 0;
    };

    // boards: those of the bare scene, at most kMostBoards.
    DrawnBoards(std::vector<render::Board*> boards, BareBoxScene& bare)
        : mBoards(std::move(boards))
        , mBare(bare)
    {
        for (std::size_t i = 0; i < mBoards.size() && i < kMostBoards; ++i)
            mMaterials.push_back(colourMaterial(static_cast<int>(i)));
    }

    // The boards that the view's next frame draws, against those its bare boxes show.
    Count count(render::OgreView& view)
    {
        dress();
        view.requestUpdate();
        view.update();
        const std::vector<int> drawn = pixelsPerBoard(windowPixels(view));
        mBare.drawIn(view);
        const std::vector<int> visible = pixelsPerBoard(windowPixels(view));
        undress();
        Count count;
        int seen = 0;
        for (std::size_t i = 0; i < visible.size(); ++i) {
            seen += drawn[i] > 0 ? 1 : 0;
            if (visible[i] == 0)
                continue;
            ++count.visible;
            count.drawn += drawn[i] > 0 ? 1 : 0;
        }
        // Looking straight along rows of boards, the depth buffer cannot part boards a column
        // apart, and which of them shows depends on the order of drawing: there the boards
        // seen are counted, not which.
        if (view.getViewport()->getCamera()->getProjectionType() == Ogre::PT_ORTHOGRAPHIC)
            count.drawn = std::min(seen, count.visible);
        return count;
    }

private:
    // Ten steps a channel, far enough apart that a rounded colour is never taken for another.
    static constexpr int kSteps = 10;
    static constexpr int kStep = 24;
    static constexpr int kFirst = 16;
    static constexpr int kTolerance = 4;
    static constexpr std::size_t kMostBoards = kSteps * kSteps * kSteps;

    static std::array<int, 3> channels(int board)
    {
        return {kFirst + kStep * (board % kSteps), kFirst + kStep * (board / kSteps % kSteps),
                kFirst + kStep * (board / (kSteps * kSteps))};
    }

    // The board whose colour the pixel shows, or -1.
    static int boardOf(const uchar* pixel)
    {
        int board = 0;
        int scale = 1;
        for (int c = 0; c < 3; ++c) {
            const int offset = pixel[c] - kFirst;
            const int step = (offset + kStep / 2) / kStep;
            if (offset < -kTolerance || step >= kSteps || std::abs(offset - step * kStep) > kTolerance)
                return -1;
            board += scale * step;
            scale *= kSteps;
        }
        return board;
    }

    // Lit by itself alone: the colour shows as given on every face, whatever the lights.
    static Ogre::MaterialPtr colourMaterial(int board)
    {
        const std::array<int, 3> rgb = channels(board);
        const std::string name = "DrawnBoards" + std::to_string(board);
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        Ogre::MaterialPtr material = materials.getByName(name, Ogre::RGN_DEFAULT);
        if (material)
            return material;
        material = materials.create(name, Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setAmbient(Ogre::ColourValue::Black);
        pass->setDiffuse(Ogre::ColourValue::Black);
        pass->setSpecular(Ogre::ColourValue::Black);
        pass->setSelfIllumination(Ogre::ColourValue(rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f));
        material->load();
        return material;
    }

    void dress()
    {
        for (std::size_t i = 0; i < mMaterials.size(); ++i) {
            for (Ogre::MovableObject* object : mBoards[i]->getSceneNode()->getAttachedObjects()) {
                auto* entity = dynamic_cast<Ogre::Entity*>(object);
                if (!entity)
                    continue;
                for (Ogre::SubEntity* part : entity->getSubEntities()) {
                    // Lines cover a pixel however thin the board; the boxes have none.
                    if (part->getSubMesh()->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST) {
                        if (part->isVisible()) {
                            part->setVisible(false);
                            mHiddenParts.push_back(part);
                        }
                        continue;
                    }
                    mWorn[part] = part->getMaterial();
                    part->setMaterial(mMaterials[i]);
                }
            }
            mBare.dress(*mBoards[i], mMaterials[i]);
        }
        // Nothing but the boards: the assembly's outline, drawn over the boards' edges, would
        // hide boards a pixel high.
        std::unordered_set<const Ogre::SceneNode*> boardNodes;
        for (render::Board* board : mBoards)
            boardNodes.insert(board->getSceneNode());
        hideAllBut(*mBoards.front()->getSceneNode()->getCreator()->getRootSceneNode(), boardNodes);
    }

    void hideAllBut(Ogre::SceneNode& node, const std::unordered_set<const Ogre::SceneNode*>& boardNodes)
    {
        const bool board = boardNodes.count(&node) > 0;
        for (Ogre::MovableObject* object : node.getAttachedObjects()) {
            if (!board && object->isVisible()) {
                object->setVisible(false);
                mHidden.push_back(object);
            }
        }
        for (Ogre::Node* child : node.getChildren())
            hideAllBut(static_cast<Ogre::SceneNode&>(*child), boardNodes);
    }

    void undress()
    {
        for (const auto& worn : mWorn)
            worn.first->setMaterial(worn.second);
        mWorn.clear();
        for (Ogre::SubEntity* part : mHiddenParts)
            part->setVisible(true);
        mHiddenParts.clear();
        for (Ogre::MovableObject* object : mHidden)
            object->setVisible(true);
        mHidden.clear();
        mBare.undress();
    }

    std::vector<int> pixelsPerBoard(const QImage& image) const
    {
        std::vector<int> pixels(mMaterials.size(), 0);
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                const int board = boardOf(line + 4 * x);
                if (board >= 0 && static_cast<std::size_t>(board) < pixels.size())
                    ++pixels[static_cast<std::size_t>(board)];
            }
        }
        return pixels;
    }

    static QImage windowPixels(render::OgreView& view)
    {
        Ogre::RenderWindow* window = view.getRenderWindow();
        QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()),
                     QImage::Format_RGBA8888);
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()),
                                     Ogre::PixelBox(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA,
                                                    image.bits()));
        return image;
    }

    std::vector<render::Board*> mBoards;
    BareBoxScene& mBare;
    std::vector<Ogre::MaterialPtr> mMaterials;
    std::unordered_map<Ogre::SubEntity*, Ogre::MaterialPtr> mWorn;
    std::vector<Ogre::MovableObject*> mHidden;
    std::vector<Ogre::SubEntity*> mHiddenParts;
};
