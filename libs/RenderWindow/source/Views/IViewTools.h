#pragma once

#include <memory>

namespace Ogre {
class RenderTargetListener;
}

namespace render {

class Board;
class IContourEditor;
class IDimensioningCoordinator;
class ISlantingEditor;
class Object;
class OgreView;

// Where the views get their dimension tool, overlay layer and editors from. The editors are
// shared per target: the last view to let go deletes one.
class IViewTools
{
public:
    virtual ~IViewTools() = default;
    virtual std::unique_ptr<IDimensioningCoordinator> createDimensioningCoordinator(OgreView* view) = 0;
    virtual std::unique_ptr<Ogre::RenderTargetListener> createViewTitle(OgreView* view) = 0;
    virtual IContourEditor* createContourEditor(Board* board) = 0;
    virtual void deleteContourEditor(Board* board) = 0;
    virtual ISlantingEditor* createSlantingEditor(Object* object) = 0;
    virtual void deleteSlantingEditor(Object* object) = 0;
};

} // namespace render
