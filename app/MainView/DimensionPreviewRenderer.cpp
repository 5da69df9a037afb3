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
#include "Views/PictureScope.h"
#include "Views/IViewSelection.h"
#include "Views/OgreViewTitle.h"
#include "Views/ViewServices.h"

#include <QPixmap>
#include <QScopedValueRollback>
#include <QStringList>
#include <QtMath>

#include <cmath>

#include <memory>

namespace {

// Without a target of a kind it takes, the view shows nothing.
void showTarget(render::OgreView& view, render::Object* target)
{
    if (!ViewUtils::target(view, target))
        view.resetViewMode();
}

// The style of the dimension element for a picture: small for a preview, lines 1 px wide in
// print. The element's own style comes back afterwards, so that the view draws as before.
class PictureDimensionStyle
{
public:
    PictureDimensionStyle(const render::OgreView& view, bool printed)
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
        if (printed)
            m_element->setLineWidth(1);
        else
            apply(2, -1, 7, 1, render::OgreViewTitle::kFontName, 10);
    }
    ~PictureDimensionStyle()
    {
        if (m_element)
            apply(m_extension, m_textOffset, m_arrowSize, m_lineWidth, m_fontName, m_charHeight);
    }
    PictureDimensionStyle(const PictureDimensionStyle&) = delete;
    PictureDimensionStyle& operator=(const PictureDimensionStyle&) = delete;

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

// A printed picture shows the view-dependent details in dimensioning mode; entering it would
// clear the selection, which is put aside and back instead.
class PrintMode
{
public:
    PrintMode(render::OgreView& view, const DimensionPreviewRenderer::Picture& how)
        : m_view(how.printed ? &view : nullptr)
        , m_selection(render::ViewServices::selection())
    {
        if (!m_view)
            return;
        if (m_selection)
            m_selection->holdSelection();
        view.setAlwaysShowViewDependentDetails(true);
        view.enterDimensioningMode(true);
        view.setDimensionFontSize(how.fontSize);
    }
    ~PrintMode()
    {
        if (!m_view)
            return;
        m_view->setAlwaysShowViewDependentDetails(false);
        m_view->enterDimensioningMode(false);
        if (m_selection)
            m_selection->restoreSelection();
    }
    PrintMode(const PrintMode&) = delete;
    PrintMode& operator=(const PrintMode&) = delete;

private:
    render::OgreView* m_view;
    render::IViewSelection* m_selection;
};

// Takes the labels' glyphs out of the view's picture while it lives; labels() hands back what
// the picture left out, each row on its own, in the picture's pixels.
class LabelsLeftOut
{
public:
    LabelsLeftOut(const render::OgreView& view, bool active)
    {
        const auto* title = dynamic_cast<const render::OgreViewTitle*>(view.titleOverlay());
        m_element = active && title ? title->dimensionElement() : nullptr;
        if (m_element)
            m_element->setLabelsDrawn(false);
    }
    ~LabelsLeftOut()
    {
        if (m_element)
            m_element->setLabelsDrawn(true);
    }
    LabelsLeftOut(const LabelsLeftOut&) = delete;
    LabelsLeftOut& operator=(const LabelsLeftOut&) = delete;

    std::vector<DimensionPreviewRenderer::Label> labels(int pictureHeight) const
    {
        std::vector<DimensionPreviewRenderer::Label> labels;
        if (!m_element)
            return labels;
        const render::DimensionGeometry::Style& style = m_element->style();
        const Ogre::ColourValue colour = m_element->getTextColour();
        for (const auto& line : m_element->dimensionLines()) {
            const QStringList rows = QString::fromStdString(line.label.asUTF8()).split(QChar('\n'));
            for (int row = 0; row < rows.size(); ++row) {
                const render::DimensionGeometry::LabelRow at =
                    render::DimensionGeometry::labelRow(line.firstEnd, line.secondEnd, style, row);
                DimensionPreviewRenderer::Label label;
                label.text = rows[row];
                // The view counts y up from the bottom.
                label.centre = QPointF(at.centre.x, pictureHeight - at.centre.y);
                label.angle = qRadiansToDegrees(std::atan2(-at.direction.y, at.direction.x));
                label.rowHeight = style.charHeight;
                label.colour = QColor::fromRgbF(colour.r, colour.g, colour.b);
                labels.push_back(label);
            }
        }
        return labels;
    }

private:
    render::OgreDimensionOverlayElement* m_element = nullptr;
};

// Opens the copy in the image view for the picture and closes it again.
class PreviewMode
{
public:
    PreviewMode(const CDimensionDrawing& drawing, int copyId, int imageView, bool silent)
        : m_silent(silent)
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

CDimensionDrawingMixinCollection* collectionOf(const CDimensionDrawing& drawing)
{
    if (auto* owner = dynamic_cast<CDimensionDrawingMixinCollection*>(drawing.getParent()))
        return owner;
    return getDrawingCollection(CController::getController()->accessModel());
}

} // namespace

bool DimensionPreviewRenderer::renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture)
{
    Picture how;
    how.wireframe = drawing.getWireframe();
    return renderDrawing(drawing, how, width, height, picture);
}

