#include "KitchenJob.h"
#include "OutsideTools.h"
#include "ShopDrawingPrint.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace endtoend
{
namespace
{
const QString kNameDialog = QStringLiteral("^Save$");
const QString kShopDrawings = QStringLiteral("Shop Drawings$");
const QString kPdfDialog = QStringLiteral("^Save As$");
const QString kSaved = QStringLiteral("^Save succeeded$");
// Pixels of the view kept round the cabinet's outline when the front is cut out of the screen.
constexpr int kFrontMargin = 12;

Match inMainWindow(Match match)
{
    match.window = kMainWindow;
    return match;
}

Match toolButton(const char* objectName)
{
    return inMainWindow(Match::widgetNamed(QString::fromLatin1(objectName)));
}

// The cabinet's sizes as stored, in millimetres, for the edges the mouse measures.
struct CabinetSizes
{
    double height = 0;
    double width = 0;
    double shelfWidth = 0;
    double shelfTop = 0; // above the cabinet's bottom
    double shelfBottom = 0;
    double underTop = 0; // the top board's underside above the cabinet's bottom
    double shelfLeft = 0; // the shelf's and the top's left ends (the shelf has its play)
    double topLeft = 0;
    double topWidth = 0; // the top board's edge is the front's top; the door stands its reveal lower
    double sideHeight = 0; // the sides stand on the legs, the plinth under them
};

std::optional<CabinetSizes> storedSizes(const QString& database, const QString& cabinet)
{
    const QString quoted = QString(cabinet).replace(QLatin1Char('\''), QStringLiteral("''"));
    const QStringList assembly = sqliteRows(
        database, QStringLiteral("SELECT assembly_id, assembly_height, assembly_width FROM assembly "
                                 "WHERE assembly_assembly_name = '%1'")
                      .arg(quoted));
    if (assembly.size() != 1)
        return std::nullopt;
    const QStringList fields = assembly.front().split(QLatin1Char('|'));
    const QStringList boards = sqliteRows(
        database, QStringLiteral("SELECT board_board_name, board_bottom, board_height, board_width, board_left FROM board "
                                 "WHERE assembly_id = %1 AND board_board_name IN ('Shelf', 'Top', 'Left side')")
                      .arg(fields.at(0).toInt()));
    CabinetSizes sizes;
    sizes.height = fields.at(1).toDouble();
    sizes.width = fields.at(2).toDouble();
    for (const QString& row : boards) {
        const QStringList board = row.split(QLatin1Char('|'));
        if (board.at(0) == QLatin1String("Shelf")) {
            sizes.shelfWidth = board.at(3).toDouble();
            sizes.shelfBottom = board.at(1).toDouble();
            sizes.shelfTop = board.at(1).toDouble() + board.at(2).toDouble();
            sizes.shelfLeft = board.at(4).toDouble();
        } else if (board.at(0) == QLatin1String("Top")) {
            sizes.underTop = board.at(1).toDouble();
            sizes.topLeft = board.at(4).toDouble();
            sizes.topWidth = board.at(3).toDouble();
        } else {
            sizes.sideHeight = board.at(2).toDouble();
        }
    }
    if (boards.size() != 3 || sizes.width <= 0 || sizes.topWidth <= 0 || sizes.sideHeight <= 0 || sizes.shelfWidth <= 0
        || sizes.underTop <= sizes.shelfTop)
        return std::nullopt;
    return sizes;
}

// A board edge or outline as the view draws it in wireframe: a grey darker than the grid and
// its axes.
bool isDrawnLine(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r < 140 && std::max({r, g, b}) - std::min({r, g, b}) < 12;
}

// From the start along the step, the first drawn line.
std::optional<int> firstLine(const QImage& shot, QPoint start, QPoint step, const QRect& within)
{
    for (QPoint at = start; within.contains(at); at += step)
        if (isDrawnLine(shot.pixel(at)))
            return step.x() != 0 ? at.x() : at.y();
    return std::nullopt;
}

// The cabinet's outline on the screen, read from a picture of the screen: the view fits the
// drawing's container in its middle, with nothing else drawn round it but the grid.
std::optional<QRect> cabinetOnScreen(const QString& shotFile, const QRect& view)
{
    if (!runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), shotFile}).ok())
        return std::nullopt;
    const QImage shot(shotFile);
    if (shot.isNull())
        return std::nullopt;
    // Inside the view's own names along its edges.
    const QRect inner = view.adjusted(30, 30, -30, -30);
    const QPoint centre = view.center();
    const auto left = firstLine(shot, {inner.left(), centre.y()}, {1, 0}, inner);
    const auto right = firstLine(shot, {inner.right(), centre.y()}, {-1, 0}, inner);
    const auto top = firstLine(shot, {centre.x(), inner.top()}, {0, 1}, inner);
    const auto bottom = firstLine(shot, {centre.x(), inner.bottom()}, {0, -1}, inner);
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    return QRect(QPoint(*left, *top), QPoint(*right, *bottom));
}

