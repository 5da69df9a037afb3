#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <iostream>

namespace endtoend
{
namespace
{
const QString kPartsWizard = QStringLiteral("^Parts List Report$");
const QString kPurchaseWizard = QStringLiteral("^Purchase List Report$");
const QString kHierarchy = QStringLiteral("^Shrink/expand rows before generating a preview$");
const QString kPreview = QStringLiteral("^Report Preview$");
const QString kOptimizer = QStringLiteral("^Optimizer$");
const QString kSaved = QStringLiteral("^Save succeeded$");
const QString kSaveFailed = QStringLiteral("^Save failed$");
// Qt's own save dialog; its title is Qt's default, as the program gives none.
const QString kAnyWindow = QStringLiteral(".");

// The parts list's columns, in the wizard's order: where each part sits and its sizes.
const QStringList kPartsColumns = {
    QStringLiteral("Assembly"),       QStringLiteral("Sub-assembly"),   QStringLiteral("Part Name"),
    QStringLiteral("Bottom"),         QStringLiteral("Left"),           QStringLiteral("Front"),
    QStringLiteral("Part Width"),     QStringLiteral("Part Thickness"), QStringLiteral("Part Length"),
    QStringLiteral("Material Name")};

constexpr int kWheelDown = 5;
constexpr int kRunMs = 120000;

Match anyWidgetIn(const QString& window)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = window;
    return match;
}

Match rowOf(const QString& view, const QString& text, const QString& window)
{
    Match match = Match::rowText(text, window);
    match.owner = view;
    return match;
}

void printFigure(const QString& what, qint64 ms)
{
    std::cout << "[ figure ] " << what.toStdString() << " to PDF: " << ms << " ms" << std::endl;
}

// Waits until the match shows enabled; nothing when it never did.
std::optional<Entry> waitForEnabled(const WidgetScreen& screen, const Match& match, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        for (const Entry& entry : screen.all(match))
            if (entry.enabled)
                return entry;
        QThread::msleep(100);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

// The pager of the optimizer says "<sheet>/<count>" once a run has laid out sheets.
int shownSheetCount(const WidgetScreen& screen)
{
    const QRegularExpression pager(QStringLiteral("^(\\d+)/(\\d+)$"));
    Match labels = anyWidgetIn(kOptimizer);
    labels.className = QStringLiteral("QLabel");
    for (const Entry& entry : screen.all(labels)) {
        const auto found = pager.match(entry.text);
        if (found.hasMatch())
            return found.captured(2).toInt();
    }
    return 0;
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

// The row shown inside the list, the list scrolled down with the wheel until it is.
std::optional<Entry> scrollTo(const WidgetScreen& screen, UserInput& input, const Entry& list, const Match& row)
{
    constexpr int kTurns = 20;
    for (int turn = 0; turn < kTurns; ++turn) {
        if (const auto shown = screen.waitFor(row, 600); shown && list.rect.contains(shown->centre()))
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
    ASSERT_TRUE(waitForEnabled(screen, Match::widgetNamed(QStringLiteral("generateButton"), wizard), kWaitMs))
        << screen.describe(wizard);
}

// In the preview: the table saved through one of its export buttons under that path; the
// time from the file's name to the program's word that it is written, or -1.
qint64 exportAs(const WidgetScreen& screen, UserInput& input, const QString& buttonName, const QString& path)
{
    const auto button = waitForEnabled(screen, Match::widgetNamed(buttonName, kPreview), kWaitMs);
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
    const auto box = screen.waitFor(anyWidgetIn(kSaved + QStringLiteral("|") + kSaveFailed));
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(box && QRegularExpression(kSaved).match(box->window).hasMatch())
        << path.toStdString() << " was not saved: " << screen.describe();
    if (!box)
        return -1;
    input.focusWindowOf(*box);
    input.keys({QStringLiteral("Return")});
    EXPECT_TRUE(screen.waitUntilGone(anyWidgetIn(QRegularExpression::escape(box->window)))) << screen.describe();
    return elapsed;
}

// The program's own dialogs close through the close button of their title bar.
void closeWindow(const WidgetScreen& screen, UserInput& input, const QString& window)
{
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), window)))
        << screen.describe(window);
    ASSERT_TRUE(screen.waitUntilGone(anyWidgetIn(window))) << screen.describe(window);
}

// The preview saved as PDF and CSV, its PDF timed, and closed.
void saveAndClosePreview(const WidgetScreen& screen, UserInput& input, const QString& report, const QString& pdf,
                         const QString& csv)
{
    printFigure(report, exportAs(screen, input, QStringLiteral("exportPDFButton"), pdf));
    exportAs(screen, input, QStringLiteral("exportCSVButton"), csv);
    closeWindow(screen, input, kPreview);
}
} // namespace

