#pragma once

#include "ui/help/CHelpDialog.h"

#include <QPointer>

#include <map>
#include <vector>

class CuttingLayoutWidget;
class OptimizationResults;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace reporting {

class report_page_viewer_widget;

// A second, simpler window of the optimized layouts report: one cached page widget per sheet,
// built from the general report table and print view, and a DXF export of the layouts. No
// menu opens it.
class optimized_layouts_report_widget : public CHelpDialog
{
    Q_OBJECT
public:
    explicit optimized_layouts_report_widget(QWidget* parent = nullptr);
    ~optimized_layouts_report_widget() override;

    // The material groups dialog; when accepted the boards its groups hold and the parts tree
    // marks are cut and the first page shown.
    bool checkMaterialGroups();
    void reload_data();
    void load_data();
    // The sheets under the material type filter and their unfiltered indexes (none for all).
    void getFilteredResults(OptimizationResults& results, std::vector<int>& indexes) const;

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    // The page widgets built so far, by page index.
    const std::map<int, QPointer<report_page_viewer_widget>>& cachedPages() const { return m_pages; }
    CuttingLayoutWidget& dataProvider() const { return *m_dataProvider; }

public slots:
    void on_next_click();
    void on_previous_click();
    void on_print_click();
    void on_save_click();
    void on_export_click();
    void on_preview_click();
    void on_wirefame_click();
    void on_dimension_click();
    void on_material_changed();
    void print(QPrinter* printer);

private:
    void buildLayout();
    void connectControls();
    void dropCachedPages();
    QVector<QStringList> create_top_data(const OptimizationResults& results, int sheet) const;
    QVector<QStringList> create_below_data(const OptimizationResults& results, int sheet) const;
    report_page_viewer_widget* pageWidget(int page);
    void showWidget(report_page_viewer_widget* page);

    int m_currentPage = 0;
    int m_pageCount = 0;
    QScrollArea* m_scrollArea;
    QPushButton* m_next;
    QPushButton* m_previous;
    QPushButton* m_print;
    QPushButton* m_export;
    QPushButton* m_save;
    QPushButton* m_close;
    QPushButton* m_preview;
    QLabel* m_pageLabel;
    QCheckBox* m_wireframe;
    QCheckBox* m_dimension;
    QComboBox* m_materialType;
    CuttingLayoutWidget* m_dataProvider;
    QString m_lastSaveFolder;
    std::map<int, QPointer<report_page_viewer_widget>> m_pages;
};

} // namespace reporting
