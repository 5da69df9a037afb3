#pragma once

#include "Model/ItemIdentifier.h"
#include "Scene/GraphicsHolder.h"
#include "View.h"
#include "Views/ViewLayout.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CAssembly;
class CBoard;
class IEntity;
class QFrame;
class QMouseEvent;

namespace Ogre {
class SceneManager;
} // namespace Ogre

namespace render {
class Assembly;
class Object;
class OgreView;
class Project;
} // namespace render

namespace CabinetBuilder {

// The wizard's cabinet in one perspective view of a scene of its own, with a registry of its
// own: nothing of it reaches the workspace's scenes, registry or photo renders. It keeps the
// camera across reruns, highlights and hides parts on request and reports clicked parts.
class CWAPreviewLayoutWidget : public render::ViewLayout
{
    Q_OBJECT

public:
    explicit CWAPreviewLayoutWidget(QWidget* parent = nullptr);
    ~CWAPreviewLayoutWidget() override;

    // Called by every layout's destructor; the main window installs it. Empty: nothing called.
    static void setClosedHook(std::function<void(CWAPreviewLayoutWidget*)> hook);

    void initialize() override;
    void setViewLayout(int count) override;

    // Shows the assembly. With keepCamera, a result of the assembly shown already is brought
    // into the shown render objects (parts kept are updated in place, new ones added, gone ones
    // removed) and the camera keeps its direction; otherwise the shown assembly is replaced and
    // the camera looks from the default direction.
    void setPreview(CAssembly* assembly, bool keepCamera);
    void setPreview(IEntity* entity, int kind, bool keepCamera);
    void clearPreview();
    // Frames what is shown of the cabinet, looking as the camera looks now.
    void frameCabinet();
    // Angles in degrees about X, Y and Z.
    void setCameraViewDirection(float x, float y, float z);
    void update();
    // Nothing when no object is registered for the identifier.
    void selectBoard(const ItemIdentifier& identifier, bool on);
    void wireFrameObject(render::Object* object, bool on, bool recursive);
    // The render objects under the widget point, nearest first.
    std::vector<render::Object*> rayTraceObjectsAtThePoint(int x, int y);

    render::OgreView* perspectiveView() const;
    render::Assembly* renderAssembly() const { return mRenderAssembly; }
    const GraphicsHolder& registry() const { return mRegistry; }
    Ogre::SceneManager* sceneManager() const { return mScene; }

    // The colour a selected part is drawn in.
    static const Ogre::ColourValue kHighlightColour;

signals:
    void boardSelectionToggled(ItemIdentifier identifier);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SavedCamera
    {
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::Vector3 orientation = Ogre::Vector3::ZERO;
        float focalLength = 0;
        bool saved = false;
    };

    void createRoom();
    void deleteRoom();
    render::Object* createViewObject(IEntity* entity, int kind, const ItemIdentifier& identifier,
                                     render::Project* room);
    void showAssembly(int kind, bool keepCamera);
    void hideDecorations();
    bool showsResultOf(const CAssembly& assembly) const;
    void refreshAssembly(CAssembly& assembly);
    // The part's render board brought to the model board, or a new one; its identifier.
    ItemIdentifier refreshBoard(CBoard& board, const ItemIdentifier& identifier);
    template <class Front>
    ItemIdentifier refreshFront(Front& front, const ItemIdentifier& identifier, int boardType, int hardwareType);
    // Removes the registered children of the object that are not in the list.
    void removeOthers(render::Object& object, const std::vector<ItemIdentifier>& kept);
    void saveCamera();
    void restoreCamera();
    void findIntersections(const Ogre::Ray& ray, std::vector<render::Object*>& hits) const;
    // The first board under the point that the registry knows, or null.
    render::Object* registeredBoardAt(int x, int y);
    void onMousePressEvent(QMouseEvent* event);
    void onMouseMoveEvent(QMouseEvent* event);

    GraphicsHolder mRegistry;
    Ogre::SceneManager* mScene = nullptr;
    render::Project* mRoom = nullptr;
    render::Assembly* mRenderAssembly = nullptr;
    std::unique_ptr<ItemIdentifier> mPreviewIdentifier;
    int mPreviewShown = 0;
    std::map<render::View::ViewType, QFrame*> mFrames;
    SavedCamera mSavedCamera;
};

} // namespace CabinetBuilder
