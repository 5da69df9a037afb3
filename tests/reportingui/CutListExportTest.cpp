#include "BirchSheets.h"
#include "WizardFixture.h"

#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/PurchaseListWizard.h"
#include "Reporting/CReportTableProvider.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/report_type.h"

#include <QTextEdit>
#include "optimizer/OptimizationResults.h"

#include "Model/CModel.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "NullBoardRenderSide.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"

#include <QFile>
#include <QSqlQuery>
#include <QPushButton>
#include <QTest>

namespace preview_test {
namespace {

const QStringList kHeader = {"Part Name",     "Cut Thickness", "Cut Width",    "Cut Length",
                             "Material Type", "Material Name", "Copies Count"};

class CutListExport : public WizardFixture
{
protected:
    void exportFile()
    {
        reporting::ReportDialog wizard;
        wizard.setReport(m_report.get(), reporting::parts_list_report_type);
        m_prompt->files = {path("cuts")};
        wizard.exportCutlistReport();
    }
};

// The boards the cut list gives no material are those the database holds without one and those
// the optimizer's material list names as left out of the cut for want of one.
TEST_F(CutListExport, BoardsWithoutAMaterialAreThoseTheOptimizerNames)
{
    auto* project = new CProject();
    project->setName("Kitchen");
    project->setUnits(eUnits::eMetric);
    auto* cabinet = new CAssembly();
    cabinet->setName("Cabinet");
    cabinet->setDimensions({720.0, 600.0, 560.0});
    project->insertAssembly(cabinet, -1);
    addBoard(*cabinet, "Side", "", 500.0);
    addBoard(*cabinet, "Loose", "", 300.0)->setTextureId(-1);
    addBoard(*cabinet, "Orphan", "", 300.0)->setTextureId(9999);
    saveProject(project, 0);
    m_report = std::make_unique<reporting::parts_list_report>(m_database.get());
    exportFile();
    QStringList withoutMaterial;
    for (const QStringList& row : csvRows(path("cuts.pv3x")))
        if (row.size() == kHeader.size() && row[5].isEmpty() && row[0] != kHeader[0])
            withoutMaterial << row[0];
    withoutMaterial.sort();
    EXPECT_EQ(withoutMaterial, (QStringList{"Loose", "Orphan"}));

    m_database->connect();
    QStringList stored;
    {
        QSqlQuery query = m_database->createQuery();
        ASSERT_TRUE(query.exec("SELECT board_board_name FROM board WHERE material_id IS NULL OR material_id NOT IN "
                               "(SELECT material_id FROM material) ORDER BY board_board_name"));
        while (query.next())
            stored << query.value(0).toString();
    }
    m_database->disconnect();
    EXPECT_EQ(stored, withoutMaterial) << "the database";

    // The fixture puts its material straight into the collection: the model's materials are read
    // from the saved database, as a load reads them.
    DatabaseModelStore store{SchemaCheck({})};
    ModelStore::install(&store);
    m_database->connect();
    static_cast<CModel*>(m_controller->accessModel())->loadTextures(m_database.get());
    m_database->disconnect();
    ModelStore::install(nullptr);
    NullBoardRenderSide side;
    CBoard::setRenderSide(&side);
    {
        QWidget host;
        MaterialOptimizationWidget list(&host);
        ASSERT_FALSE(list.notice().isEmpty());
        EXPECT_EQ(list.notice().front(), "2 boards have no material and are left out of the cut: \"Cabinet / Loose\", "
                                         "\"Cabinet / Orphan\". Give them a material in Tools > Change Materials.");
    }
    CBoard::setRenderSide(nullptr);
}

TEST_F(CutListExport, WritesOneRowPerBoardOverTheFixedColumns)
{
    int hierarchies = 0;
    onModal([&](QDialog& dialog) {
        hierarchies += qobject_cast<ReportHierarchicalViewDialog*>(&dialog) ? 1 : 0;
        return int(QDialog::Rejected);
    });
    exportFile();
    EXPECT_EQ(hierarchies, 0) << "the hidden wizard has no selected columns";
    ASSERT_EQ(m_prompt->fileQuestions.size(), 1u);
    EXPECT_EQ(m_prompt->fileQuestions[0].filter, QStringLiteral("PV3X (*.pv3x)"));
    const std::vector<QStringList> rows = csvRows(path("cuts.pv3x"));
    ASSERT_EQ(rows.size(), 3u) << "the header and the two boards, no container row";
    EXPECT_EQ(rows[0], kHeader);
    QStringList names;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), kHeader.size());
        EXPECT_EQ(rows[i].last(), QStringLiteral("1"));
        EXPECT_EQ(rows[i][5], QStringLiteral("Birch ply"));
        names << rows[i][0];
    }
    names.sort();
    EXPECT_EQ(names, (QStringList{"Shelf 12\"", "Side, left"}));
}

