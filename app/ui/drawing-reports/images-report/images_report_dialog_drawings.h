#pragma once

#include "ui/drawing-reports/images-report/images_report_dialog_base.h"

class DrawingsTableView;
class NumberSpinBox;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QToolButton;

namespace reporting {

// The scale of a scale menu entry: "Full", "Half" and "Quarter" sizes give 1, 2 and 4, a size
// "(1/n Size)" gives n; 0 for a text without one.
double parseScale(const QString& text);

// "Shop Drawings" of the report family: one cell per chosen saved drawing of a container,
// framed by an automatic, cropped or manual scale that it may name.
class images_report_dialog_drawings : public images_report_dialog_base
{
    Q_OBJECT

public:
    // viewNumber -1: none; otherwise the current container's drawing shown in that view is
    // chosen.
    explicit images_report_dialog_drawings(QWidget* parent = nullptr, int viewNumber = -1);

    std::vector<int> get_target_list(int* count, int* columns, int* rows) override;
    DrawingsTableView* drawingList() const { return m_drawings; }

    // The texts of the scale menu, a separator (empty text) between its two groups.
    static QStringList scaleEntries();

    // Kept while the program runs: the last manual scale and the last scale mode.
    static double m_scale_value;
    static int m_button_index;

public slots:
    void on_combo_change(int index);
    void on_scale_toggled(bool checked);
    void show_scales();

protected:
    void create_components() override;
    void make_connections() override;
    void do_layout() override;
    bool isEntityFiltered(IEntity* entity) override;
    void render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                const DrawingPages::Cell& cell) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setup_for_view(int viewNumber);

    DrawingsTableView* m_drawings = nullptr;
    QRadioButton* m_metric = nullptr;
    QRadioButton* m_imperial = nullptr;
    NumberSpinBox* m_scale = nullptr;
    QCheckBox* m_print_scale = nullptr;
    QButtonGroup* m_scale_modes = nullptr;
    QToolButton* m_scales_menu = nullptr;
    QCheckBox* m_unit_boxes = nullptr;
};

} // namespace reporting
