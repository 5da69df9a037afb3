// Reports > 2D Images Report of the first cabinet: its front alone, saved as PDF, and the picture
// in the PDF read back against the stored boards (check_images_report.py).

#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

namespace endtoend
{
namespace
{
const QString kPdfDialog = QStringLiteral("^Save As$");
const QString kSaved = QStringLiteral("^Save succeeded$");

// The side's check box clicked until it shows the state.
bool setSide(const WidgetScreen& screen, UserInput& input, const QString& window, const char* box, bool checked)
{
    const Match side = Match::widgetNamed(QString::fromLatin1(box), window);
    const auto shown = screen.waitFor(side);
    if (!shown)
        return false;
    // On the box itself: the widget is wider than its box and text, and takes no click beside them.
    if (shown->checked != checked)
        input.clickAt({shown->rect.left() + 8, shown->centre().y()});
    return waitUntil([&] {
        const auto now = screen.find(side);
        return now && now->checked == checked;
    });
}
} // namespace

void KitchenJob::printImagesReport()
{
    ASSERT_FALSE(record.cabinets.isEmpty());
    const QString cabinet = record.cabinets.front();
    QElapsedTimer step;
    step.start();
    // The picture is checked against the database: what it shows is saved first.
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("2D Images Report")}))
        << screen.describe(kMainWindow);
    const auto containers = screen.waitFor(Match::widgetNamed(QStringLiteral("containerComboBox")));
    ASSERT_TRUE(containers) << screen.describe();
    const QString report = QLatin1Char('^') + QRegularExpression::escape(containers->window) + QLatin1Char('$');
    // The list starts at the first container: the first cabinet.
    ASSERT_TRUE(containers->text.startsWith(cabinet + QStringLiteral(" (Location: ")))
        << "the report starts at " << containers->text.toStdString() << ", not " << cabinet.toStdString();
    ASSERT_TRUE(input.focusWindowOf(*containers)) << screen.describe(report);
    ASSERT_TRUE(setSide(screen, input, report, "backViewRadioButton", false)) << screen.describe(report);
    ASSERT_TRUE(setSide(screen, input, report, "frontViewRadioButton", true)) << screen.describe(report);

    const QString pdf = paperPath(QStringLiteral("images.pdf"));
    record.files["images.pdf"] = pdf;
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("saveButton"), report)));
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit"), kPdfDialog), pdf)) << screen.describe();
    QElapsedTimer printing;
    printing.start();
    // The key sent bare: the input's keys wait after each one.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    const Match saved = Match::button(QStringLiteral("OK"), kSaved);
    ASSERT_TRUE(screen.waitFor(saved)) << screen.describe();
    printFigure(QStringLiteral("2D images to PDF"), printing.elapsed());
    ASSERT_TRUE(input.clickWhenShown(saved));
    ASSERT_TRUE(screen.waitUntilGone(saved)) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), report)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), report))) << screen.describe();

    const ToolRun check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);
    const ToolRun front =
        pythonCheck(QStringLiteral("check_images_report.py"), {pdf, databasePath(), record.project, cabinet});
    EXPECT_TRUE(front.ok()) << front.output.toStdString() << front.errors.toStdString();
    printFigure(QStringLiteral("2D images report step"), step.elapsed());
}
} // namespace endtoend
