#include "KitchenJob.h"
#include "OptimizerWindow.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

namespace endtoend {
namespace {
const QString kPartsWizard = QStringLiteral("^Parts List Report$");
const QString kPurchaseWizard = QStringLiteral("^Purchase List Report$");
const QString kHierarchy = QStringLiteral("^Shrink/expand rows before generating a preview$");
const QString kPreview = QStringLiteral("^Report Preview$");
const QString kSaved = QStringLiteral("^Save succeeded$");
const QString kSaveFailed = QStringLiteral("^Save failed$");
// Qt's own save dialog; its title is Qt's default, as the program gives none.
const QString kAnyWindow = QStringLiteral(".");

// The parts list's columns, in the wizard's order: where each part sits and its sizes.
const QStringList kPartsColumns = {QStringLiteral("Assembly"),    QStringLiteral("Sub-assembly"),
                                   QStringLiteral("Part Name"),   QStringLiteral("Bottom"),
                                   QStringLiteral("Left"),        QStringLiteral("Front"),
                                   QStringLiteral("Part Width"),  QStringLiteral("Part Thickness"),
                                   QStringLiteral("Part Length"), QStringLiteral("Material Name")};

constexpr int kWheelDown = 5;

Match rowOf(const QString& view, const QString& text, const QString& window)
{
    Match match = Match::rowText(text, window);
    match.owner = view;
    return match;
}

// The values of the lines "<key>: <value>" of a check's output.
QStringList valuesOf(const QString& output, const QString& key)
{
    QStringList values;
    const QString prefix = key + QStringLiteral(": ");
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.startsWith(prefix))
            values << line.mid(prefix.size());
    return values;
}

// The row shown inside the list, the list scrolled down with the wheel until it is. Each turn is
// taken in before the list is read again: the map that counts it shows the list scrolled.
std::optional<Entry> scrollTo(const WidgetScreen& screen, UserInput& input, const Entry& list, const Match& row)
{
    constexpr int kTurns = 20;
    Match anyRow = row;
    anyRow.text.clear();
    if (!screen.waitFor(anyRow))
        return std::nullopt;
    for (int turn = 0; turn < kTurns; ++turn) {
        if (const auto shown = screen.find(row); shown && list.rect.contains(shown->centre()))
            return shown;
        input.clickAt(list.rect.center(), 1, kWheelDown);
    }
    return std::nullopt;
}

// In the wizard: the named columns of the available list chosen, in the list's order, and
// moved over to the selected list.
void chooseColumns(const WidgetScreen& screen, UserInput& input, const QString& wizard, const QStringList& names)
{
    const auto list = screen.waitFor(Match::widgetNamed(QStringLiteral("availableColumnsList"), wizard));
    ASSERT_TRUE(list) << screen.describe(wizard);
    input.focusWindowOf(*list);
    for (const QString& name : names) {
        const auto row = scrollTo(screen, input, *list, rowOf(QStringLiteral("availableColumnsList"), name, wizard));
        ASSERT_TRUE(row) << "no column " << name.toStdString() << ": " << screen.describe(wizard);
        input.click(*row);
    }
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("addSelectedButton"), wizard)))
        << screen.describe(wizard);
    ASSERT_TRUE(screen.waitFor(rowOf(QStringLiteral("selectedColumnsList"), names.front(), wizard)))
        << screen.describe(wizard);
}

// Every column of the wizard chosen.
void chooseAllColumns(const WidgetScreen& screen, UserInput& input, const QString& wizard)
{
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("selectAllAvailableButton"), wizard)))
        << screen.describe(wizard);
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("addSelectedButton"), wizard)))
        << screen.describe(wizard);
    ASSERT_TRUE(screen.waitForEnabled(Match::widgetNamed(QStringLiteral("generateButton"), wizard)))
        << screen.describe(wizard);
}

