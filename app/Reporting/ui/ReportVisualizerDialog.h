#pragma once

#include "Reporting/report_configuration.h"
#include "ui/dialogs/BaseDialog.h"

#include <QList>
#include <QPagedPaintDevice>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <memory>
#include <vector>

class QTableView;
class QTreeView;
class Ui_ReportVisualizerDialog;
class Ui_ReportVisualizerTitleWidget;

namespace reporting {

class preview_options_configuration;
class reporting_table_widget;
class reports_base;
class table_print_view;
class ReportingTreeWidget;

// The result of a tabular report (or the Export Preview of a spreadsheet): the report table
// shown page by page, printed and saved as PDF, CSV and cut-list files. Boxes and file names go
// through the controller's prompt; the print, font and colour dialogs through ModalDialogs.
class ReportVisualizerDialog : public BaseDialog
{
    Q_OBJECT

public:
    // Run the report and show the preview; every failure is told in a box and shows no preview.
    // boardsOnly leaves out the rows of containers (a cut list lists only what is cut).
    static void visualize_data(int reportType, reports_base* report, QWidget* parent,
                               const report_configuration& configuration, bool boardsOnly = false);
    // columns without "#"; selectedItems as the user chose them, with "#" for numbering.
    static void visualize_data(int reportType, reports_base* report, QWidget* parent, const QStringList& columns,
                               const QStringList& selectedItems, const std::vector<field_ordering>& orderings,
                               const QString& filter, bool boardsOnly = false);

    // The query stands on a result with at least one row; the report is not owned. boardsOnly
    // leaves out the rows whose first always-added column (the board's key) is NULL.
    ReportVisualizerDialog(int reportType, reports_base* report, QSqlQuery& query, QWidget* parent, bool numbering,
                           const QStringList& hierarchyColumns, bool boardsOnly = false);
    ReportVisualizerDialog(const QTableView* view, QWidget* parent);
    ReportVisualizerDialog(const QTreeView* view, QWidget* parent);
    ~ReportVisualizerDialog() override;

    // Fills the available screen area, then runs modally.
    int exec() override;
    // The cut-list file of a dialog that is never shown; its boxes belong to the parent.
    void export_report_file();
    static QString formatError(const QSqlError& error);
    // What an information box says when the report finds no rows.
    static QString emptyResultText(int reportType);
    // The options of this report kind in the report configuration store, or null.
    preview_options_configuration* getPreviewConfig() const;

    reporting_table_widget* table() const { return m_table.get(); }
    table_print_view* view() const;
    bool hierarchicalViewCancelled() const { return m_hierarchicalViewCancelled; }

public slots:
    void onExportPDF();
    void onPrint();
    void onExportCSV();
    void on_change_font_action();
    void on_change_color_action();
    void change_page_parameters();
    void on_hierarchical_view();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReportVisualizerDialog(QWidget* parent);
    void build_from_query(QSqlQuery& query, bool boardsOnly);
    // Under a purchase list: the materials whose sheets have no price.
    void add_unpriced_note();
    void build_hierarchy_tree();
    // The columns of the tree that group, first level first.
    QList<int> hierarchy_level_columns() const;
    void complete(const QString& title);
    void set_up_components();
    void set_up_title_bar();
    void apply_preview_options();
    void connect_title_bar();
    QSizeF screen_page_size() const;
    void prepare_printer(QPrinter& printer) const;
    // The last column holds the purchase list's size ids, which no file shows.
    int dropped_columns() const;
    // Prints the table as it is previewed, a purchase list with its grand total under it.
    void print_table(QPrinter& printer);
    bool folder_is_writable(const QString& path) const;

    std::unique_ptr<ReportingTreeWidget> m_hierarchyTree;
    std::unique_ptr<reporting_table_widget> m_table;
    QString m_lastPdfFolder;
    QStringList m_hierarchyColumns;
    int m_reportType = 0;
    bool m_numbering = false;
    bool m_hierarchicalViewCancelled = false;
    reports_base* m_report = nullptr;
    std::unique_ptr<Ui_ReportVisualizerDialog> m_ui;
    std::unique_ptr<Ui_ReportVisualizerTitleWidget> m_title;
    QPagedPaintDevice::PageSize m_pageSize = QPagedPaintDevice::A0;
    QPrinter::Orientation m_orientation = QPrinter::Portrait;
    bool m_pageMarkers = true;
};

} // namespace reporting