// Millimetres of the cabinet's front to places on the screen, from its outline there: its width
// across, its height (from the floor, under the plinth) up.
struct FrontOnScreen
{
    QRect outline;
    double pixelsPerMm;
    double pixelsPerMmUp;

    QPoint at(double fromLeft, double fromBottom) const
    {
        return {outline.left() + static_cast<int>(std::lround(fromLeft * pixelsPerMm)),
                outline.bottom() - static_cast<int>(std::lround(fromBottom * pixelsPerMmUp))};
    }
};

// The boards' edges the front shows inside the outline, where the stored sizes put them: the
// shelf's top and underside and the top board's underside across the middle, the sides' inner
// faces beside the shelf. Each a drawn line within two pixels of its place; what is missing.
QStringList missingEdges(const QImage& shot, const FrontOnScreen& front, const CabinetSizes& sizes)
{
    const auto drawnNear = [&](QPoint at, QPoint across) {
        for (int off = -2; off <= 2; ++off) {
            const QPoint point = at + across * off;
            if (shot.rect().contains(point) && isDrawnLine(shot.pixel(point)))
                return true;
        }
        return false;
    };
    const double middle = sizes.width / 2;
    // A quarter of the way up the space between shelf and top: clear of both.
    const double between = sizes.shelfTop + (sizes.underTop - sizes.shelfTop) / 4;
    const double inside = (sizes.width - sizes.shelfWidth) / 2;
    const struct
    {
        const char* edge;
        QPoint at;
        QPoint across;
    } edges[] = {{"the shelf's top", front.at(middle, sizes.shelfTop), {0, 1}},
                 {"the shelf's underside", front.at(middle, sizes.shelfBottom), {0, 1}},
                 {"the top board's underside", front.at(middle, sizes.underTop), {0, 1}},
                 {"the left side's inner face", front.at(inside, between), {1, 0}},
                 {"the right side's inner face", front.at(sizes.width - inside, between), {1, 0}}};
    QStringList missing;
    for (const auto& expected : edges)
        if (!drawnNear(expected.at, expected.across))
            missing << QStringLiteral("%1 at %2,%3").arg(QLatin1String(expected.edge)).arg(expected.at.x()).arg(expected.at.y());
    return missing;
}

QString millimetres(double value)
{
    return QString::number(value, 'g', 10);
}
} // namespace

