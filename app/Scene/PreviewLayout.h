#pragma once

#include "Scene/GraphicsHolder.h"
#include "Model/ItemIdentifier.h"
#include "View.h"
#include "Views/ViewLayout.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class IEntity;

namespace Ogre {
class Entity;
class SceneManager;
} // namespace Ogre

class QFrame;

namespace render {
class Object;
class OgreView;
class Project;
} // namespace render

// One model item on its own, in the engine's preview scene, in a single framed perspective
// view. The layout keeps a registry of its own, so previews never reach the main scene's.
class PreviewLayout : public render::ViewLayout
{
    Q_OBJECT

public:
    explicit PreviewLayout(QWidget* parent);
    ~PreviewLayout() override;

    // Called by every layout's destructor; the main window installs it. Empty: nothing called.
    static void setClosedHook(std::function<void(PreviewLayout*)> hook);

    void setPreview(CBoard* board);
    void setPreview(CAssembly* assembly);
    void setPreview(CDoor* door);
    void setPreview(CDrawer* drawer);
    void setPreview(CHardware* hardware);
    void clearPreview();

    static render::Object* createViewObject(IEntity* entity, int kind, const ItemIdentifier& id,
                                            GraphicsHolder* holder, render::Project* room);
    static void deleteViewObject(render::Object* object, int kind, ItemIdentifier& id, GraphicsHolder* holder);

    render::OgreView* getPerspectiveView() const;
    render::Object* getPreviewObject() const { return mPreviewObject; }
    int previewType() const { return mPreviewType; }
    const GraphicsHolder& graphicsHolder() const { return mGraphicsHolder; }
    // The registry previews draw into.
    GraphicsHolder& graphicsHolder() { return mGraphicsHolder; }

    void initialize() override;
    void setViewLayout(int count) override;
    void prepareLayoutSets();

private:
    void showPreview(IEntity* entity, int kind);
    void deleteRoom();

    std::map<render::View::ViewType, QFrame*> mViewFrames;
    std::vector<std::vector<render::View::ViewType>> mLayoutSets;
    Ogre::SceneManager* mPreviewScene;
    render::Object* mPreviewObject = nullptr;
    GraphicsHolder mGraphicsHolder;
    std::unique_ptr<ItemIdentifier> mPreviewIdentifier;
    int mPreviewType = 0;
};