void KitchenJob::printReports()
{
    const auto main = screen.waitFor(anyWidgetIn(kMainWindow));
    ASSERT_TRUE(main) << screen.describe();

    // The parts list: the program saves the project first, so the database holds what it shows.
    input.focusWindowOf(*main);
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Parts List Report")}))
        << screen.describe(kMainWindow);
    chooseColumns(screen, input, kPartsWizard, kPartsColumns);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("generateButton"), kPartsWizard)))
        << screen.describe(kPartsWizard);
    // A parts list without ordering is first offered grouped by assembly; every row stays.
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("okButton"), kHierarchy)))
        << screen.describe();
    record.files["parts.pdf"] = paperPath(QStringLiteral("parts.pdf"));
    record.files["parts.csv"] = paperPath(QStringLiteral("parts.csv"));
    saveAndClosePreview(screen, input, QStringLiteral("parts list"), record.files["parts.pdf"], record.files["parts.csv"]);
    ASSERT_FALSE(HasFatalFailure());
    closeWindow(screen, input, kPartsWizard);
    ASSERT_FALSE(HasFatalFailure());

    const ToolRun parts = pythonCheck(QStringLiteral("check_parts_csv.py"),
                                      {QStringLiteral("parts"), record.files["parts.csv"], databasePath(), record.project});
    ASSERT_TRUE(parts.ok()) << parts.output.toStdString() << parts.errors.toStdString();
    const QStringList partNames = valuesOf(parts.output, QStringLiteral("part"));
    // Each material the parts are made of is bought.
    const QStringList partMaterials = valuesOf(parts.output, QStringLiteral("material"));

    // The cut list: the shop's sheet of cut sizes by material, from the same menu.
    input.focusWindowOf(*main);
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Cutlist Report")}))
        << screen.describe(kMainWindow);
    record.files["cutlist.pdf"] = paperPath(QStringLiteral("cutlist.pdf"));
    record.files["cutlist.csv"] = paperPath(QStringLiteral("cutlist.csv"));
    saveAndClosePreview(screen, input, QStringLiteral("cut list"), record.files["cutlist.pdf"], record.files["cutlist.csv"]);
    ASSERT_FALSE(HasFatalFailure());
    const ToolRun cutlist =
        pythonCheck(QStringLiteral("check_parts_csv.py"),
                    {QStringLiteral("cutlist"), record.files["cutlist.csv"], databasePath(), record.project});
    EXPECT_TRUE(cutlist.ok()) << cutlist.output.toStdString() << cutlist.errors.toStdString();

    // The purchase list is written from a run of the optimizer, in the optimizer's window.
    input.focusWindowOf(*main);
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Reports"), QStringLiteral("Purchase List Report")}))
        << screen.describe(kMainWindow);
    const auto optimize = waitForEnabled(screen, Match::button(QStringLiteral("Optimize"), kOptimizer), kWaitMs);
    ASSERT_TRUE(optimize) << screen.describe(kOptimizer);
    input.focusWindowOf(*optimize);
    input.click(*optimize);
    const Match purchaseButton = Match::button(QStringLiteral("Purchase List"), kOptimizer);
    const auto purchase = waitForEnabled(screen, purchaseButton, kRunMs);
    ASSERT_TRUE(purchase) << "the run laid out no sheet: " << screen.describe(kOptimizer);
    const int sheets = shownSheetCount(screen);
    input.click(*purchase);
    chooseAllColumns(screen, input, kPurchaseWizard);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("generateButton"), kPurchaseWizard)))
        << screen.describe(kPurchaseWizard);
    record.files["purchase.pdf"] = paperPath(QStringLiteral("purchase.pdf"));
    record.files["purchase.csv"] = paperPath(QStringLiteral("purchase.csv"));
    saveAndClosePreview(screen, input, QStringLiteral("purchase list"), record.files["purchase.pdf"],
                                record.files["purchase.csv"]);
    ASSERT_FALSE(HasFatalFailure());
    closeWindow(screen, input, kPurchaseWizard);
    ASSERT_FALSE(HasFatalFailure());
    closeWindow(screen, input, kOptimizer);
    ASSERT_FALSE(HasFatalFailure());

    // The sheets laid out, as the optimizer's pager counted them; the prices as stored.
    ASSERT_GT(sheets, 0) << "the optimizer showed no sheet count";
    const ToolRun bought =
        pythonCheck(QStringLiteral("check_purchase_csv.py"),
                    QStringList{record.files["purchase.csv"], databasePath(), QString::number(sheets)} + partMaterials);
    EXPECT_TRUE(bought.ok()) << bought.output.toStdString() << bought.errors.toStdString();
    std::cout << "purchase list: " << sheets << " sheets, total " << valuesOf(bought.output, QStringLiteral("total")).join(QString()).toStdString()
              << std::endl;

    // Every paper is a sound PDF; the lists name the parts, the purchase list the materials.
    for (const char* key : {"parts.pdf", "cutlist.pdf", "purchase.pdf"}) {
        const ToolRun check = qpdfCheck(record.files[key]);
        EXPECT_TRUE(check.ok()) << key << ": " << check.output.toStdString() << check.errors.toStdString();
    }
    for (const char* key : {"parts.pdf", "cutlist.pdf"}) {
        const QString text = pdfText(record.files[key]);
        for (const QString& name : partNames)
            EXPECT_TRUE(text.contains(name)) << key << " does not name " << name.toStdString() << ":\n"
                                             << text.toStdString();
    }
    const QString purchaseText = pdfText(record.files["purchase.pdf"]);
    for (const QString& material : valuesOf(bought.output, QStringLiteral("material")))
        EXPECT_TRUE(purchaseText.contains(material)) << "the purchase list PDF does not name " << material.toStdString()
                                                     << ":\n" << purchaseText.toStdString();
}

} // namespace endtoend