void KitchenJob::drawShopDrawing()
{
    ASSERT_GE(record.cabinets.size(), 3);
    const QString cabinet = record.cabinets[1];
    // The sizes the dimensions will show, as the model holds them once saved.
    saveProject();
    const std::optional<CabinetSizes> sizes = storedSizes(databasePath(), cabinet);
    ASSERT_TRUE(sizes) << "no cabinet " << cabinet.toStdString() << " with a shelf and a top stored";

    // Into the cabinet's level, then a new drawing in the top-left view, turned to Front.
    openLevel(cabinet);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Shop Drawing"),
                                                   QStringLiteral("New")}))
        << screen.describe();
    ASSERT_TRUE(screen.waitFor(toolButton("pushButtonSize"))) << screen.describe(kMainWindow);

    Match views = inMainWindow(Match());
    views.kind = QStringLiteral("widget");
    views.className = QStringLiteral("render::OgreView");
    const std::vector<Entry> shown = screen.all(views);
    const auto view = std::max_element(shown.begin(), shown.end(), [](const Entry& a, const Entry& b) {
        return a.rect.width() * a.rect.height() < b.rect.width() * b.rect.height();
    });
    ASSERT_NE(view, shown.end()) << screen.describe(kMainWindow);
    // One notch of the wheel out gives room round the cabinet for the dimension lines, taken in
    // before the view is watched for its rest: a notch arriving after two like pictures would
    // move the cabinet from under the clicks aimed by them.
    input.clickAt(view->centre(), 1, 5);
    // The pointer into the view's corner: the box of its place follows it and would otherwise
    // cover the cabinet in the picture.
    input.moveTo(view->rect.topLeft() + QPoint(45, 45));
    // The view has come to rest, zoomed out and the box gone with the pointer, when two
    // pictures in a row show the cabinet's outline at one place.
    std::optional<QRect> outline;
    std::optional<QRect> previous;
    const bool atRest = waitUntil([&] {
        previous = outline;
        outline = cabinetOnScreen(paperPath(QStringLiteral("shop-drawing-view.png")), view->rect);
        return outline && previous && *outline == *previous;
    });
    ASSERT_TRUE(outline) << "the cabinet's outline was not found in the view " << view->rect.x() << ","
                         << view->rect.y();
    const auto placeOf = [](const std::optional<QRect>& at) {
        return at ? QStringLiteral("%1,%2 %3 x %4").arg(at->x()).arg(at->y()).arg(at->width()).arg(at->height()).toStdString()
                  : std::string("nowhere");
    };
    ASSERT_TRUE(atRest) << "the view never came to rest: the last two pictures showed the cabinet's outline at "
                        << placeOf(previous) << " and " << placeOf(outline);
    const FrontOnScreen front{*outline, outline->width() / sizes->width, outline->height() / sizes->height};
    ASSERT_NEAR(outline->height() / front.pixelsPerMm, sizes->height, 0.03 * sizes->height)
        << "the outline found is not the cabinet's front: " << outline->x() << "," << outline->y() << " "
        << outline->width() << " x " << outline->height();
    // The view draws the boards, not the outline alone.
    const QStringList missing = missingEdges(QImage(paperPath(QStringLiteral("shop-drawing-view.png"))), front, *sizes);
    EXPECT_TRUE(missing.isEmpty()) << "the view shows no board edge where the model has "
                                   << missing.join(QStringLiteral("; ")).toStdString() << " (shop-drawing-view.png)";
    // The front cut out round the outline, for the check of its boards' lines and the door's hole
    // against the database.
    const QString frontPicture = paperPath(QStringLiteral("shop-drawing-front.png"));
    ASSERT_TRUE(QImage(paperPath(QStringLiteral("shop-drawing-view.png")))
                    .copy(outline->adjusted(-kFrontMargin, -kFrontMargin, kFrontMargin, kFrontMargin))
                    .save(frontPicture));
    const ToolRun drawn =
        pythonCheck(QStringLiteral("check_images_report.py"),
                    {QStringLiteral("--view"), frontPicture, databasePath(), record.project, cabinet});
    EXPECT_TRUE(drawn.ok()) << drawn.output.toStdString() << drawn.errors.toStdString();

    // Size: an edge under the press, the line dragged out to where it stands.
    const auto size = [this](QPoint onEdge, QPoint placed) { input.drag(onEdge, placed); };
    ASSERT_TRUE(input.clickWhenShown(toolButton("pushButtonSize")));
    const QPoint middle = outline->center();
    size({outline->left() + 1, middle.y()}, {outline->left() - 45, middle.y()});
    size({middle.x(), outline->top() + 1}, {middle.x(), outline->top() - 40});
    const QPoint shelfTop = front.at(sizes->width / 2, sizes->shelfTop);
    // Two pixels in: the drawn edge may round onto the space above the shelf.
    size(shelfTop + QPoint(0, 2), shelfTop + QPoint(0, 45));
    // Location: two corners, from the shelf's top to the top board's underside, placed left.
    ASSERT_TRUE(input.clickWhenShown(toolButton("pushButtonLocation")));
    input.clickAt(front.at(sizes->shelfLeft, sizes->shelfTop));
    input.drag(front.at(sizes->topLeft, sizes->underTop),
               {outline->left() - 90, front.at(0, sizes->underTop).y() + 40});
    // The corners stand apart by the shelf's play too; the drawing gives their distance to 0.001.
    const double apart = std::hypot(sizes->underTop - sizes->shelfTop, sizes->shelfLeft - sizes->topLeft);
    // The outline's left edge is a side's, its top edge the top board's.
    record.dimensionValues = QStringList{millimetres(sizes->sideHeight), millimetres(sizes->topWidth),
                                         millimetres(sizes->shelfWidth), millimetres(std::round(apart * 1000) / 1000)};

    // Saved under the name the program proposes: the container's, the view's and a number.
    ASSERT_TRUE(input.clickWhenShown(toolButton("pushButtonSave")));
    const auto proposed = screen.waitFor(Match::field(QStringLiteral("nameEdit"), kNameDialog));
    ASSERT_TRUE(proposed) << screen.describe();
    record.shopDrawing = proposed->text;
    EXPECT_EQ(record.shopDrawing, cabinet + QStringLiteral("_Front_1"));
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("OKButton"), kNameDialog)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kNameDialog))) << screen.describe();

    const QString pdf = paperPath(QStringLiteral("shop-drawing.pdf"));
    qint64 printing = -1;
    printDrawing(screen, input, record.shopDrawing, pdf, printing);
    ASSERT_FALSE(HasFatalFailure());
    printFigure(QStringLiteral("shop drawing to PDF"), printing);
    record.files["shopdrawing.pdf"] = pdf;

    // Ok closes the saved drawing; the project's save stores it.
    ASSERT_TRUE(input.clickWhenShown(toolButton("pushButtonOK")));
    ASSERT_TRUE(screen.waitUntilGone(toolButton("pushButtonSize"))) << screen.describe(kMainWindow);
    // Back to the project's level, where the job goes on, through the level bar's first button.
    Match projectLevel = inMainWindow(Match::button(record.project));
    projectLevel.className = QStringLiteral("QPushButton");
    ASSERT_TRUE(input.clickWhenShown(projectLevel)) << screen.describe(kMainWindow);
    Match cabinetLevel = inMainWindow(Match::button(cabinet));
    cabinetLevel.className = QStringLiteral("QPushButton");
    ASSERT_TRUE(screen.waitUntilGone(cabinetLevel)) << screen.describe(kMainWindow);
    saveProject();

    const ToolRun check = qpdfCheck(pdf);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(drawingFaults(pdf, record.dimensionValues), QString());
    const QString quoted = QString(record.shopDrawing).replace(QLatin1Char('\''), QStringLiteral("''"));
    const QStringList lines = sqliteRows(
        databasePath(), QStringLiteral("SELECT d.dimension_drawing_view_type, count(l.dimension_line_id) "
                                       "FROM dimension_drawing d LEFT JOIN dimension_line l USING (dimension_drawing_id) "
                                       "WHERE d.dimension_drawing_name = '%1' GROUP BY d.dimension_drawing_id")
                            .arg(quoted));
    ASSERT_EQ(lines.size(), 1) << "the drawing " << record.shopDrawing.toStdString() << " is not stored once";
    EXPECT_TRUE(lines.front().endsWith(QStringLiteral("|4"))) << lines.front().toStdString();
}

