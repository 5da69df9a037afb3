#pragma once

#include "ui/drawing-reports/images-report/images_report_dialog_base.h"

#include <QImage>

namespace reporting {

// The print of one 3D view: one cell, "3D View", holding the view's picture as it is drawn
// when the dialog is built. Never shown: it is built, prints and goes.
class images_report_dialog_print_view : public images_report_dialog_base
{
    Q_OBJECT

public:
    // Without a visible view of that number the cell holds no picture.
    images_report_dialog_print_view(int viewNumber, QWidget* parent = nullptr);

    const QImage& capture() const { return m_capture; }
    // Where the capture goes in a cell: fitted into its width and height with its aspect kept,
    // never enlarged, centred across; the title band above.
    static QRect pictureRect(const QSize& capture, const QRectF& cell, int titleHeight);
    std::vector<int> get_target_list(int* count, int* columns, int* rows) override;

protected:
    void setup_printer(QPrinter&) override {}
    void render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                const DrawingPages::Cell& cell) override;

private:
    void selectCurrentContainer();
    void captureView();

    int m_viewNumber;
    QImage m_capture;
};

} // namespace reporting
