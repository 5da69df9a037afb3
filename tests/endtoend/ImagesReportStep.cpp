// Reports > 2D Images Report of the first cabinet: its front alone, saved as PDF, and the picture
// in the PDF read back against the stored boards (check_images_report.py). The main view's Front
// draws the stored run whole before and after it, not the report's cabinet alone.

#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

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
// The largest 3D view of the main window as the screen shows it, once two pictures in a row
// agree: the view has drawn what it was asked to.
std::optional<QImage> mainViewAtRest(const WidgetScreen& screen, const QString& shotFile)
{
    Match views;
    views.window = kMainWindow;
    views.kind = QStringLiteral("widget");
    views.className = QStringLiteral("render::OgreView");
    const std::vector<Entry> shown = screen.all(views);
    const auto view = std::max_element(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) {
        return a.rect.width() * a.rect.height() < b.rect.width() * b.rect.height();
    });
    if (view == shown.end())
        return std::nullopt;
    std::optional<QImage> last;
    std::optional<QImage> picture;
    const bool atRest = waitUntil([&] {
        last = picture;
        if (!runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shotFile}).ok())
            return false;
        picture = QImage(shotFile).copy(view->rect).convertToFormat(QImage::Format_RGB32);
        return last && *last == *picture;
    });
    if (!atRest || !picture)
        return std::nullopt;
    picture->save(shotFile);
    return picture;
}

// The run's boards as the Front view draws them: shaded birch, warmer than the grey grid, the
// blue place box and the dark edges.
bool isBoardPixel(QRgb pixel)
{
    return qRed(pixel) - qBlue(pixel) > 15 && qRed(pixel) < 220;
}

// What the stored run should look like from the front, against what the view draws: the run's
// width over its height, from its lowest left corner to its highest right one, drawn as one
// block of boards. Empty when it does; else what is wrong.
QString runFaults(const QImage& view, const QString& database, const QString& project, const char* when)
{
    const QStringList extent = sqliteRows(
        database, QStringLiteral("SELECT MIN(assembly_left), MAX(assembly_left + assembly_width), MIN(assembly_bottom),"
                                 " MAX(assembly_bottom + assembly_height) FROM assembly WHERE project_id ="
                                 " (SELECT project_id FROM project WHERE project_project_name = '%1')")
                      .arg(QString(project).replace(QLatin1Char('\''), QStringLiteral("''"))));
    const QStringList values = extent.value(0).split(QLatin1Char('|'));
    if (values.size() != 4)
        return QStringLiteral("no stored run of %1").arg(project);
    const double width = values[1].toDouble() - values[0].toDouble();
    const double height = values[3].toDouble() - values[2].toDouble();
    QRect drawn;
    long boards = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (isBoardPixel(view.pixel(x, y))) {
                drawn |= QRect(x, y, 1, 1);
                ++boards;
            }
    if (drawn.isEmpty())
        return QStringLiteral("%1: no board drawn").arg(QLatin1String(when));
    const double shown = static_cast<double>(drawn.width()) / drawn.height();
    const double filled = static_cast<double>(boards) / (static_cast<double>(drawn.width()) * drawn.height());
    if (std::abs(shown / (width / height) - 1) > 0.04 || filled < 0.8)
        return QStringLiteral("%1: the boards drawn span %2 x %3 pixels, %4% of it drawn; the stored run is %5 x %6")
            .arg(QLatin1String(when))
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(qRound(filled * 100))
            .arg(width)
            .arg(height);
    return QString();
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
    const std::optional<QImage> viewBefore = mainViewAtRest(screen, paperPath(QStringLiteral("main-view-before-images.png")));
    ASSERT_TRUE(viewBefore) << "the main view never came to rest: " << screen.describe(kMainWindow);
    ASSERT_EQ(runFaults(*viewBefore, databasePath(), record.project, "before the report"), QString())
        << "main-view-before-images.png";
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
    const std::optional<QImage> viewAfter = mainViewAtRest(screen, paperPath(QStringLiteral("main-view-after-images.png")));
    ASSERT_TRUE(viewAfter) << "the main view never came to rest after the report";
    // The views are fitted to their targets again after the report: the run's place may move.
    EXPECT_EQ(runFaults(*viewAfter, databasePath(), record.project, "after the report"), QString())
        << "main-view-after-images.png";

    const ToolRun check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);
    const ToolRun front =
        pythonCheck(QStringLiteral("check_images_report.py"), {pdf, databasePath(), record.project, cabinet});
    EXPECT_TRUE(front.ok()) << front.output.toStdString() << front.errors.toStdString();
    printFigure(QStringLiteral("2D images report step"), step.elapsed());
}
} // namespace endtoend
