#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/drawing-reports/shop-drawings/Ui_ShopDrawingsWidget.h"

#include "Drawings/DrawingPages.h"
#include "ui/drawing-reports/shop-drawings/ReportPrinting.h"

#include <vector>

class IEntity;
class QPrinter;
namespace render {
class Object;
}

// Reports > Shop Drawings: the checked drawings of one container, one a cell, on pages of a
// chosen format, orientation and grid, each with its view's name, its lines and the scale it
// is drawn at; saved as PDF or previewed and printed. Printing leaves the model, the history
// and the selection as they were. The choices are not kept between openings.
class ShopDrawingsDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ShopDrawingsDialog(QWidget* parent = nullptr);

public slots:
    void onContainerChanged(int index);
    void onManualScaleModeToggled(bool on);
    void onNext();
    void onBack();
    void onSave();
    void onPreviewAndPrint();
    void onPrint(QPrinter* printer);

private:
    // The containers of the box, item i at entry i; not owned.
    struct Cache
    {
        std::vector<IEntity*> containers;
        std::vector<render::Object*> objects;
    };

    void setupUserInterface();
    void setupContainers();
    // False, after its box, when no drawing is checked.
    bool hasSelectedItems() const;
    IEntity* currentContainer() const;
    render::Object* currentObject() const;
    void render(QPainter& painter, const std::vector<int>& ids, const reporting::DrawingPages::Cell& cell) const;

    Ui_ShopDrawingsWidget m_ui;
    ReportPrinting m_printing{m_ui};
    Cache m_cache;
};
