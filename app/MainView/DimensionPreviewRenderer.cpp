#include "MainView/DimensionPreviewRenderer.h"

#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "commands/CController.h"
#include "commands/CInsertDimModeCommand.h"

#include "Overlay/OgreDimensionOverlayElement.h"
#include "Views/OgreView.h"
#include "Views/OgreViewTitle.h"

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

// The small style of the dimension element for a preview; the element's own style comes back
// afterwards, so that its label height still follows the view.
class PreviewDimensionStyle
{
public:
    explicit PreviewDimensionStyle(const render::OgreView& view)
    {
        const auto* title = dynamic_cast<const render::OgreViewTitle*>(view.titleOverlay());
        m_element = title ? title->dimensionElement() : nullptr;
        if (!m_element)
            return;
        m_extension = m_element->getExtendBeyondDimLine();
        m_textOffset = m_element->getTextOffset();
        m_arrowSize = m_element->getArrowSize();
        m_lineWidth = m_element->getLineWidth();
        m_fontName = m_element->getFontName();
        m_charHeight = m_element->getCharHeight();
        apply(2, -1, 7, 1, render::OgreViewTitle::kFontName, 10);
    }
    ~PreviewDimensionStyle()
    {
        if (m_element)
            apply(m_extension, m_textOffset, m_arrowSize, m_lineWidth, m_fontName, m_charHeight);
    }
    PreviewDimensionStyle(const PreviewDimensionStyle&) = delete;
    PreviewDimensionStyle& operator=(const PreviewDimensionStyle&) = delete;

private:
    void apply(int extension, int textOffset, int arrowSize, int lineWidth, const std::string& fontName,
               float charHeight)
    {
        m_element->setExtendBeyondDimLine(extension);
        m_element->setTextOffset(textOffset);
        m_element->setArrowSize(arrowSize);
        m_element->setLineWidth(lineWidth);
        // An element without a font keeps none.
        if (!fontName.empty())
            m_element->setFontName(fontName);
        m_element->setCharHeight(charHeight);
    }

    render::OgreDimensionOverlayElement* m_element = nullptr;
    int m_extension = 0;
    int m_textOffset = 0;
    int m_arrowSize = 0;
    int m_lineWidth = 0;
    std::string m_fontName;
    float m_charHeight = 0;
};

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
        const PreviewDimensionStyle style(*image);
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
