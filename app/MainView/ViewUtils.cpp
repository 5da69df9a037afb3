#include "MainView/ViewUtils.h"

#include "Scene/GraphicsHolder.h"
#include "Model/IEntity.h"
#include "Model/IEntityIdentity.h"
#include "Model/ItemIdentifier.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/OgreView.h"
#include "Views/PictureScope.h"
#include "Views/ViewLayout.h"

namespace ViewUtils {
namespace {

render::OgreView* viewOfType(const render::ViewLayout& layout, render::View::ViewType type)
{
    for (render::View* view : layout.views())
        if (view->viewType() == type)
            if (auto* ogre = dynamic_cast<render::OgreView*>(view))
                return ogre;
    return nullptr;
}

render::OgreView* sourceView(const render::ViewLayout& layout)
{
    if (render::OgreView* perspective = viewOfType(layout, render::View::VT_PERSPECTIVE))
        return perspective;
    return layout.views().empty() ? nullptr : dynamic_cast<render::OgreView*>(layout.views().front());
}

} // namespace

bool target(render::OgreView& view, render::Object* object)
{
    if (auto* project = qobject_cast<render::Project*>(object))
        view.setViewMode(project);
    else if (auto* assembly = qobject_cast<render::Assembly*>(object))
        view.setViewMode(assembly);
    else if (auto* board = qobject_cast<render::Board*>(object))
        view.setViewMode(board);
    else
        return false;
    return true;
}

namespace {

// Turns the view to the type at the object, with the grid and title off and hints and dimension
// lines on, and with the lines of the source view it stands in for; renders the object over white
// (as wireframe on request). The scene and the view are given back as they were, whatever the
// view showed before.
QPixmap renderTurned(render::OgreView& view, render::OgreView* source, render::Object* object,
                     render::View::ViewType type, const QSize& size, bool fitFirst, bool wireframe)
{
    const render::PictureScope scene(view);
    view.setView(type, fitFirst);
    target(view, object);
    view.showGrid(false);
    view.showHints(true);
    view.showTitle(false);
    view.showDimLines(true);
    if (render::IDimensioningCoordinator* lines = view.dimensioningCoordinator())
        lines->copyElements(source ? source->dimensioningCoordinator() : nullptr);
    if (fitFirst)
        view.resize(size.width(), size.height(), true);

    QPixmap picture;
    view.render(picture, object, 1.0f, 1.0f, 1.0f, size.width(), size.height(), wireframe, true);
    return picture;
}

} // namespace

QPixmap getScreenshot(render::Object* object, render::ViewLayout* layout, const QSize& size)
{
    if (!object || !layout)
        return QPixmap();
    render::OgreView* source = sourceView(*layout);
    render::OgreView* view = viewOfType(*layout, render::View::VT_IMAGE);
    // Without a picture view the source view makes the picture and gets its own type back.
    if (!view)
        view = source;
    if (!view)
        return QPixmap();
    return renderTurned(*view, source, object, render::View::VT_PERSPECTIVE, size, false, false);
}

QPixmap getSidePicture(render::Object* object, render::ViewLayout& layout, render::View::ViewType side,
                       const QSize& size, bool wireframe)
{
    render::OgreView* view = viewOfType(layout, render::View::VT_IMAGE);
    if (!object || !view)
        return QPixmap();
    render::OgreView* source = viewOfType(layout, side);
    if (!source && !layout.views().empty())
        source = dynamic_cast<render::OgreView*>(layout.views().front());
    return renderTurned(*view, source, object, side, size, true, wireframe);
}

QPixmap getScreenshot(IEntity* entity, render::ViewLayout* layout, const QSize& size)
{
    const auto* identity = dynamic_cast<const IEntityIdentity*>(entity);
    ItemIdentifier identifier;
    if (!identity || !identity->getIdentifier(&identifier))
        return QPixmap();
    return getScreenshot(GraphicsHolder::m_instance.getItem<render::Object>(identifier), layout, size);
}

} // namespace ViewUtils