bool DimensionPreviewRenderer::renderDrawing(CDimensionDrawing& drawing, const Picture& how, int width, int height,
                                             QPixmap& picture)
{
    // A held image view has the type of its picture, not its own.
    render::OgreView* image = m_held ? m_held->image : m_layout.getView(render::View::VT_IMAGE, false, false);
    CDimensionDrawingMixinCollection* drawings = collectionOf(drawing);
    if (!image || !drawings)
        return false;
    const int viewNumber = drawing.getViewNumber();
    render::OgreView* drawingView =
        viewNumber >= 1 && viewNumber <= OgreViewLayout::kCellCount ? m_layout.getOgreView(viewNumber) : nullptr;
    const auto type = static_cast<render::View::ViewType>(drawing.getViewType());
    const auto targetOf = [&how, drawingView]() {
        return how.target ? how.target : drawingView ? drawingView->getViewTarget() : nullptr;
    };
    // A view that shows the image view's own target holds nothing: its target follows the turn.
    const bool holdable = m_listOpen && drawingView != image;
    render::Object* target = targetOf();
    const bool held = holdable && m_held && m_held->image == image && m_held->type == type &&
                      m_held->target == target && target && m_held->width == width && m_held->height == height;
    // The scene and the image view as they were before this picture; a list's are given back
    // at its close.
    std::unique_ptr<render::PictureScope> scene;
    if (!held) {
        release();
        scene = std::make_unique<render::PictureScope>(*image);
        image->setView(type, true);
        target = targetOf();
        if (!target)
            return false;
        showTarget(*image, target);
    }
    image->showGrid(false);
    image->showHints(how.printed);
    image->showTitle(false);
    image->showDimLines(how.printed);
    if (how.fractions)
        image->showFractionsForDimLines(*how.fractions);
    else if (drawingView)
        image->showFractionsForDimLines(drawingView->fractionsForDimLines());

    auto* copy = static_cast<CDimensionDrawing*>(drawing.clone(true, false));
    copy->setViewNumber(image->viewNumber());
    const int currentId = drawings->dimensionDrawings().getCurrentId();
    const int copyId = drawings->insertDimensionDrawing(copy, -1);
    {
        // Marks the view that the picture frames itself while it is taken.
        const QScopedValueRollback<render::OgreView*> framed(m_framing, image);
        PreviewMode mode(drawing, copyId, image->viewNumber(), drawing.isSilentUpdate() || how.printed);
        const PictureDimensionStyle style(*image, how.printed);
        // The window has the size from the list's previous picture: only the framing is redone.
        if (held)
            image->fitToObject();
        else
            image->resize(width, height, true);
        {
            const PrintMode print(*image, how);
            const QRectF printRect = drawing.getPrintRect();
            if (how.frame)
                how.frame(*image);
            else if (printRect.width() > 0 && printRect.height() > 0)
                image->zoomToRect(printRect);
            const LabelsLeftOut leftOut(*image, how.labels != nullptr);
            image->render(picture, target, static_cast<float>(how.background.redF()),
                          static_cast<float>(how.background.greenF()), static_cast<float>(how.background.blueF()),
                          width, height, how.wireframe, how.unitBoxes);
            if (how.labels)
                *how.labels = leftOut.labels(height);
        }
        if (holdable && !held)
            m_held = Held{image, type, target, width, height, std::move(scene)};
        scene.reset();
    }
    // Taken out whole: a pending deletion would keep every picture's copy until the next save.
    drawings->dimensionDrawings().extract(copyId);
    drawings->dimensionDrawings().setCurrentId(currentId);
    return !picture.isNull();
}

bool DimensionPreviewRenderer::framesItself(const render::OgreView& view) const
{
    return m_framing == &view;
}

void DimensionPreviewRenderer::openList()
{
    m_listOpen = true;
}

void DimensionPreviewRenderer::closeList()
{
    release();
    m_listOpen = false;
}

void DimensionPreviewRenderer::release()
{
    // The held view turns back as its scope ends.
    m_held.reset();
}
