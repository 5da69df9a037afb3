#pragma once

#include "Engine/EditorMap.h"
#include "Views/IViewTools.h"

class OgreContourEditor;
class OgreSlantingEditor;

namespace render {

// The program's view tools: one outline editor per board and one slanting editor per object,
// shared by the views that edit it, and each view's dimensioning tool and overlay layer.
// Editors must go before the engine.
class ViewTools : public IViewTools
{
public:
    ViewTools();
    ~ViewTools() override;

    std::unique_ptr<IDimensioningCoordinator> createDimensioningCoordinator(OgreView* view) override;
    std::unique_ptr<Ogre::RenderTargetListener> createViewTitle(OgreView* view) override;
    IContourEditor* createContourEditor(Board* board) override;
    void deleteContourEditor(Board* board) override;
    ISlantingEditor* createSlantingEditor(Object* object) override;
    void deleteSlantingEditor(Object* object) override;

private:
    EditorMap<Board, OgreContourEditor> mContourEditors;
    EditorMap<Object, OgreSlantingEditor> mSlantingEditors;
};

} // namespace render
