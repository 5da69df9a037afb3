/*
 * Copies the pixels of a 3D view into an image while the dialog is constructed, then paints that
 * image under a title band when the page is rendered. The constructor first picks the current
 * container and then captures, so rendering depends only on m_capture and no longer on the live
 * view. The grid is fixed at one cell with an empty target list.
 */
#include "ui/drawing-reports/images-report/images_report_dialog_print_view.h"

#include "MainView/OgreViewLayout.h"
#include "Model/DimensionDrawingLookups.h"
#include "commands/CController.h"

#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QComboBox>
#include <QPainter>

namespace reporting {

namespace {

// Between the cell's sides and the picture, and below the title band.
constexpr int kMargin = 3;
constexpr int kBelowTitle = 6;

} // namespace

images_report_dialog_print_view::images_report_dialog_print_view(int viewNumber, QWidget* parent)
    : images_report_dialog_base(parent)
    , m_viewNumber(viewNumber)
{
    initialize_objects_box();
    selectCurrentContainer();
    captureView();
}

void images_report_dialog_print_view::selectCurrentContainer()
{
    m_objects->setCurrentIndex(indexOf(getDrawingEntity(CController::getController()->accessModel())));
}

void images_report_dialog_print_view::captureView()
{
    OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    render::OgreView* view = layout ? layout->getViewBySelfNumber(m_viewNumber, false, true) : nullptr;
    Ogre::RenderWindow* window = view ? view->getRenderWindow() : nullptr;
    // With no layout, view or window the capture stays null, and render then paints the title band
    // alone.
    if (!window)
        return;
    // The tracker stays suppressed until the pixels are copied, so it has to be restored after the
    // copy and not before.
    view->suppressTracker(true);
    view->update();
    view->requestUpdate();
    // The image format and PF_BYTE_RGBA share one byte order, and four bytes a pixel leave no
    // padding at row ends, so the window can be copied straight into the image's own memory.
    QImage image(static_cast<int>(window->getWidth()), static_cast<int>(window->getHeight()), QImage::Format_RGBA8888);
    const Ogre::PixelBox pixels(window->getWidth(), window->getHeight(), 1, Ogre::PF_BYTE_RGBA, image.bits());
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), pixels,
                                 Ogre::RenderTarget::FB_BACK);
    view->suppressTracker(false);
    m_capture = image.convertToFormat(QImage::Format_RGB32);
}

std::vector<int> images_report_dialog_print_view::get_target_list(int* count, int* columns, int* rows)
{
    for (int* one : {count, columns, rows})
        if (one)
            *one = 1;
    return {};
}

QRect images_report_dialog_print_view::pictureRect(const QSize& capture, const QRectF& cell, int titleHeight)
{
    // A 200 by 150 cell with a 20 high title leaves 194 by 121; a 400 by 200 capture then shrinks
    // to 194 by 97.
    const QSize room(static_cast<int>(cell.width()) - 2 * kMargin,
                     static_cast<int>(cell.height()) - titleHeight - kBelowTitle - kMargin);
    QSize size = capture;
    // A capture that fits keeps its size. The 1 by 1 minimum keeps the scaling target positive in
    // a tiny cell.
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    return QRect(static_cast<int>(cell.left() + cell.width() / 2) - size.width() / 2,
                 static_cast<int>(cell.top()) + titleHeight + kBelowTitle, size.width(), size.height());
}

void images_report_dialog_print_view::render(QPainter& painter, render::Object*, const std::vector<int>&,
                                             const DrawingPages::Cell& cell)
{
    const QRectF rect = cell.rect();
    const int titleHeight = paintTitleBand(painter, rect, QStringLiteral("3D View"));
    if (m_capture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(m_capture.size(), rect, titleHeight), m_capture);
}

} // namespace reporting
