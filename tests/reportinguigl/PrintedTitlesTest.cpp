// The report preview's Export as PDF on a real display, with the program's fonts and style
// sheet: every column title of the printed table is read back whole by pdftotext.

#include "BirchSheets.h"
#include "PreviewFixture.h"

#include "Reporting/fixed_report_configuration.h"
#include "Reporting/CReportTableProvider.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/purchase_list_report.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/ui/report_type.h"
#include "Utils/ResourceLoader.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSqlQuery>

#include <algorithm>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;

class PrintedTitles : public PreviewFixture
{
protected:
    // The fonts and the style sheet the program's start-up gives every widget.
    void SetUp() override
    {
        PreviewFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        utilities::ResourceLoader::loadFonts({QStringLiteral(":/fonts/Roboto-Regular"),
                                              QStringLiteral(":/fonts/Roboto-Medium"),
                                              QStringLiteral(":/fonts/Roboto-Bold")});
        ASSERT_TRUE(QFontDatabase().families().contains(QStringLiteral("Roboto")));
        const QString style = utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/common"));
        ASSERT_FALSE(style.isEmpty());
        qApp->setStyleSheet(style);
    }

    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        PreviewFixture::TearDown();
    }

    // The pages of the preview's PDF, as pdftotext reads them.
    QStringList printedPages(int reportType, reporting::reports_base& report,
                             const reporting::report_configuration& config)
    {
        const QString pdf = path(QStringLiteral("report.pdf"));
        preview(reportType, report, config, [&](ReportVisualizerDialog& dialog) {
            m_prompt->files = {pdf};
            dialog.onExportPDF();
        });
        EXPECT_EQ(m_shown, 1);
        return pdfPages(pdf);
    }

    QString printedFirstPage(const reporting::report_configuration& config)
    {
        reporting::parts_list_report report(m_database.get());
        const QStringList pages = printedPages(reporting::parts_list_report_type, report, config);
        return pages.isEmpty() ? QString() : pages.first();
    }

    // The sum of the stored sheets' costs, as the database holds them.
    double storedCost()
    {
        double cost = -1.0;
        m_database->connect();
        {
            QSqlQuery query = m_database->createQuery();
            if (query.exec("SELECT SUM(sheet_cost_per_unit) FROM purchase_list") && query.next())
                cost = query.value(0).toDouble();
        }
        m_database->disconnect();
        return cost;
    }
};

// Columns as narrow as their titles: short part names, one-word materials.
TEST_F(PrintedTitles, EveryTitleOfTheCutListIsPrintedWhole)
{
    buildProject(0, 0);
    ASSERT_TRUE(runSql("UPDATE board SET board_board_name = 'Top'"));
    const reporting::cutlist_report_configuration config;
    const QString printed = printedFirstPage(config);
    const QStringList words = printed.simplified().split(QLatin1Char(' '));
    for (const QString& title : config.get_selected_items())
        for (const QString& word : title.split(QLatin1Char(' ')))
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << " of " << title.toStdString() << " in\n"
                                              << printed.toStdString();
}

// Every column of a purchase list on one Letter landscape page, its titles whole, and the grand
// total under the rows: the cost of the sheets the database holds.
TEST_F(PrintedTitles, APurchaseListOfEveryColumnPrintsOnOnePageWithItsGrandTotal)
{
    ASSERT_TRUE(reporting::CReportTableProvider::exportOptimizedLayoutsToDB(threeBirchSheets(40.0f), m_database.get()));
    const QStringList columns = {"Material type", "Material name", "Thickness",   "Width",
                                 "Length",        "Supplier",      "Units",       "Cost per unit",
                                 "Cost per vol",  "Total units",   "Total volume", "Total cost per unit",
                                 "Total cost per vol", "Currency"};
    reporting::purchase_list_report report(m_database.get());
    const QStringList pages = printedPages(reporting::purchase_list_report_type, report,
                                           reporting::fixed_report_configuration("purchase", columns, {"Material name"}));
    ASSERT_EQ(pages.size(), 1) << pages.join("\n---\n").toStdString();
    const QStringList words = pages.first().simplified().split(QLatin1Char(' '));
    for (const QString& title : columns)
        for (const QString& word : title.split(QLatin1Char(' ')))
            EXPECT_TRUE(words.contains(word)) << word.toStdString() << " of " << title.toStdString() << " in\n"
                                              << pages.first().toStdString();
    const double cost = storedCost();
    EXPECT_DOUBLE_EQ(cost, 120.0);
    const QStringList lines = pages.first().split(QLatin1Char('\n'));
    const auto total = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& line) { return line.contains(QStringLiteral("Grand total")); });
    ASSERT_NE(total, lines.end()) << pages.first().toStdString();
    EXPECT_TRUE(total->simplified().split(QLatin1Char(' ')).contains(QString::number(cost, 'f', 2)))
        << total->toStdString();
}

} // namespace
} // namespace preview_test
