#pragma once

// The baseline of the view benchmarks: the boards of an assembly as plain engine entities, one
// box each of the board's size and place, in a scene manager of their own with the engine's
// two lights, drawn with a lit colour pass (with the boards' picture, when they have one) and the
// vertex-colour pass the boards draw with.
// The boxes share one copy of the engine's cube, or each has a copy of its own (own buffers, as
// every board has), which tells what drawing distinct meshes costs by itself; either copy has a
// white vertex-colour stream beside it, laid out as the boards' are.
// It is drawn through a view's own window and viewport, its camera a copy of the view's.
#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLodStrategyManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>
#include <RTShaderSystem/OgreShaderGenerator.h>

#include <QColor>

#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSubMesh.h>

#include <map>
#include <string>
#include <vector>

// Ogre 1.12 places a camera that hangs on no node through the camera's own position.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

class BareBoxScene
{
public:
    enum class Meshes { SharedCube, OwnCopies };

    // texture: the name of a loaded texture the lit pass shows, or empty for colour only.
    BareBoxScene(render::OgreEngine& engine, const render::Assembly& assembly, const QColor& colour,
                 const std::string& texture = {}, Meshes meshes = Meshes::SharedCube)
        : mEngine(engine)
        , mName("BareBoxScene" + std::to_string(msScenes++))
        , mMeshes(meshes)
    {
        mScene = engine.mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, mName);
        Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(mScene);
        engine.createScene(mScene);
        createMaterial(colour, texture);
        for (render::Object* child : assembly.getChildren()) {
            if (auto* board = qobject_cast<render::Board*>(child))
                mBoxes[board] = addBox(board->getWorldBoundingBox());
        }
    }

    ~BareBoxScene()
    {
        mEngine.destroySceneManager(mScene);
        mCube.reset();
        for (const std::string& copy : mCopies)
            Ogre::MeshManager::getSingleton().remove(copy, Ogre::RGN_DEFAULT);
        Ogre::MaterialManager::getSingleton().remove(materialName(), Ogre::RGN_DEFAULT);
    }

    BareBoxScene(const BareBoxScene&) = delete;
    BareBoxScene& operator=(const BareBoxScene&) = delete;

    // The box of a board placed again from the board's box in the world.
    void follow(const render::Board& board)
    {
        const auto found = mBoxes.find(&board);
        if (found != mBoxes.end())
            place(found->second, board.getWorldBoundingBox());
    }

    // The board's box in the material until undressed.
    void dress(const render::Board& board, const Ogre::MaterialPtr& material)
    {
        const auto found = mBoxes.find(&board);
        if (found == mBoxes.end())
            return;
        auto* entity = static_cast<Ogre::Entity*>(found->second->getAttachedObject(0));
        entity->setMaterial(material);
        mDressed.push_back(entity);
    }

    void undress()
    {
        for (Ogre::Entity* entity : mDressed)
            entity->setMaterialName(materialName());
        mDressed.clear();
    }

    // One frame of the boxes in the view's window, seen as the view sees its scene.
    void drawIn(render::OgreView& view)
    {
        Ogre::Viewport* viewport = view.getViewport();
        Ogre::Camera* own = viewport->getCamera();
        Ogre::Camera* camera = cameraFor(view);
        copyCamera(*own, *camera);
        viewport->setCamera(camera);
        view.getRenderWindow()->update();
        viewport->setCamera(own);
    }