// In the preview: the table saved through one of its export buttons under that path; the
// time from the file's name to the program's word that it is written, or -1.
qint64 exportAs(const WidgetScreen& screen, UserInput& input, const QString& buttonName, const QString& path)
{
    const auto button = screen.waitForEnabled(Match::widgetNamed(buttonName, kPreview));
    EXPECT_TRUE(button) << screen.describe(kPreview);
    if (!button)
        return -1;
    input.focusWindowOf(*button);
    input.click(*button);
    const bool named = input.typeWhenShown(Match::field(QStringLiteral("fileNameEdit"), kAnyWindow), path);
    EXPECT_TRUE(named) << "no file dialog: " << screen.describe();
    if (!named)
        return -1;
    QElapsedTimer clock;
    clock.start();
    input.keys({QStringLiteral("Return")});
    const auto box = screen.waitFor(Match::anyIn(kSaved + QStringLiteral("|") + kSaveFailed));
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(box && QRegularExpression(kSaved).match(box->window).hasMatch())
        << path.toStdString() << " was not saved: " << screen.describe();
    if (!box)
        return -1;
    input.focusWindowOf(*box);
    input.keys({QStringLiteral("Return")});
    EXPECT_TRUE(screen.waitUntilGone(Match::anyIn(QRegularExpression::escape(box->window)))) << screen.describe();
    return elapsed;
}

// The program's own dialogs close through the close button of their title bar.
void closeWindow(const WidgetScreen& screen, UserInput& input, const QString& window)
{
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), window)))
        << screen.describe(window);
    ASSERT_TRUE(screen.waitUntilGone(Match::anyIn(window))) << screen.describe(window);
}

// The preview saved as PDF and CSV, its PDF timed, and closed.
void saveAndClosePreview(const WidgetScreen& screen, UserInput& input, const QString& report, const QString& pdf,
                         const QString& csv)
{
    printFigure(report + QStringLiteral(" to PDF"), exportAs(screen, input, QStringLiteral("exportPDFButton"), pdf));
    exportAs(screen, input, QStringLiteral("exportCSVButton"), csv);
    closeWindow(screen, input, kPreview);
}

// Reports > Parts List Report: the columns chosen, the list generated, and its preview saved.
void printPartsList(const WidgetScreen& screen, UserInput& input, const QString& pdf, const QString& csv)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Parts List Report")}))
        << screen.describe(kMainWindow);
    chooseColumns(screen, input, kPartsWizard, kPartsColumns);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("generateButton"), kPartsWizard)))
        << screen.describe(kPartsWizard);
    // A parts list without ordering is first offered grouped by assembly; every row stays.
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("okButton"), kHierarchy))) << screen.describe();
    saveAndClosePreview(screen, input, QStringLiteral("parts list"), pdf, csv);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    closeWindow(screen, input, kPartsWizard);
}

// Reports > Cutlist Report: the shop's sizes by material, shown at once and saved.
void printCutList(const WidgetScreen& screen, UserInput& input, const QString& pdf, const QString& csv)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Cutlist Report")}))
        << screen.describe(kMainWindow);
    saveAndClosePreview(screen, input, QStringLiteral("cut list"), pdf, csv);
}

// Reports > Edge Banding Report: the bands by material, shown at once and saved.
void printEdgeBanding(const WidgetScreen& screen, UserInput& input, const QString& pdf, const QString& csv)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Edge Banding Report")}))
        << screen.describe(kMainWindow);
    saveAndClosePreview(screen, input, QStringLiteral("edge banding"), pdf, csv);
}

// The price typed into the first row's cost cell of the purchase list: a price of no sheet the
// job's materials are stored with, so that an edit the papers leave out shows.
const QString kTypedPrice = QStringLiteral("47.25");

// The purchase preview's first row: its cost per unit, a number field in the cell (the first
// of the row's cost fields, the one per volume beside it), typed over and taken with Return;
// false when the cell never showed the price.
bool typeFirstCost(const WidgetScreen& screen, UserInput& input, const QString& price)
{
    const Match costs = Match::widgetNamed(QStringLiteral("costField"), kPreview);
    const auto topmost = [&]() -> std::optional<Entry> {
        const std::vector<Entry> cells = screen.all(costs);
        if (cells.empty())
            return std::nullopt;
        return *std::min_element(cells.begin(), cells.end(), [](const Entry& a, const Entry& b) {
            return std::make_pair(a.rect.top(), a.rect.left()) < std::make_pair(b.rect.top(), b.rect.left());
        });
    };
    if (!waitUntil([&] { return topmost().has_value(); }))
        return false;
    if (!input.typeInto(*topmost(), price))
        return false;
    input.keys({QStringLiteral("Return")});
    return waitUntil([&] {
        const auto cell = topmost();
        return cell && cell->text.toDouble() == price.toDouble();
    });
}

