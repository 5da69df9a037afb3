// The report preview's Export as PDF on a real display, with the program's fonts and style
// sheet: every column title of the printed table is read back whole by pdftotext.

#include "PreviewFixture.h"

#include "Reporting/fixed_report_configuration.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/ui/report_type.h"
#include "Utils/ResourceLoader.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>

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

    // The first page's text of the preview's PDF, as pdftotext reads it.
    QString printedFirstPage(const reporting::report_configuration& config)
    {
        const QString pdf = path(QStringLiteral("report.pdf"));
        reporting::parts_list_report report(m_database.get());
        preview(reporting::parts_list_report_type, report, config, [&](ReportVisualizerDialog& dialog) {
            m_prompt->files = {pdf};
            dialog.onExportPDF();
        });
        EXPECT_EQ(m_shown, 1);
        const QStringList pages = pdfPages(pdf);
        return pages.isEmpty() ? QString() : pages.first();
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

} // namespace
} // namespace preview_test
