#pragma once

#include "Drawings/DrawingPages.h"

#include <QDialog>
#include <QMap>

#include <vector>

class EntryGuard;
class IEntity;
class NumberSpinBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPrinter;
class QPushButton;
namespace render {
class Object;
}

namespace reporting {

// The view's word in the report settings: "back", "front", "top", "bottom", "left", "right";
// empty for any other view type.
QString get_view_text(int viewType);

// The dialogs that lay pictures of the model out on pages, a grid of cells each: page format
// and orientation, columns and rows and the container, kept in the report settings file;
// saved as PDF, printed or previewed. A variant decides what the cells hold.
class images_report_dialog_base : public QDialog
{
    Q_OBJECT

public:
    explicit images_report_dialog_base(QWidget* parent = nullptr);

    // Read by the drawings variant: label fractions as the drawing's view shows them.
    void setUseViewSettings(bool on) { m_useViewSettings = on; }
    bool useViewSettings() const { return m_useViewSettings; }
    // The targets (view types or drawing ids); through each pointer that is not null the
    // number of cells, of columns and of rows.
    virtual std::vector<int> get_target_list(int* count, int* columns, int* rows) = 0;

protected:
    virtual void create_components();
    virtual void make_connections();
    virtual void do_layout() {}
    virtual void initialize_settings();
    virtual void setup_printer(QPrinter& printer);
    virtual bool isEntityFiltered(IEntity*) { return false; }
    virtual void initialize_objects_box();
    virtual void render(QPainter& painter, render::Object* object, const std::vector<int>& targets,
                        const DrawingPages::Cell& cell) = 0;

    void closeEvent(QCloseEvent* event) override;
    // The index of the box's entry of that entity; 0 when none has it.
    int indexOf(const IEntity* entity) const;
    // The page's title band with the title centred on its baseline and the cell's outlines;
    // the band's height.
    static int paintTitleBand(QPainter& painter, const QRectF& cell, const QString& title);
    // The targets, with their number and the columns and rows through each pointer that is not null.
    std::vector<int> withGrid(std::vector<int> targets, int* count, int* columns, int* rows) const;

    // The rows every variant lays out: page alignment over page format, columns over rows,
    // the container beside its label; the wireframe choice, Preview, a stretch, Save, Print, Close.
    QGridLayout* pageLayout() const;
    QGridLayout* gridLayout() const;
    QHBoxLayout* containerLayout() const;
    void addOutputButtons(QHBoxLayout& buttons) const;

public slots:
    virtual void on_cancel();
    void on_print_click();
    void on_preview_click();
    void on_generate_click();
    void print(QPrinter* printer);

protected:
    QLabel* m_page_alignment_label = nullptr;
    QComboBox* m_page_alignment = nullptr;
    QLabel* m_page_format_label = nullptr;
    QComboBox* m_page_format = nullptr;
    QLabel* m_rows_label = nullptr;
    QLabel* m_columns_label = nullptr;
    NumberSpinBox* m_columns = nullptr;
    NumberSpinBox* m_rows = nullptr;
    // Holds Save, Print and Preview back while a field refuses what was typed.
    EntryGuard* m_entries = nullptr;
    QComboBox* m_wireframe = nullptr;
    QLabel* m_wireframe_label = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_preview = nullptr;
    QLabel* m_container_label = nullptr;
    QComboBox* m_objects = nullptr;

    QMap<int, render::Object*> m_render_objects;
    QMap<int, IEntity*> m_entities;

private:
    // False, after its box, when there is nothing to print.
    bool hasTargets(bool countOnly);
    void preparePrinter(QPrinter& printer) const;

    bool m_useViewSettings = false;
};

} // namespace reporting