// Reports > Purchase List Report opens the optimizer, whose run the list is written from: run,
// the list generated over all its columns, the first row's cost typed over, the list saved,
// every window closed. The sheets the run laid out, as its pager counts them, or 0.
int printPurchaseList(const WidgetScreen& screen, UserInput& input, OptimizerWindow& optimizer, const QString& pdf,
                      const QString& csv)
{
    if (!optimizer.open({QStringLiteral("Reports"), QStringLiteral("Purchase List Report")})) {
        ADD_FAILURE() << screen.describe();
        return 0;
    }
    // An earlier run took the parts it laid out off the cutting list.
    if (!optimizer.tickCabinetsAgain()) {
        ADD_FAILURE() << "the cabinets could not be ticked again: " << screen.describe(kOptimizer);
        return 0;
    }
    qint64 run = 0;
    const QString ran = optimizer.runToEnd(run);
    if (!ran.isEmpty()) {
        ADD_FAILURE() << ran.toStdString() << screen.describe(kOptimizer);
        return 0;
    }
    const auto purchase = screen.waitForEnabled(Match::button(QStringLiteral("Purchase List"), kOptimizer));
    if (!purchase) {
        ADD_FAILURE() << screen.describe(kOptimizer);
        return 0;
    }
    const int sheets = optimizer.shownSheets();
    input.click(*purchase);
    chooseAllColumns(screen, input, kPurchaseWizard);
    if (::testing::Test::HasFatalFailure())
        return 0;
    EXPECT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("generateButton"), kPurchaseWizard)))
        << screen.describe(kPurchaseWizard);
    EXPECT_TRUE(typeFirstCost(screen, input, kTypedPrice))
        << "the first cost cell did not take " << kTypedPrice.toStdString() << ": " << screen.describe(kPreview);
    saveAndClosePreview(screen, input, QStringLiteral("purchase list"), pdf, csv);
    for (const QString& window : {kPurchaseWizard, kOptimizer})
        if (!::testing::Test::HasFatalFailure())
            closeWindow(screen, input, window);
    return sheets;
}

// Each a sound PDF naming every one of the names.
void checkPdfs(const std::map<QString, QString>& files, const QStringList& keys, const QStringList& names)
{
    for (const QString& key : keys) {
        const QString& pdf = files.at(key);
        const ToolRun check = qpdfCheck(pdf);
        EXPECT_TRUE(check.ok()) << key.toStdString() << ": " << check.output.toStdString()
                                << check.errors.toStdString();
        const QString text = pdfText(pdf);
        for (const QString& name : names)
            EXPECT_TRUE(text.contains(name)) << key.toStdString() << " does not name " << name.toStdString() << ":\n"
                                             << text.toStdString();
    }
}
// The report's texts against the project's rows: each board's row at its sizes, every row read.
void checkReportText(const QString& kind, const QString& pdf, const QString& database, const QString& project,
                     const QStringList& more = {})
{
    const ToolRun check =
        pythonCheck(QStringLiteral("check_report_pdfs.py"), QStringList{kind, pdf, database, project} + more);
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
}
} // namespace

