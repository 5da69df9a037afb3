#include "MainView/DimensionPreviewRenderer.h"

#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "commands/CController.h"
#include "commands/CInsertDimModeCommand.h"

#include "Views/OgreView.h"

#include <QPixmap>

#include <memory>

namespace {

// The background of previews: a pale blue.
constexpr float kBackgroundRed = 0.8f;
constexpr float kBackgroundGreen = 0.8f;
constexpr float kBackgroundBlue = 1.0f;

// Without a target of a kind it takes, the view shows nothing.
void showTarget(render::OgreView& view, render::Object* target)
{
    if (!ViewUtils::target(view, target))
        view.resetViewMode();
}

// Opens the copy in the image view for the picture and closes it again.
class PreviewMode
{
public:
    PreviewMode(const CDimensionDrawing& drawing, int copyId, int imageView)
        : m_silent(drawing.isSilentUpdate())
        , m_command(std::make_unique<CInsertDimModeCommand>())
    {
        m_command->setDrawingId(copyId);
        m_command->setView(imageView);
        m_command->setShowOnly(true);
        ItemIdentifier owner;
        if (drawing.getParent() && EntityGraphOperations::buildIdentifier(*drawing.getParent(), owner))
            m_command->setDrawingItemIdentifier(&owner);
        CController* controller = CController::getController();
        if (m_silent) {
            controller->emitModelChanged(m_command->Do(controller->accessModel()));
            m_open = true;
        } else {
            m_open = controller->executeCommand(m_command.release(), nullptr);
        }
    }
    ~PreviewMode()
    {
        if (!m_open)
            return;
        CController* controller = CController::getController();
        if (m_silent)
            controller->emitModelChanged(m_command->Undo(controller->accessModel()));
        else
            controller->Undo(true);
    }
    PreviewMode(const PreviewMode&) = delete;
    PreviewMode& operator=(const PreviewMode&) = delete;

private:
    bool m_silent;
    std::unique_ptr<CInsertDimModeCommand> m_command;
    bool m_open = false;
};

} // namespace

bool DimensionPreviewRenderer::renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture)
{
    render::OgreView* image = m_layout.getView(render::View::VT_IMAGE, false, false);
    CDimensionDrawingMixinCollection* drawings = getDrawingCollection(CController::getController()->accessModel());
    if (!image || !drawings)
        return false;
    const int viewNumber = drawing.getViewNumber();
    render::OgreView* drawingView =
        viewNumber >= 1 && viewNumber <= OgreViewLayout::kCellCount ? m_layout.getOgreView(viewNumber) : nullptr;
    image->setView(static_cast<render::View::ViewType>(drawing.getViewType()), true);
    render::Object* previousTarget = image->getViewTarget();
    render::Object* target = drawingView ? drawingView->getViewTarget() : nullptr;
    if (!target) {
        image->setView(render::View::VT_IMAGE, true);
        return false;
    }
    showTarget(*image, target);
    image->showGrid(false);
    image->showHints(false);
    image->showTitle(false);
    image->showDimLines(false);

    auto* copy = static_cast<CDimensionDrawing*>(drawing.clone(true, false));
    copy->setViewNumber(image->viewNumber());
    const int copyId = drawings->insertDimensionDrawing(copy, -1);
    {
        PreviewMode mode(drawing, copyId, image->viewNumber());
        image->resize(width, height, true);
        const QRectF printRect = drawing.getPrintRect();
        if (printRect.width() > 0 && printRect.height() > 0)
            image->zoomToRect(printRect);
        image->render(picture, target, kBackgroundRed, kBackgroundGreen, kBackgroundBlue, width, height,
                      drawing.getWireframe(), true);
        showTarget(*image, previousTarget);
        image->setView(render::View::VT_IMAGE, true);
    }
    // Taken out whole: a pending deletion would keep every preview's copy until the next save.
    drawings->dimensionDrawings().extract(copyId);
    return !picture.isNull();
}
