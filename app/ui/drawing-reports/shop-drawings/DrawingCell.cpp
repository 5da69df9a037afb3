/*
 * Paints a report cell in layers: outline and title bar, the rendered picture, the dimension
 * labels as text, then the scale label. Space for title and scale bar is measured first, and the
 * rest sets the picture's size in dots and in millimetres. The scale is chosen while the picture
 * is being rendered, through a callback that needs the live view, and is named only afterwards. A
 * step that cannot go on returns early and leaves what is already painted.
 */
#include "ui/drawing-reports/shop-drawings/DrawingCell.h"

#include "MainView/DimensionPreviewRenderer.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawing.h"
#include "Widgets/FractionSpinBox.h"

#include "View.h"
#include "Views/OgreView.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Between the cell's outline and its picture.
constexpr int kImageMargin = 3;
// The label's bar is a third higher than its text.
constexpr double kLabelBarFactor = 1.333;
// The label's box is wider than its text by this.
constexpr int kLabelPadding = 20;
const QColor kTitleBarColour(240, 240, 240);
// A font's em is this part of the row height the picture's glyphs take.
constexpr double kEmPerRow = 0.8;

// The texts are looked up in the "ShopDrawingsDialog" translation context, so they must be listed
// there to appear translated.
QString translated(const char* text) { return QCoreApplication::translate("ShopDrawingsDialog", text); }

// Writes each label as text, so that a printed page carries the numbers, not their pixels.
void writeLabels(QPainter& painter, const QPointF& pictureOrigin,
                 const std::vector<DimensionPreviewRenderer::Label>& labels)
{
    for (const DimensionPreviewRenderer::Label& label : labels) {
        painter.save();
        QFont font = painter.font();
        // A row height of 20 gives a 16 pixel font. The minimum of 1 matters because Qt rejects a
        // pixel size of zero or less.
        font.setPixelSize(std::max(1, qRound(label.rowHeight * kEmPerRow)));
        painter.setFont(font);
        painter.setPen(label.colour);
        // Moving comes before rotating, so the text turns about its own centre; the other way
        // round the offset would be rotated too.
        painter.translate(pictureOrigin + label.centre);
        painter.rotate(label.angle);
        const QFontMetricsF metrics(font, painter.device());
        // drawText takes the left end of the baseline. With an ascent of 12 and a descent of 4 the
        // baseline lies 4 below the centre, and the text reaches 8 both above and below it.
        painter.drawText(QPointF(-metrics.horizontalAdvance(label.text) / 2.0, (metrics.ascent() - metrics.descent()) / 2.0),
                         label.text);
        painter.restore();
    }
}

} // namespace

QString DrawingCell::viewName(int viewType)
{
    switch (viewType) {
    case render::View::VT_BACK: return QStringLiteral("Back");
    case render::View::VT_FRONT: return QStringLiteral("Front");
    case render::View::VT_TOP: return QStringLiteral("Top");
    case render::View::VT_BOTTOM: return QStringLiteral("Bottom");
    case render::View::VT_LEFT: return QStringLiteral("Left");
    case render::View::VT_RIGHT: return QStringLiteral("Right");
    default: return QString();
    }
}

QString DrawingCell::scaleLabel(double scale, bool imperial)
{
    return translated("Scale in %1 1:%2")
        .arg(imperial ? QStringLiteral("inches") : QStringLiteral("mm"), FractionSpinBox::s_textFromValue(scale, imperial));
}

void DrawingCell::paint(QPainter& painter, const QRectF& cell, const QString& title, CDimensionDrawing& drawing,
                        render::Object* object, const Options& options, double millimetresPerDot)
{
    painter.drawRect(cell);
    const double titleHeight = painter.boundingRect(cell, Qt::AlignHCenter, title).height();
    const QRect titleBar(static_cast<int>(cell.left()), static_cast<int>(cell.top()), static_cast<int>(cell.width()),
                         static_cast<int>(titleHeight));
    painter.fillRect(titleBar, kTitleBarColour);
    painter.drawText(titleBar, Qt::AlignCenter, title);
    painter.drawRect(titleBar);

    // Text 12 high gives a bar of 15, as 15.996 is cut to a whole number. Without a label the
    // picture gets this height.
    const int barHeight =
        options.labelled
            ? static_cast<int>(kLabelBarFactor * painter.boundingRect(cell, 0, translated("Scale")).height())
            : 0;
    const int width = static_cast<int>(cell.width()) - 2 * kImageMargin;
    // A 400 by 300 cell with a title of 20 and a bar of 15 leaves a picture of 394 by 259.
    const int height = static_cast<int>(cell.height() - 2 * kImageMargin - titleHeight - barHeight);
    OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    if (!layout || width <= 0 || height <= 0)
        return;

    DimensionPreviewRenderer::Picture how;
    how.target = object;
    how.background = Qt::white;
    how.wireframe = options.wireframe;
    how.unitBoxes = options.unitBoxes;
    how.printed = true;
    how.fractions = options.fractions;
    how.fontSize = options.fontSize;
    std::vector<DimensionPreviewRenderer::Label> labels;
    how.labels = &labels;
    // The printed size links dots to real lengths: 394 dots at 0.1 mm are 39.4 mm of paper.
    const QSizeF paper(width * millimetresPerDot, height * millimetresPerDot);
    DrawingScale::Choice choice;
    // The lambda fills choice by reference, since the object's bounds can only be asked of the
    // view being rendered. Both choice and labels must outlive the renderDrawing call.
    how.frame = [&](render::OgreView& view) {
        choice = DrawingScale::choose(options.mode, view.objectBoundingRect(), drawing.getPrintRect(),
                                      options.manualScale, paper, options.imperial);
        if (choice.zoom)
            view.zoomToRect(*choice.zoom);
    };
    QPixmap picture;
    DimensionPreviewRenderer renderer(*layout);
    if (!renderer.renderDrawing(drawing, how, width, height, picture))
        return;
    const QRect pictureBox(static_cast<int>(cell.left() + kImageMargin),
                           static_cast<int>(cell.top() + kImageMargin + titleHeight), width, height);
    painter.drawPixmap(pictureBox, picture);
    // Label centres count from the picture's top left corner, and the text goes on after the
    // pixmap so that it is not covered.
    writeLabels(painter, pictureBox.topLeft(), labels);
    // A choice without a scale leaves the reserved bar blank.
    if (!options.labelled || !choice.scale)
        return;
    const QString label = scaleLabel(*choice.scale, options.imperial);
    // The box sits on the cell's bottom edge and follows its text: a label 100 wide gets a box of
    // 120.
    const QRect box(static_cast<int>(cell.left()), static_cast<int>(cell.top() + cell.height() - barHeight),
                    static_cast<int>(painter.boundingRect(cell, Qt::AlignLeft, label).width() + kLabelPadding),
                    barHeight);
    painter.fillRect(box, Qt::white);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, label);
}
