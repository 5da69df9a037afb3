#pragma once

#include "PreviewFixture.h"

#include "Reporting/parts_list_report.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/Ui_ReportDialog.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace preview_test {

// The report wizard over the fixture's project, shown and driven by clicks and keys.
class WizardFixture : public PreviewFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new wizard bound to the report (the parts list of the fixture when null), shown.
    reporting::ReportDialog& open(int reportType = 0, reporting::reports_base* report = nullptr);
    Ui_ReportDialog& ui() const { return m_wizard->form(); }

    static QStringList texts(const QListWidget* list);
    static QStringList entries(const QComboBox* box);
    // Clicks each named item of the list, which toggles its selection.
    static void pick(QListWidget* list, const QStringList& names);
    // Moves the named columns to the selected list with ">".
    void select(const QStringList& names);
    // Chooses the entry of that text in the box's popup, as a user does.
    static void choose(QComboBox* box, const QString& text);
    static void type(QComboBox* box, const QString& text);
    bool ascending(int slot) const;

    std::unique_ptr<reporting::parts_list_report> m_report;
    std::unique_ptr<reporting::ReportDialog> m_wizard;
};

} // namespace preview_test
