#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/drawing-reports/images-report/Ui_ImagesReportWidget.h"

#include "Drawings/DrawingPages.h"
#include "ui/drawing-reports/shop-drawings/ReportPrinting.h"

#include <vector>

class QPrinter;

namespace render {
class Object;
}

// The 2D images report: chosen sides of one assembly, door, drawer or hardware, one side a
// cell, with the dimension lines the main views of those sides show, on pages saved as PDF or
// previewed and printed. The page choices are not kept between openings.
class ImagesReportDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ImagesReportDialog(QWidget* parent = nullptr);

    // The view types of the checked sides, always in the order Back, Front, Top, Bottom, Left, Right.
    std::vector<int> getSelectedViews() const;

public slots:
    void onSave();
    void onPreviewAndPrint();
    void onPrint(QPrinter* printer);

private:
    void setupUserInterface();
    void setupContainers();
    // False, after its box, when no side is checked.
    bool hasSelectedViews() const;
    void render(QPainter& painter, render::Object* container, const std::vector<int>& targets,
                const reporting::DrawingPages::Cell& cell) const;

    Ui_ImagesReportWidget m_ui;
    ReportPrinting m_printing{m_ui};
    std::vector<render::Object*> m_objects;
};
