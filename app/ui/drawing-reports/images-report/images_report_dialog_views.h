#pragma once

#include "ui/drawing-reports/images-report/images_report_dialog_base.h"

class QCheckBox;
class QGroupBox;

namespace reporting {

// "2D Images Report": one cell per chosen side of an assembly, door, drawer or hardware; the
// chosen sides are kept in the report settings with the page choices.
class images_report_dialog_views : public images_report_dialog_base
{
    Q_OBJECT

public:
    explicit images_report_dialog_views(QWidget* parent = nullptr);

    std::vector<int> get_target_list(int* count, int* columns, int* rows) override;

public slots:
    void on_cancel() override;

protected:
    void create_components() override;
    void do_layout() override;
    void initialize_settings() override;
    bool isEntityFiltered(IEntity* entity) override;
    void render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                const DrawingPages::Cell& cell) override;

private:
    QCheckBox* m_top = nullptr;
    QCheckBox* m_left = nullptr;
    QCheckBox* m_right = nullptr;
    QCheckBox* m_bottom = nullptr;
    QCheckBox* m_front = nullptr;
    QCheckBox* m_back = nullptr;
    QGroupBox* m_views = nullptr;
};

} // namespace reporting
