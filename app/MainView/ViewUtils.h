#pragma once

#include "View.h"

#include <QPixmap>
#include <QSize>

class IEntity;
namespace render {
class Object;
class OgreView;
class ViewLayout;
} // namespace render

// Pictures of one item rendered off screen through a layout's views.
namespace ViewUtils {

// Targets the view at a project, an assembly or a board; false for any other kind.
bool target(render::OgreView& view, render::Object* object);

// The object alone at that size over white, through the layout's picture view (its Image view,
// else its first perspective view), with the grid and title off and hints and dimension lines
// on; the view's target and camera type are put back afterwards. Null for a null object or a
// layout without views.
QPixmap getScreenshot(render::Object* object, render::ViewLayout* layout, const QSize& size);
// The object seen from that side through the layout's Image view only, fitted to the size, with
// the same switches and the lines the layout's view of that side shows, drawn as wireframe on
// request; null without an object or an Image view.
QPixmap getSidePicture(render::Object* object, render::ViewLayout& layout, render::View::ViewType side,
                       const QSize& size, bool wireframe = false);
// The same as getScreenshot for a model entity, through its render object in the main registry; null when it
// has none.
QPixmap getScreenshot(IEntity* entity, render::ViewLayout* layout, const QSize& size);

} // namespace ViewUtils