private:
    static constexpr float kCubeSide = 100.0f; // the engine's prefab cube
    static inline int msScenes = 0;

    std::string materialName() const { return mName + "Material"; }

    // Ogre's own default, which a bare scene keeps; the engine's meshes and materials skip it.
    static Ogre::LodStrategy* ogreLodStrategy()
    {
        return Ogre::LodStrategyManager::getSingleton().getStrategy("distance_sphere");
    }

    void createMaterial(const QColor& colour, const std::string& texture)
    {
        Ogre::MaterialPtr material =
            Ogre::MaterialManager::getSingleton().create(materialName(), Ogre::RGN_DEFAULT);
        Ogre::Pass* lit = material->getTechnique(0)->getPass(0);
        const Ogre::ColourValue diffuse(static_cast<float>(colour.redF()), static_cast<float>(colour.greenF()),
                                        static_cast<float>(colour.blueF()), 1.0f);
        lit->setAmbient(diffuse);
        lit->setDiffuse(diffuse);
        if (!texture.empty())
            lit->createTextureUnitState(texture);
        Ogre::Pass* vertexColour = material->getTechnique(0)->createPass();
        vertexColour->setSceneBlending(Ogre::SBT_MODULATE);
        vertexColour->setVertexColourTracking(Ogre::TVC_DIFFUSE);
        vertexColour->setLightingEnabled(false);
        material->setLodStrategy(ogreLodStrategy());
        material->load();
    }

    Ogre::SceneNode* addBox(const Ogre::AxisAlignedBox& box)
    {
        if (!mCube || mMeshes == Meshes::OwnCopies)
            mCube = whiteCube();
        Ogre::Entity* entity = mScene->createEntity(mCube);
        entity->setMaterialName(materialName());
        Ogre::SceneNode* node = mScene->getRootSceneNode()->createChildSceneNode();
        node->attachObject(entity);
        place(node, box);
        return node;
    }

    // A copy of the engine's cube with white vertex colours, which the vertex-colour pass keeps
    // the lit colour by; without them it would draw black.
    Ogre::MeshPtr whiteCube()
    {
        Ogre::Entity* prefab = mScene->createEntity(Ogre::SceneManager::PT_CUBE);
        mCopies.push_back(mName + "Box" + std::to_string(mCopies.size()));
        Ogre::MeshPtr copy = prefab->getMesh()->clone(mCopies.back());
        mScene->destroyEntity(prefab);
        copy->setLodStrategy(ogreLodStrategy());
        if (copy->sharedVertexData)
            addWhiteColours(*copy->sharedVertexData);
        for (Ogre::SubMesh* part : copy->getSubMeshes()) {
            if (!part->useSharedVertices)
                addWhiteColours(*part->vertexData);
        }
        return copy;
    }

    static void addWhiteColours(Ogre::VertexData& data)
    {
        const unsigned short source = data.vertexBufferBinding->getNextIndex();
        data.vertexDeclaration->addElement(source, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
        Ogre::HardwareVertexBufferSharedPtr colours = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            sizeof(Ogre::uint32), data.vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        const std::vector<Ogre::uint32> white(data.vertexCount, 0xFFFFFFFFu);
        colours->writeData(0, white.size() * sizeof(Ogre::uint32), white.data(), true);
        data.vertexBufferBinding->setBinding(source, colours);
    }

    static void place(Ogre::SceneNode* node, const Ogre::AxisAlignedBox& box)
    {
        node->setPosition(box.getCenter());
        node->setScale(box.getSize() / kCubeSide);
    }

    Ogre::Camera* cameraFor(const render::OgreView& view)
    {
        Ogre::Camera*& camera = mCameras[&view];
        if (!camera)
            camera = mScene->createCamera(mName + "Camera" + std::to_string(mCameras.size()));
        return camera;
    }

    static void copyCamera(const Ogre::Camera& source, Ogre::Camera& camera)
    {
        camera.setProjectionType(source.getProjectionType());
        camera.setFOVy(source.getFOVy());
        camera.setOrthoWindow(source.getOrthoWindowWidth(), source.getOrthoWindowHeight());
        camera.setNearClipDistance(source.getNearClipDistance());
        camera.setFarClipDistance(source.getFarClipDistance());
        camera.setAspectRatio(source.getAspectRatio());
        // Where the view's camera stands before its mirror: the copy mirrors itself below.
        camera.setPosition(source.getRealPosition());
        camera.setOrientation(source.getRealOrientation());
        if (source.isReflected())
            camera.enableReflection(source.getReflectionPlane());
        else
            camera.disableReflection();
    }

    render::OgreEngine& mEngine;
    const std::string mName;
    const Meshes mMeshes;
    std::vector<std::string> mCopies;
    Ogre::MeshPtr mCube;
    Ogre::SceneManager* mScene = nullptr;
    std::map<const render::Board*, Ogre::SceneNode*> mBoxes;
    std::map<const render::OgreView*, Ogre::Camera*> mCameras;
    std::vector<Ogre::Entity*> mDressed;
};
