#pragma once

#include "Reporting/OperatorType.h"
#include "Reporting/report_configuration.h"
#include "ui/dialogs/BaseDialog.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

class Ui_ReportDialog;
class QListWidget;

namespace reporting {

class column;
class configuration;
class reports_base;
class wizard_reports_configuration;

// The report wizard: the user picks the columns and their order, up to four order-by fields, a
// filter, keeps the choice under a name and runs the report into the preview. Boxes go through
// the controller's prompt.
class ReportDialog : public BaseDialog
{
    Q_OBJECT

public:
    using OperatorType = reporting::OperatorType;
    static const QString NEW_CONFIGURATION_MARKER;

    explicit ReportDialog(QWidget* parent = nullptr);
    ~ReportDialog() override;

    // Binds the report (not owned) once, before the dialog is shown; reportType is a report_type.
    void setReport(reports_base* report, int reportType);
    // Writes the project's boards into a cut-list file without showing the wizard.
    void exportCutlistReport();

    // Pairs of display name and ascending flag, from the enabled order-by slots that name a field.
    std::vector<field_ordering> get_columns_ordering() const;
    QStringList get_selected_column_names(bool withNumbering) const;
    Ui_ReportDialog& form() const { return *m_ui; }

public slots:
    void on_available_column_move();
    void on_selected_column_remove();
    void on_all_available_columns_move();
    void on_all_selected_columns_remove();
    void on_sorting_box_item_chosen(int slot);
    void on_sorting_button_clicked(int slot);
    void on_generate_button_click();
    void on_field_box_value_chosen(const QString& name);
    void on_expression_add_click();
    void on_open_bracket_click();
    void on_close_bracket_click();
    void on_logical_and_click();
    void on_logical_or_click();
    void updateAddExpressionButton();
    void on_configuration_choose(const QString& name);
    void on_new_configuration();
    void on_save();
    void on_delete();

private:
    void connect_controls();
    void connect_list(QListWidget* list, void (ReportDialog::*changed)(), void (ReportDialog::*selection)());
    void onAvailableColumnsListChanged();
    void onAvailableColumnsSelectionChanged();
    void onSelectedColumnsListChanged();
    void onSelectedColumnsSelectionChanged();
    void initialize_columns(reports_base* report);
    void defineColumn(const QString& name, const QVariant& type);
    void move_items(QListWidget* source, QListWidget* target, bool all);
    void refresh_box_items();
    void synchronize_order_by_fields();
    void reset_group_by_boxes(int first, bool disableFirst);
    void clear_group_by_boxes();
    void set_direction(int slot, bool ascending);
    void enable_slot(int slot, bool enabled);
    void insert_expression(const QString& text);
    void initialize_configurations_chooser(int reportType);
    void load_configuration(const configuration* config);
    void set_configuration_states(bool editable, bool save, bool create, bool remove);
    // The settings file section of this kind; null for edge banding, which the file does not keep.
    const char* settings_section() const;
    // Writes the store to the settings file; a failure is told and the configurations stay in memory.
    bool store_configurations();

    std::map<QString, std::unique_ptr<column>> m_columns;
    std::map<int, bool> m_directions;
    reports_base* m_report = nullptr;
    wizard_reports_configuration* m_configurations = nullptr;
    std::unique_ptr<wizard_reports_configuration> m_ownConfigurations;
    int m_reportType = -1;
    std::unique_ptr<Ui_ReportDialog> m_ui;
};

} // namespace reporting