void printDrawing(const WidgetScreen& screen, UserInput& input, const QString& drawing, const QString& pdf,
                  qint64& printingMs)
{
    ASSERT_TRUE(input.openWindowWith(toolButton("pushButtonPrint"), kShopDrawings)) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("nextButton"), kShopDrawings)));
    Match named = Match::rowText(drawing, kShopDrawings);
    named.owner = QStringLiteral("tableView");
    const auto drawingRow = screen.waitFor(named);
    ASSERT_TRUE(drawingRow) << screen.describe(kShopDrawings);
    ASSERT_TRUE(input.clickWhenShown(Match::cell(QStringLiteral("tableView"), drawingRow->row, 0, kShopDrawings)));
    Match ticked = Match::cell(QStringLiteral("tableView"), drawingRow->row, 0, kShopDrawings);
    ticked.text = QStringLiteral("true");
    ASSERT_TRUE(screen.waitFor(ticked)) << screen.describe(kShopDrawings);
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("saveButton"), kShopDrawings)));
    // Timed from the file name's Return to the program's word that the PDF is written (the map
    // shows it within 200 ms).
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit"), kPdfDialog), pdf)) << screen.describe();
    QElapsedTimer printing;
    printing.start();
    // The key sent bare: the input's keys wait after each one.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    const Match saved = Match::button(QStringLiteral("OK"), kSaved);
    ASSERT_TRUE(screen.waitFor(saved)) << screen.describe();
    printingMs = printing.elapsed();
    ASSERT_TRUE(input.clickWhenShown(saved));
    ASSERT_TRUE(screen.waitUntilGone(saved)) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kShopDrawings)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kShopDrawings))) << screen.describe();
}

QString drawingFaults(const QString& pdf, const QStringList& values)
{
    const ToolRun check = pythonCheck(QStringLiteral("check_drawing_pdf.py"), QStringList{pdf} + values);
    return check.ok() ? QString() : check.output + check.errors;
}

} // namespace endtoend
