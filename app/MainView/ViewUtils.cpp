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
    const render::View::ViewType ownType = view->viewType();
    view->setView(render::View::VT_PERSPECTIVE, false);
    render::Object* previous = view->getViewTarget();
    target(*view, object);
    view->showGrid(false);
    view->showHints(true);
    view->showTitle(false);
    view->showDimLines(true);
    // The picture shows the lines of the view it stands in for.
    if (render::IDimensioningCoordinator* lines = view->dimensioningCoordinator())
        lines->copyElements(source ? source->dimensioningCoordinator() : nullptr);

    QPixmap picture;
    view->render(picture, object, 1.0f, 1.0f, 1.0f, size.width(), size.height(), false, true);

    if (!previous || !target(*view, previous))
        view->resetViewMode();
    view->setView(ownType, false);
    return picture;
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