void KitchenJob::printReports()
{
    for (const char* paper : {"parts", "cutlist", "purchase", "edge-banding"})
        for (const char* kind : {".pdf", ".csv"})
            if (record.whole || QLatin1String(paper) != QLatin1String("edge-banding"))
                record.files[QLatin1String(paper) + QLatin1String(kind)] =
                    paperPath(QLatin1String(paper) + QLatin1String(kind));
    const auto main = screen.waitFor(Match::anyIn(kMainWindow));
    ASSERT_TRUE(main) << screen.describe();

    // The program saves the project before it lists the parts, so the database holds what the
    // list shows; every board of the project is in it once, at its size.
    // The short job has no parts list: the cut list names the parts and their materials.
    QStringList partNames;
    QStringList partMaterials;
    if (record.whole) {
        input.focusWindowOf(*main);
        printPartsList(screen, input, record.files["parts.pdf"], record.files["parts.csv"]);
        ASSERT_FALSE(HasFatalFailure());
        const ToolRun parts =
            pythonCheck(QStringLiteral("check_parts_csv.py"),
                        {QStringLiteral("parts"), record.files["parts.csv"], databasePath(), record.project});
        ASSERT_TRUE(parts.ok()) << parts.output.toStdString() << parts.errors.toStdString();
        partNames = valuesOf(parts.output, QStringLiteral("part"));
        partMaterials = valuesOf(parts.output, QStringLiteral("material"));
        checkPdfs(record.files, {QStringLiteral("parts.pdf")}, partNames);
        checkReportText(QStringLiteral("parts"), record.files["parts.pdf"], databasePath(), record.project);
    } else {
        record.files.erase(QStringLiteral("parts.pdf"));
        record.files.erase(QStringLiteral("parts.csv"));
    }

    // The layouts' DXF against the saved project alone: each board one piece of its cut size,
    // its holes from the cut edges, on a sheet of its material's size, the blade's width
    // between its pieces.
    QStringList layoutFiles{QStringLiteral("--database"), databasePath(), record.project};
    for (const auto& [name, path] : record.files)
        if (name.endsWith(QLatin1String(".dxf")))
            layoutFiles << path;
    QStringList cutWith = layoutFiles.mid(0, 3);
    cutWith << QStringLiteral("--kerf") << QString::number(record.blade, 'g', 10) << QStringLiteral("--trim")
            << QString::number(record.trim, 'g', 10) << layoutFiles.mid(3);
    const ToolRun layouts = pythonCheck(QStringLiteral("check_layouts_dxf.py"), cutWith);
    EXPECT_TRUE(layouts.ok()) << layouts.output.toStdString() << layouts.errors.toStdString();
    std::cout << layouts.output.toStdString();
    if (record.files.count(QStringLiteral("layouts.pdf")))
        checkReportText(QStringLiteral("layouts"), record.files["layouts.pdf"], databasePath(), record.project,
                        layoutFiles.mid(3));

    input.focusWindowOf(*main);
    printCutList(screen, input, record.files["cutlist.pdf"], record.files["cutlist.csv"]);
    ASSERT_FALSE(HasFatalFailure());
    const ToolRun cutlist =
        pythonCheck(QStringLiteral("check_parts_csv.py"),
                    {QStringLiteral("cutlist"), record.files["cutlist.csv"], databasePath(), record.project});
    EXPECT_TRUE(cutlist.ok()) << cutlist.output.toStdString() << cutlist.errors.toStdString();
    if (!record.whole) {
        partNames = valuesOf(cutlist.output, QStringLiteral("part"));
        partMaterials = valuesOf(cutlist.output, QStringLiteral("material"));
        EXPECT_FALSE(partNames.isEmpty()) << cutlist.output.toStdString();
    }
    checkPdfs(record.files, {QStringLiteral("cutlist.pdf")}, partNames);
    checkReportText(QStringLiteral("cutlist"), record.files["cutlist.pdf"], databasePath(), record.project);

    // The bands the shop orders: each material, depth and board thickness at the length of
    // its edges.
    if (record.whole) {
        input.focusWindowOf(*main);
        printEdgeBanding(screen, input, record.files["edge-banding.pdf"], record.files["edge-banding.csv"]);
        ASSERT_FALSE(HasFatalFailure());
        const ToolRun bands = pythonCheck(QStringLiteral("check_edge_banding_csv.py"),
                                          {record.files["edge-banding.csv"], databasePath(), record.project});
        EXPECT_TRUE(bands.ok()) << bands.output.toStdString() << bands.errors.toStdString();
        checkPdfs(record.files, {QStringLiteral("edge-banding.pdf")}, {});
    }

    // Every material the parts are made of is bought, sheets used x its price as stored.
    input.focusWindowOf(*main);
    OptimizerWindow optimizer(screen, input, record.cabinets, cuttingGate(), trace());
    const int sheets = printPurchaseList(screen, input, optimizer, record.files["purchase.pdf"], record.files["purchase.csv"]);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(sheets, 0) << "the optimizer showed no sheet count";
    if (record.sheets > 0) {
        EXPECT_EQ(sheets, record.sheets) << "the purchase list's run and the layouts report lay out alike";
    }
    // The first row at the price typed into it, its total that many sheets at it.
    const ToolRun bought = pythonCheck(QStringLiteral("check_purchase_csv.py"),
                                       QStringList{QStringLiteral("--typed"), kTypedPrice, record.files["purchase.csv"],
                                                   databasePath(), QString::number(sheets)}
                                           + partMaterials);
    EXPECT_TRUE(bought.ok()) << bought.output.toStdString() << bought.errors.toStdString();
    checkPdfs(record.files, {QStringLiteral("purchase.pdf")}, valuesOf(bought.output, QStringLiteral("material")));
    checkReportText(QStringLiteral("purchase"), record.files["purchase.pdf"], databasePath(), record.project,
                    {QString::number(sheets), kTypedPrice});
    std::cout << "purchase list: " << sheets << " sheets, total "
              << valuesOf(bought.output, QStringLiteral("total")).join(QString()).toStdString() << std::endl;
}

} // namespace endtoend