TEST_F(CutListExport, AnImperialProjectWritesFractions)
{
    buildProject(1);
    exportFile();
    const std::vector<QStringList> rows = csvRows(path("cuts.pv3x"));
    ASSERT_EQ(rows.size(), 3u);
    QStringList widths;
    for (std::size_t i = 1; i < rows.size(); ++i)
        widths << rows[i][2];
    widths.sort();
    EXPECT_EQ(widths, (QStringList{"11 1/4", "23 1/2"}));
}

TEST_F(CutListExport, AnEmptyProjectIsAnEmptyResultWithoutAFileDialog)
{
    auto* project = new CProject();
    project->setName("Empty");
    saveProject(project, 0);
    exportFile();
    EXPECT_TRUE(m_prompt->fileQuestions.empty());
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Empty result"));
    EXPECT_EQ(m_prompt->boxes[0].text, QStringLiteral("No results are returned by the last query"));
    EXPECT_FALSE(QFile::exists(path("cuts.pv3x")));
}

TEST_F(CutListExport, ARefusedFilterIsToldAndWritesNothing)
{
    reporting::ReportDialog wizard;
    wizard.setReport(m_report.get(), reporting::parts_list_report_type);
    wizard.form().expressionsEditor->setPlainText(QStringLiteral(" and "));
    wizard.exportCutlistReport();
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_EQ(m_prompt->boxes[0].title, QStringLiteral("Unable to generate report"));
    EXPECT_TRUE(m_prompt->boxes[0].text.startsWith("Error occurred while trying to generate the report: "));
    EXPECT_TRUE(m_prompt->fileQuestions.empty());
}

TEST_F(CutListExport, ThePurchaseListWizardListsThreeSheetsOfOneSizeAsOneLine)
{
    const OptimizationResults results = threeBirchSheets(40.0f);
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(results, m_database.get()));
    QStringList titles;
    std::vector<QStringList> rows;
    onModal([&](QDialog& dialog) {
        if (auto* wizard = qobject_cast<reporting::ReportDialog*>(&dialog)) {
            titles << dialog.windowTitle();
            Ui_ReportDialog& form = wizard->form();
            dialog.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            pick(form.availableColumnsList, {"Material name", "Total units"});
            click(form.addSelectedButton);
            click(form.generateButton);
            return int(QDialog::Rejected);
        }
        if (auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog)) {
            const reporting::reporting_table_widget& table = *preview->table();
            for (int row = 0; row < table.rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table.columnCount(); ++column)
                    cells << (table.item(row, column) ? table.item(row, column)->text() : QString());
                rows.push_back(cells);
            }
        }
        return int(QDialog::Rejected);
    });
    reporting::openPurchaseListWizard(nullptr, m_database.get());
    EXPECT_EQ(titles, QStringList{"Purchase List Report"});
    ASSERT_EQ(rows.size(), 2u) << (m_prompt->boxes.empty() ? "" : m_prompt->boxes[0].text.toStdString());
    const int total = rows[0].indexOf("Total units");
    ASSERT_GE(total, 0);
    EXPECT_EQ(rows[1][total], QStringLiteral("3"));
}

} // namespace
} // namespace preview_test
