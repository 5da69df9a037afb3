#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <iostream>

namespace endtoend
{
namespace
{
const QString kWizard = QStringLiteral("^Cabinet Wizard$");
const QString kSuccess = QStringLiteral("^Success$");
const QString kChangeMaterials = QStringLiteral("^(Change Materials|Replace material)$");
const QString kMaterials = QStringLiteral("^Materials$");
const QString kCarcass = QStringLiteral("Birch ply 18");
const QString kEdgingMaterial = QStringLiteral("Birch ply 18");
// The first cabinet's back is of the thin ply: the project's boards make two material groups.
const QString kBackMaterial = QStringLiteral("Birch ply 6");
constexpr double kBackThickness = 6;
// The short job's back: a first start's inch ply, half an inch thick.
const QString kInchBackMaterial = QStringLiteral("Birch Plywood 1/2 in");
constexpr double kInchBackThickness = 0.5;
const QString kInchBack = QStringLiteral("Back, 1/2 in");
// Names a shop gives its parts, which every paper must keep whole: a comma, quotes.
const QString kThinBack = QStringLiteral("Back, 6 mm");
const QString kRoundedTop = QStringLiteral("Top \"rounded\"");
// The first door's band depth (Value Z), in millimetres, on its four edges; the second door's
// on its second edge alone, so that a depth taken off another edge shows.
constexpr int kBandDepth = 1;
constexpr int kOneEdgeBandDepth = 2;
using BandDepths = std::array<int, 4>;
const BandDepths kDoorBands[] = {{kBandDepth, kBandDepth, kBandDepth, kBandDepth}, {0, kOneEdgeBandDepth, 0, 0}, {0, 0, 0, 0}};
const QString kNavigator = QStringLiteral("NavigationWidget");
const QString kSpreadsheet = QStringLiteral("SHTreeView");
const QString kBoardDetails = QStringLiteral("BDTableView");
// The general spreadsheet's columns of the width axis.
constexpr int kLeftColumn = 1;
constexpr int kWidthColumn = 2;
constexpr int kRightColumn = 3;
const int kWidths[] = {600, 450, 800};
constexpr int kChangedWidth = 900;
// The short job's one cabinet, in inches.
constexpr int kShortJobWidth = 24;
const QString kShortJobThickness = QStringLiteral("45/64");
const QString kShortJobThicknessKept = QStringLiteral("0.703125");
constexpr int kRoundOverRadius = 6;
// How often a panel's button may move between two maps before the click gives up.
constexpr int kSettleRounds = 20;

// A round hole through a board: its centre on the face, its size, in millimetres.
struct ThroughHole
{
    double a = 0;
    double b = 0;
    double diameter = 0;
    double depth = 0;
};
// Through the first door's 18 mm panel, clear of its bands.
const ThroughHole kDoorHole{100, 150, 10, 18};

Match rowIn(const QString& viewClass, const QString& text, const QString& window = kMainWindow)
{
    Match match = Match::rowText(text, window);
    match.className = viewClass;
    return match;
}

Match widgetOf(const QString& className, const QString& text, const QString& window)
{
    Match match = Match::button(text, window);
    match.className = className;
    return match;
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QStringList navigatorNames(const WidgetScreen& screen)
{
    QStringList names;
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.window = kMainWindow;
    rows.className = kNavigator;
    for (const Entry& row : screen.all(rows))
        names << row.text;
    return names;
}

// The cell of a view's row beside the entry (same view, same line on the screen).
std::optional<Entry> cellBeside(const WidgetScreen& screen, const Entry& row, int column)
{
    Match cells;
    cells.kind = QStringLiteral("row");
    cells.window = row.window;
    cells.className = row.className;
    cells.owner = row.owner;
    cells.column = column;
    for (const Entry& cell : screen.all(cells))
        if (cell.rect.top() == row.rect.top())
            return cell;
    return std::nullopt;
}

// The row of that text among the entry's children in the same tree: the rows after it, up to the
// next one indented no deeper than it.
std::optional<Entry> childRow(const WidgetScreen& screen, const Entry& parent, const QString& text)
{
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.window = parent.window;
    rows.className = parent.className;
    rows.column = 0;
    std::vector<Entry> below;
    for (const Entry& row : screen.all(rows))
        if (row.rect.top() > parent.rect.top())
            below.push_back(row);
    std::sort(below.begin(), below.end(), [](const Entry& a, const Entry& b) { return a.rect.top() < b.rect.top(); });
    for (const Entry& row : below) {
        if (row.rect.left() <= parent.rect.left())
            break;
        if (row.text == text)
            return row;
    }
    return std::nullopt;
}

// A click on the tree's branch sign left of the row folds or unfolds it, and picks nothing.
bool toggleBranch(UserInput& input, const Entry& row)
{
    if (!input.focusWindowOf(row))
        return false;
    input.clickAt(QPoint(row.rect.left() - 10, row.centre().y()));
    return true;
}

// Waits until the map shows the match somewhere other than before (a page turned, a list
// scrolled); false when it never moved.
bool movedFrom(const WidgetScreen& screen, const Match& match, const QRect& before)
{
    return waitUntil([&] {
        const auto now = screen.find(match);
        return now && now->rect != before;
    });
}

// The vertical scroll bar at the right of a widget in the board panel: the nearest one right of
// the widget that is not a list's own (a bar inside a view of rows that does not hold the widget).
std::optional<Entry> panelScrollBar(const WidgetScreen& screen, const Entry& widget)
{
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.window = QLatin1Char('^') + QRegularExpression::escape(widget.window) + QLatin1Char('$');
    QStringList views;
    for (const Entry& row : screen.all(rows))
        if (!row.owner.isEmpty() && !views.contains(row.owner))
            views << row.owner;
    std::vector<QRect> lists;
    for (const QString& view : views)
        for (const Entry& each : screen.all(Match::widgetNamed(view, rows.window)))
            if (!each.rect.contains(widget.rect))
                lists.push_back(each.rect);
    std::optional<Entry> best;
    for (const Entry& bar : screen.all(widgetOf(QStringLiteral("QScrollBar"), QString(), rows.window))) {
        if (bar.rect.height() <= bar.rect.width() || bar.rect.left() < widget.rect.right())
            continue;
        if (std::any_of(lists.begin(), lists.end(), [&](const QRect& list) { return list.contains(bar.rect); }))
            continue;
        if (!best || bar.rect.left() < best->rect.left())
            best = bar;
    }
    return best;
}

// Scrolls the board panel with its scroll bar, as a user pages down, until the widget shows
// whole; the widget as it then stands.
std::optional<Entry> scrolledTo(const WidgetScreen& screen, UserInput& input, const Match& match)
{
    for (int page = 0; page < 12; ++page) {
        const auto widget = screen.waitFor(match);
        if (!widget)
            return std::nullopt;
        const auto bar = panelScrollBar(screen, *widget);
        if (!bar || (widget->rect.bottom() <= bar->rect.bottom() && widget->rect.top() >= bar->rect.top()))
            return widget;
        const bool below = widget->rect.bottom() > bar->rect.bottom();
        input.clickAt(QPoint(bar->centre().x(), below ? bar->rect.bottom() - 3 : bar->rect.top() + 3));
        if (!movedFrom(screen, match, widget->rect))
            return std::nullopt;
    }
    return screen.find(match);
}

// A spreadsheet cell typed over: double click, the value into the editor it opens, Return.
bool typeIntoCell(const WidgetScreen& screen, UserInput& input, const Entry& cell, const QString& value)
{
    if (!input.focusWindowOf(cell))
        return false;
    input.click(cell, 2);
    if (!waitUntil([&] { return screen.hasFocusOver(cell); }))
        return false;
    input.keys({QStringLiteral("ctrl+a")});
    input.type(value);
    input.keys({QStringLiteral("Return")});
    Match typed = Match::cell(cell.owner, cell.row, cell.column, cell.window);
    typed.className = cell.className;
    typed.text = value;
    return screen.waitFor(typed).has_value();
}

// A click on a column's header asks the spreadsheet to compute that column from the other two
// of its axis. The header is the strip of the view above its first row.
void clickHeaderOver(const WidgetScreen& screen, UserInput& input, const Entry& cell)
{
    Match rows;
    rows.kind = QStringLiteral("row");
    rows.window = cell.window;
    rows.className = cell.className;
    int firstRowTop = cell.rect.top();
    for (const Entry& row : screen.all(rows))
        firstRowTop = std::min(firstRowTop, row.rect.top());
    const auto view = screen.find(widgetOf(cell.className, QString(), cell.window));
    const int top = view ? view->rect.top() : firstRowTop - 20;
    input.clickAt(QPoint(cell.centre().x(), (top + firstRowTop) / 2));
}

// The child row of that text, the parent unfolded by its branch sign when it is folded.
std::optional<Entry> unfoldedChild(const WidgetScreen& screen, UserInput& input, const Entry& parent,
                                   const QString& text)
{
    std::optional<Entry> child = childRow(screen, parent, text);
    if (child || !toggleBranch(input, parent))
        return child;
    waitUntil([&] { return (child = childRow(screen, parent, text)).has_value(); });
    return child;
}

// Into a board's level by a double click on its row under the cabinet (and the part, for a
// door's panel). At the board the path above the views names the cabinet and the board and the
// board panel shows it. The spreadsheet then shows the board's edges (the board details).
bool enterBoard(const WidgetScreen& screen, UserInput& input, const QString& cabinet, const QString& part,
                const QString& board)
{
    Match panelName = Match::field(QStringLiteral("nameLineEdit"), kMainWindow);
    panelName.text = board;
    const Match cabinetCrumb = widgetOf(QStringLiteral("QPushButton"), cabinet, kMainWindow);
    const Match boardCrumb = widgetOf(QStringLiteral("QPushButton"), board, kMainWindow);
    const auto atBoard = [&] {
        return screen.find(cabinetCrumb) && screen.find(boardCrumb) && screen.find(panelName)
               && screen.find(Match::widgetNamed(QStringLiteral("BoardDetailsForm"), kMainWindow));
    };
    // A board's level brings up its details in place of the level's spreadsheet, not in place
    // of the whole project's, which placed the cabinets: that one gives way to the level's first.
    Match general = Match::anyIn(kMainWindow);
    general.className = kSpreadsheet;
    if (screen.find(general)
        && !(input.chooseFromMenu(kMainWindow,
                                  {QStringLiteral("View"), QStringLiteral("Spreadsheets"), QStringLiteral("Project Spreadsheet")})
             && screen.waitUntilGone(general)))
        return false;
    const auto cabinetRow = screen.waitFor(rowIn(kNavigator, cabinet));
    const auto partRow = cabinetRow ? unfoldedChild(screen, input, *cabinetRow, part) : std::nullopt;
    const auto boardRow = partRow && board != part ? unfoldedChild(screen, input, *partRow, board) : partRow;
    if (!boardRow || !input.focusWindowOf(*boardRow))
        return false;
    input.click(*boardRow, 2);
    return waitUntil(atBoard) && screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Edge1"))).has_value();
}

// The board shown renamed through its panel's Name, left by Tab: its crumb above the views
// then reads the new name.
bool renameBoard(const WidgetScreen& screen, UserInput& input, const QString& name)
{
    const auto field = scrolledTo(screen, input, Match::field(QStringLiteral("nameLineEdit"), kMainWindow));
    if (!field || !input.typeInto(*field, name))
        return false;
    input.keys({QStringLiteral("Tab")});
    return screen.waitFor(widgetOf(QStringLiteral("QPushButton"), name, kMainWindow)).has_value();
}

// The cabinet's rows folded again by its branch sign, so that the navigator keeps room for the
// next one.
void foldCabinet(const WidgetScreen& screen, UserInput& input, const QString& cabinet)
{
    const auto row = screen.waitFor(rowIn(kNavigator, cabinet));
    if (!row || !childRow(screen, *row, QStringLiteral("Left side")))
        return;
    ASSERT_TRUE(toggleBranch(input, *row));
    ASSERT_TRUE(waitUntil([&] { return !childRow(screen, *row, QStringLiteral("Left side")); }))
        << cabinet.toStdString() << " stayed unfolded after a click on its branch sign";
}

// A button of the board panel, once it is enabled, scrolled into sight and clicked.
bool clickInPanel(const WidgetScreen& screen, UserInput& input, const Match& button)
{
    if (!screen.waitForEnabled(button))
        return false;
    // A panel lays itself out again after the last key (a reason line coming or going moves the
    // buttons under it): the click waits until two maps in a row show the button at one place.
    for (int settle = 0; settle < kSettleRounds; ++settle) {
        const auto shown = scrolledTo(screen, input, button);
        if (!shown || !screen.waitForNewMaps(2))
            return false;
        const auto now = screen.find(button);
        if (now && now->enabled && now->rect == shown->rect) {
            input.click(*now);
            return true;
        }
    }
    return false;
}

// The edge picked in the board details, then the board panel's Contour Edge.
bool openContouring(const WidgetScreen& screen, UserInput& input, const QString& edge)
{
    const auto row = screen.waitFor(rowIn(kBoardDetails, edge));
    if (!row)
        return false;
    if (!input.focusWindowOf(*row))
        return false;
    input.click(*row);
    return clickInPanel(screen, input, Match::widgetNamed(QStringLiteral("contourEdgeButton"), kMainWindow))
           && screen.waitFor(Match::widgetNamed(QStringLiteral("ContouringForm"), kMainWindow)).has_value();
}

// A page of the contouring form (by its object name) through its tab, the tab bar's arrow
// clicked until the tab shows; the form may open at the page it showed last.
bool chooseTab(const WidgetScreen& screen, UserInput& input, const QString& text, const QString& pageName)
{
    const Match page = Match::widgetNamed(pageName, kMainWindow);
    Match tab = widgetOf(QStringLiteral("QPushButton"), text, kMainWindow);
    tab.accessibleName = QStringLiteral("TabBar::tabButton");
    if (!screen.waitFor(tab))
        return false;
    for (int step = 0; step < 12; ++step) {
        if (screen.find(page))
            return true;
        const auto shown = screen.waitFor(tab);
        if (!shown)
            return false;
        std::optional<Entry> viewport;
        for (const Entry& each : screen.all(Match::widgetNamed(QStringLiteral("TabBar::tabViewport"), kMainWindow)))
            if (each.rect.top() <= shown->centre().y() && each.rect.bottom() >= shown->centre().y())
                viewport = each;
        if (!viewport)
            return false;
        if (viewport->rect.contains(shown->centre())) {
            input.click(*shown);
            return screen.waitFor(page).has_value();
        }
        const bool toTheRight = shown->centre().x() > viewport->rect.right();
        const QString arrowName = toTheRight ? QStringLiteral("TabBar::rightArrowButton") : QStringLiteral("TabBar::leftArrowButton");
        std::optional<Entry> arrow;
        for (const Entry& each : screen.all(Match::widgetNamed(arrowName, kMainWindow)))
            if (each.rect.top() <= shown->centre().y() && each.rect.bottom() >= shown->centre().y())
                arrow = each;
        if (!arrow)
            return false;
        input.click(*arrow);
        if (!movedFrom(screen, tab, shown->rect))
            return false;
    }
    return false;
}

// In the band edging page: the material's row, the list paged down with its scroll bar until it
// shows, then clicked.
bool pickEdgingMaterial(const WidgetScreen& screen, UserInput& input, const QString& material)
{
    const auto table = scrolledTo(screen, input, Match::widgetNamed(QStringLiteral("materialsTableView"), kMainWindow));
    if (!table)
        return false;
    Match rows = rowIn(QStringLiteral("StyledTableView"), QString());
    rows.owner = QStringLiteral("materialsTableView");
    Match row = rows;
    row.text = material;
    row.column = 1;
    // The rows as the list shows them now, to see a page turn.
    const auto shownRows = [&] {
        QStringList shown;
        for (const Entry& each : screen.all(rows))
            shown << QStringLiteral("%1@%2,%3").arg(each.text).arg(each.rect.top()).arg(each.rect.height());
        return shown;
    };
    if (!screen.waitFor(rows))
        return false;
    for (int page = 0; page < 20; ++page) {
        const auto shown = screen.find(row);
        if (shown && shown->rect.height() > 20) {
            input.click(*shown);
            return true;
        }
        std::optional<Entry> bar;
        for (const Entry& each : screen.all(widgetOf(QStringLiteral("QScrollBar"), QString(), kMainWindow)))
            if (table->rect.contains(each.rect) && each.rect.height() > each.rect.width())
                bar = each;
        if (!bar)
            return false;
        const QStringList before = shownRows();
        input.clickAt(QPoint(bar->centre().x(), bar->rect.bottom() - 3));
        if (!waitUntil([&] { return shownRows() != before; }))
            return false;
    }
    return false;
}

// The contouring form's Save, once it takes the values; true when the form went.
bool saveContouring(const WidgetScreen& screen, UserInput& input)
{
    return clickInPanel(screen, input, Match::widgetNamed(QStringLiteral("saveButton"), kMainWindow))
           && screen.waitUntilGone(Match::widgetNamed(QStringLiteral("ContouringForm"), kMainWindow));
}

// The cell on the right of the named row shows the value (the sheet may move its rows while it
// refreshes, so the row is found again by its name each time).
bool rightShows(const WidgetScreen& screen, const QString& name, double value)
{
    return waitUntil([&] {
        const auto row = screen.find(rowIn(kSpreadsheet, name));
        const auto cell = row ? cellBeside(screen, *row, kRightColumn) : std::nullopt;
        return cell && cell->text == number(value);
    });
}

// Tools > Cabinet Wizard, its base cabinet chosen.
void openWizardEditor(const WidgetScreen& screen, UserInput& input)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Cabinet Wizard")}))
        << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(widgetOf(QStringLiteral("QLabel"), QStringLiteral("Base cabinet"), kWizard)))
        << screen.describe(kWizard);
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("btnSelect"), kWizard)))
        << screen.describe(kWizard);
}

void closeWizard(const WidgetScreen& screen, UserInput& input)
{
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kWizard)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kWizard))) << screen.describe();
}

// Waits until a field over the cell (not the table under it) has the keyboard.
bool waitForEditorOver(const WidgetScreen& screen, const Entry& cell)
{
    Match editor = Match::button(QString(), kWizard);
    editor.className = QStringLiteral("FractionSpinBox");
    return waitUntil([&] {
        for (const Entry& each : screen.all(editor))
            if (each.focus && each.rect.intersects(cell.rect))
                return true;
        return false;
    });
}

// The value cell on the line of the caption.
std::optional<Entry> widthCell(const WidgetScreen& screen, const Match& caption)
{
    const auto label = screen.find(caption);
    if (!label)
        return std::nullopt;
    for (const Entry& each : screen.all(Match::cell(QStringLiteral("tableWidget"), -1, 1, kWizard)))
        if (each.rect.contains(QPoint(each.centre().x(), label->centre().y())))
            return each;
    return std::nullopt;
}

// The width cell once it shows and the wizard stands still: a section of the wizard folds and
// unfolds in 0.6 s, and a click on the cell's place before then hits whatever passes there.
std::optional<Entry> steadyWidthCell(const WidgetScreen& screen, const Match& caption)
{
    if (!waitUntil([&] { return widthCell(screen, caption).has_value(); }) || !screen.waitUntilAtRest(kWizard))
        return std::nullopt;
    return widthCell(screen, caption);
}

// The width cell, unfolding the General section when the cell does not show. The section's
// button says nothing of its state: the wizard unfolds a section by itself to show a parameter
// it points at (its button staying as it was), so the cell is looked for first, once the wizard
// has come to rest, and the section's button clicked once when it is not there.
std::optional<Entry> shownWidthCell(const WidgetScreen& screen, UserInput& input, const Match& caption)
{
    Match general = widgetOf(QStringLiteral("QPushButton"), QStringLiteral("General"), kWizard);
    general.owner = QStringLiteral("btnToggleSection");
    if (!screen.waitUntilAtRest(kWizard))
        return std::nullopt;
    if (widthCell(screen, caption))
        return steadyWidthCell(screen, caption);
    // A caption below the fold of the parameters' pane is scrolled to first.
    if (screen.find(caption) && scrolledTo(screen, input, caption) && screen.waitUntilAtRest(kWizard)
        && widthCell(screen, caption))
        return steadyWidthCell(screen, caption);
    if (!input.clickWhenShown(general))
        return std::nullopt;
    scrolledTo(screen, input, caption);
    return steadyWidthCell(screen, caption);
}

void addAsShown(const WidgetScreen& screen, UserInput& input, QStringList& cabinets);

// A value typed into the wizard's cell on the line of the parameter's caption ("Width"); the cell
// then holds it as the parameter keeps it (a fraction typed in inches as its decimals).
void typeParameter(const WidgetScreen& screen, UserInput& input, const QString& parameter, const QString& value,
                   const QString& kept = QString())
{
    Match caption = widgetOf(QStringLiteral("QLabel"), parameter, kWizard);
    caption.accessibleName = QStringLiteral("keyLabel");
    // The click opens the cell's editor; typed before it has the keyboard, the value is lost.
    const auto cell = shownWidthCell(screen, input, caption);
    ASSERT_TRUE(cell) << "no " << parameter.toStdString() << " cell, the General section clicked once: "
                      << screen.describe(kWizard);
    ASSERT_TRUE(input.focusWindowOf(*cell));
    input.click(*cell);
    ASSERT_TRUE(waitForEditorOver(screen, *cell))
        << "the " << parameter.toStdString() << " cell opened no editor on its click: " << screen.describe(kWizard);
    input.keys({QStringLiteral("ctrl+a")});
    input.type(value);
    input.keys({QStringLiteral("Return")});
    Match typed = Match::cell(QStringLiteral("tableWidget"), cell->row, 1, kWizard);
    typed.text = kept.isEmpty() ? value : kept;
    ASSERT_TRUE(screen.waitFor(typed))
        << "the wizard did not take the " << parameter.toStdString() << " " << value.toStdString() << ": "
        << screen.describe(kWizard);
}

// The wizard's width typed, then Add; the new cabinet's name as the navigator shows it.
void addCabinet(const WidgetScreen& screen, UserInput& input, int width, QStringList& cabinets)
{
    typeParameter(screen, input, QStringLiteral("Width"), QString::number(width));
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    addAsShown(screen, input, cabinets);
}

// The wizard's Add as its cabinet stands; the new cabinet's name as the navigator shows it.
void addAsShown(const WidgetScreen& screen, UserInput& input, QStringList& cabinets)
{
    const QStringList before = navigatorNames(screen);
    const auto add = screen.waitFor(Match::widgetNamed(QStringLiteral("btnAdd"), kWizard));
    ASSERT_TRUE(add && add->enabled) << screen.describe(kWizard);
    ASSERT_TRUE(input.focusWindowOf(*add));
    QElapsedTimer clock;
    clock.start();
    input.click(*add);
    QString added;
    waitUntil([&] {
        for (const QString& name : navigatorNames(screen))
            if (!before.contains(name))
                added = name;
        return !added.isEmpty();
    });
    const qint64 elapsed = clock.elapsed();
    ASSERT_FALSE(added.isEmpty()) << "no new cabinet in the navigator: " << screen.describe();
    printFigure(QStringLiteral("wizard cabinet added"), elapsed);
    const Match ok = Match::button(QStringLiteral("OK"), kSuccess);
    ASSERT_TRUE(input.clickWhenShown(ok)) << screen.describe();
    ASSERT_TRUE(screen.waitUntilGone(ok)) << screen.describe();
    cabinets << added;
}

// One undo takes the last cabinet away whole, one redo brings it back.
void undoAndRedoLast(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets)
{
    const QString last = cabinets.back();
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Edit"), QStringLiteral("Undo")}));
    EXPECT_TRUE(screen.waitUntilGone(rowIn(kNavigator, last))) << screen.describe();
    EXPECT_TRUE(screen.waitUntilGone(rowIn(kSpreadsheet, last))) << "the spreadsheet still shows it";
    for (const QString& kept : cabinets.mid(0, cabinets.size() - 1))
        EXPECT_TRUE(screen.find(rowIn(kNavigator, kept))) << kept.toStdString() << " went with the undo";
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Edit"), QStringLiteral("Redo")}));
    ASSERT_TRUE(screen.waitFor(rowIn(kNavigator, last))) << screen.describe();
    ASSERT_TRUE(screen.waitFor(rowIn(kSpreadsheet, last))) << screen.describe();
}

// The wizard's models have no material of their own: the boards get the birch through Tools >
// Change Materials for the whole project, each other material's row changed to it.
void changeAllToBirch(const WidgetScreen& screen, UserInput& input)
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Change Materials")}))
        << screen.describe();
    const Match newMaterials = Match::cell(QStringLiteral("tableView"), -1, 3, kChangeMaterials);
    ASSERT_TRUE(screen.waitFor(newMaterials)) << screen.describe();
    for (int guard = 0; guard < 5; ++guard) {
        std::optional<Entry> other;
        for (const Entry& row : screen.all(newMaterials))
            if (row.text != kCarcass)
                other = row;
        if (!other)
            break;
        std::optional<Entry> change;
        for (const Entry& button : screen.all(Match::widgetNamed(QStringLiteral("changeButton"), kChangeMaterials)))
            if (button.rect.top() == other->rect.top())
                change = button;
        ASSERT_TRUE(change) << screen.describe(kChangeMaterials);
        ASSERT_TRUE(input.focusWindowOf(*change));
        input.click(*change);
        // Sorted with the project's unit first, a sheet bought by the millimetre in an inch
        // project stands below the rows in view: it is looked up by its name.
        ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("SearchBox::inputField"), kMaterials), kCarcass))
            << screen.describe(kMaterials);
        ASSERT_TRUE(input.clickWhenShown(rowIn(QStringLiteral("StyledTableView"), kCarcass, kMaterials)))
            << screen.describe();
        ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("applyButton"), kMaterials)))
            << screen.describe(kMaterials);
        ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kMaterials))) << screen.describe();
        Match changed = Match::cell(QStringLiteral("tableView"), other->row, 3, kChangeMaterials);
        changed.text = kCarcass;
        ASSERT_TRUE(screen.waitFor(changed)) << screen.describe(kChangeMaterials);
    }
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("okButton"), kChangeMaterials)))
        << screen.describe(kChangeMaterials);
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), QStringLiteral("Change Materials|Replac"))))
        << screen.describe();
}

// In a row, through the general spreadsheet: each one's left where the one before ends, then
// the right computed from the header.
void placeInRow(const WidgetScreen& screen, UserInput& input, const QStringList& cabinets)
{
    double right = 0;
    for (int i = 0; i < cabinets.size(); ++i) {
        const auto name = screen.waitFor(rowIn(kSpreadsheet, cabinets[i]));
        ASSERT_TRUE(name) << screen.describe();
        if (i > 0) {
            const auto left = cellBeside(screen, *name, kLeftColumn);
            ASSERT_TRUE(left);
            ASSERT_TRUE(typeIntoCell(screen, input, *left, number(right))) << screen.describe();
            const auto rightCell = cellBeside(screen, *name, kRightColumn);
            ASSERT_TRUE(rightCell);
            clickHeaderOver(screen, input, *rightCell);
        }
        right += kWidths[i];
        ASSERT_TRUE(rightShows(screen, cabinets[i], right))
            << cabinets[i].toStdString() << " does not end at " << right << ": " << screen.describe();
    }
}

// At the cabinet's level, its assembly panel's Resize: the right side moves out to the new width,
// the boards crossing the cutting plane stretch with it.
void widenThroughResize(const WidgetScreen& screen, UserInput& input, double width)
{
    ASSERT_TRUE(clickInPanel(screen, input, Match::widgetNamed(QStringLiteral("resizeButton"), kMainWindow)))
        << "no enabled Resize on the assembly panel: " << screen.describe(kMainWindow);
    const Match right = Match::widgetNamed(QStringLiteral("rightDirectionButton"), kMainWindow);
    ASSERT_TRUE(input.clickWhenShown(right)) << "the Resize panel did not open: " << screen.describe(kMainWindow);
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = screen.find(right);
        return shown && shown->checked;
    })) << "Right ignored its click";
    const auto newValue = screen.waitFor(Match::field(QStringLiteral("newValueSpinBox"), kMainWindow));
    ASSERT_TRUE(newValue) << screen.describe(kMainWindow);
    ASSERT_TRUE(input.typeInto(*newValue, number(width))) << "New Width took no keyboard";
    input.keys({QStringLiteral("Tab")});
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("actionButton"), kMainWindow)))
        << "Resize stayed disabled for a New Width of " << width << ": " << screen.describe(kMainWindow);
    const QRegularExpression resized(QStringLiteral("^Current Width: %1(\\.0+)?$").arg(number(width)));
    ASSERT_TRUE(waitUntil([&] {
        const auto current = screen.find(Match::widgetNamed(QStringLiteral("currentValueLabel"), kMainWindow));
        return current && resized.match(current->text).hasMatch();
    })) << "the cabinet is not " << width << " wide after Resize: " << screen.describe(kMainWindow);
    Match done = Match::widgetNamed(QStringLiteral("cancelButton"), kMainWindow);
    done.text = QStringLiteral("Done");
    ASSERT_TRUE(input.clickWhenShown(done)) << screen.describe(kMainWindow);
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QStringLiteral("newValueSpinBox"), kMainWindow)))
        << "Done left the Resize panel open";
}

// A round-over on the cabinet's top, on its first edge.
void roundOverTop(const WidgetScreen& screen, UserInput& input, const QString& cabinet)
{
    ASSERT_TRUE(enterBoard(screen, input, cabinet, QStringLiteral("Top"), QStringLiteral("Top"))) << screen.describe();
    ASSERT_TRUE(openContouring(screen, input, QStringLiteral("Edge1"))) << screen.describe();
    ASSERT_TRUE(chooseTab(screen, input, QStringLiteral("Round Over"), QStringLiteral("roundOverPage"))) << screen.describe();
    const auto radius = scrolledTo(screen, input, Match::field(QStringLiteral("radiusSpinBox"), kMainWindow));
    ASSERT_TRUE(radius) << screen.describe();
    ASSERT_TRUE(input.typeInto(*radius, QString::number(kRoundOverRadius)));
    input.keys({QStringLiteral("Tab")});
    ASSERT_TRUE(saveContouring(screen, input)) << screen.describe();
    const auto edge = screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Edge1")));
    ASSERT_TRUE(edge);
    const auto contour = cellBeside(screen, *edge, 2);
    EXPECT_TRUE(contour && contour->text.startsWith(QStringLiteral("RoundOver"))) << screen.describe();
    ASSERT_TRUE(renameBoard(screen, input, kRoundedTop)) << screen.describe(kMainWindow);
    foldCabinet(screen, input, cabinet);
}

// The hole through the board shown, added on its first face through the board panel's
// Holes/Dado: its centre at (a, b) on the face, its diameter, as deep as the board is thick.
void addThroughHole(const WidgetScreen& screen, UserInput& input, const ThroughHole& hole)
{
    const auto face = screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Surface1")));
    ASSERT_TRUE(face) << screen.describe(kMainWindow);
    ASSERT_TRUE(input.focusWindowOf(*face));
    input.click(*face);
    ASSERT_TRUE(clickInPanel(screen, input, Match::widgetNamed(QStringLiteral("holesButton"), kMainWindow)))
        << "Holes/Dado stayed disabled with the face picked: " << screen.describe(kMainWindow);
    ASSERT_TRUE(screen.waitFor(Match::widgetNamed(QStringLiteral("HolesForm"), kMainWindow)))
        << "Holes/Dado opened no hole panel: " << screen.describe(kMainWindow);
    const std::pair<QString, double> values[] = {{QStringLiteral("coordinateASpinBox"), hole.a},
                                                 {QStringLiteral("coordinateBSpinBox"), hole.b},
                                                 {QStringLiteral("diameterSpinBox"), hole.diameter},
                                                 {QStringLiteral("depthSpinBox"), hole.depth}};
    for (const auto& [box, value] : values) {
        const auto field = scrolledTo(screen, input, Match::field(box, kMainWindow));
        ASSERT_TRUE(field) << screen.describe(kMainWindow);
        ASSERT_TRUE(input.typeInto(*field, number(value))) << box.toStdString() << " took no keyboard";
    }
    input.keys({QStringLiteral("Tab")});
    Match save = Match::widgetNamed(QStringLiteral("saveButton"), kMainWindow);
    ASSERT_TRUE(clickInPanel(screen, input, save)) << "the hole's Save stayed disabled: " << screen.describe(kMainWindow);
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QStringLiteral("HolesForm"), kMainWindow)))
        << "Save left the hole panel open: " << screen.describe(kMainWindow);
}

// A board of the cabinet on another sheet through its board panel: its thickness (the depth,
// for a back) typed, then the panel's Material section unfolded by its title when it is folded,
// Select material, the material's row, Apply. A new material leaves the thickness as it was.
void boardOnSheet(const WidgetScreen& screen, UserInput& input, const QString& cabinet, const QString& board,
                  const QString& material, double depth, const QString& newName)
{
    ASSERT_TRUE(enterBoard(screen, input, cabinet, board, board)) << cabinet.toStdString() << ": " << screen.describe();
    ASSERT_TRUE(renameBoard(screen, input, newName)) << screen.describe(kMainWindow);
    const auto depthField = scrolledTo(screen, input, Match::field(QStringLiteral("doubleSpinBoxDepth"), kMainWindow));
    ASSERT_TRUE(depthField) << screen.describe(kMainWindow);
    ASSERT_TRUE(input.typeInto(*depthField, number(depth))) << "Depth took no keyboard";
    input.keys({QStringLiteral("Tab")});
    const Match select = Match::widgetNamed(QStringLiteral("viewAllMaterialsButton"), kMainWindow);
    if (!screen.find(select)) {
        Match title = widgetOf(QStringLiteral("QLabel"), QStringLiteral("Material"), kMainWindow);
        title.accessibleName = QStringLiteral("FW::titleLabel");
        ASSERT_TRUE(clickInPanel(screen, input, title)) << "no Material section: " << screen.describe(kMainWindow);
    }
    ASSERT_TRUE(clickInPanel(screen, input, select)) << "no Select material: " << screen.describe(kMainWindow);
    // The list opens at the current material; a first start's list is longer than it shows, so
    // the material is looked up by its name.
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("SearchBox::inputField"), kMaterials), material))
        << screen.describe(kMaterials);
    ASSERT_TRUE(input.clickWhenShown(rowIn(QStringLiteral("StyledTableView"), material, kMaterials))) << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("applyButton"), kMaterials)))
        << screen.describe(kMaterials);
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kMaterials))) << screen.describe();
    foldCabinet(screen, input, cabinet);
}

// Band edging on the four edges of the cabinet's door, all of which show; a band with a depth
// (Value Z) makes the door's panel cut smaller than its part by the band at each side.
void edgeDoor(const WidgetScreen& screen, UserInput& input, const QString& cabinet, const BandDepths& bandDepths,
              const ThroughHole* hole)
{
    ASSERT_TRUE(enterBoard(screen, input, cabinet, QStringLiteral("Door"), QStringLiteral("Door panel")))
        << cabinet.toStdString() << ": " << screen.describe();
    for (int edge = 1; edge <= 4; ++edge) {
        ASSERT_TRUE(openContouring(screen, input, QStringLiteral("Edge%1").arg(edge))) << screen.describe();
        ASSERT_TRUE(chooseTab(screen, input, QStringLiteral("Band Edging"), QStringLiteral("bandEdgingPage"))) << screen.describe();
        ASSERT_TRUE(pickEdgingMaterial(screen, input, kEdgingMaterial)) << screen.describe();
        const int bandDepth = bandDepths[edge - 1];
        if (bandDepth > 0) {
            const auto depth = scrolledTo(screen, input, Match::field(QStringLiteral("valueZSpinBox"), kMainWindow));
            ASSERT_TRUE(depth) << screen.describe();
            ASSERT_TRUE(input.typeInto(*depth, QString::number(bandDepth)));
            input.keys({QStringLiteral("Tab")});
        }
        ASSERT_TRUE(saveContouring(screen, input))
            << cabinet.toStdString() << " edge " << edge << ": " << screen.describe();
    }
    if (hole) {
        addThroughHole(screen, input, *hole);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    foldCabinet(screen, input, cabinet);
}

// Back at the project level by a double click on its row.
void toProjectLevel(const WidgetScreen& screen, UserInput& input, const QString& project)
{
    const auto projectRow = screen.waitFor(rowIn(kNavigator, project));
    ASSERT_TRUE(projectRow) << screen.describe();
    ASSERT_TRUE(input.focusWindowOf(*projectRow));
    input.click(*projectRow, 2);
    ASSERT_TRUE(screen.waitUntilGone(rowIn(kBoardDetails, QStringLiteral("Edge1")))) << screen.describe();
}
} // namespace

void KitchenJob::resizeCabinet(const QString& cabinet, double width, const QString& project)
{
    openLevel(cabinet);
    ASSERT_FALSE(HasFatalFailure());
    widenThroughResize(screen, input, width);
    ASSERT_FALSE(HasFatalFailure());
    openLevel(project);
}

void KitchenJob::buildOneCabinet()
{
    QElapsedTimer step;
    step.start();
    openWizardEditor(screen, input);
    // The job's one sheet is 18 mm ply: the inch cabinet's 3/4 in boards are made of its nearest
    // fraction below.
    typeParameter(screen, input, QStringLiteral("Thickness"), kShortJobThickness, kShortJobThicknessKept);
    ASSERT_FALSE(HasFatalFailure());
    addCabinet(screen, input, kShortJobWidth, record.cabinets);
    ASSERT_FALSE(HasFatalFailure());
    closeWizard(screen, input);
    ASSERT_FALSE(HasFatalFailure());
    changeAllToBirch(screen, input);
    ASSERT_FALSE(HasFatalFailure());
    // The back of a first start's inch ply, never priced: the purchase list's second row.
    boardOnSheet(screen, input, record.cabinets.front(), QStringLiteral("Back"), kInchBackMaterial, kInchBackThickness,
                 kInchBack);
    ASSERT_FALSE(HasFatalFailure());
    toProjectLevel(screen, input, record.project);
    ASSERT_FALSE(HasFatalFailure());
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList rows = sqliteRows(
        databasePath(), QStringLiteral("SELECT assembly_assembly_name, assembly_width FROM assembly "
                                       "WHERE assembly_parent_id IS NULL OR assembly_parent_id <= 0"));
    EXPECT_EQ(rows, QStringList{record.cabinets.front() + QStringLiteral("|%1.0").arg(kShortJobWidth)})
        << "one cabinet " << kShortJobWidth << " wide in the project's units";
    const QStringList materials = sqliteRows(
        databasePath(), QStringLiteral("SELECT m.material_name, COUNT(*) FROM board b JOIN material m USING (material_id) "
                                       "WHERE b.board_board_name = '%1' GROUP BY m.material_name")
                            .arg(kInchBack));
    EXPECT_EQ(materials, QStringList{kInchBackMaterial + QStringLiteral("|1")}) << "the back alone is of the thin ply";
    printFigure(QStringLiteral("one cabinet"), step.elapsed());
}

void KitchenJob::addShippedCabinet()
{
    QElapsedTimer step;
    step.start();
    openWizardEditor(screen, input);
    ASSERT_FALSE(HasFatalFailure());
    addAsShown(screen, input, record.cabinets);
    ASSERT_FALSE(HasFatalFailure());
    closeWizard(screen, input);
    ASSERT_FALSE(HasFatalFailure());
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    // The shipped materials alone: every board on a first-start sheet of its own thickness.
    const QStringList unmatched = sqliteRows(
        databasePath(), QStringLiteral("SELECT b.board_board_name FROM board b LEFT JOIN material m USING (material_id) "
                                       "WHERE m.material_id IS NULL"));
    EXPECT_TRUE(unmatched.isEmpty()) << "boards without a material: " << unmatched.join(", ").toStdString();
    printFigure(QStringLiteral("shipped cabinet"), step.elapsed());
}

void KitchenJob::checkShippedCabinet()
{
    const ToolRun check = pythonCheck(QStringLiteral("check_shipped_cabinet.py"),
                                      {record.files["cutlist.csv"], databasePath(), record.project});
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
    std::cout << check.output.toStdString();
}

void KitchenJob::buildCabinets()
{
    QElapsedTimer step;
    step.start();
    openWizardEditor(screen, input);
    for (int width : kWidths) {
        ASSERT_FALSE(HasFatalFailure());
        addCabinet(screen, input, width, record.cabinets);
    }
    ASSERT_EQ(record.cabinets.size(), 3);
    undoAndRedoLast(screen, input, record.cabinets);
    ASSERT_FALSE(HasFatalFailure());
    closeWizard(screen, input);
    ASSERT_FALSE(HasFatalFailure());

    changeAllToBirch(screen, input);
    ASSERT_FALSE(HasFatalFailure());
    placeInRow(screen, input, record.cabinets);
    ASSERT_FALSE(HasFatalFailure());
    record.changedCabinet = record.cabinets.back();
    record.changedWidth = kChangedWidth;
    resizeCabinet(record.changedCabinet, kChangedWidth, record.project);
    ASSERT_FALSE(HasFatalFailure());
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList rows = sqliteRows(
        databasePath(), QStringLiteral("SELECT assembly_assembly_name, assembly_left, assembly_width FROM assembly "
                                       "WHERE assembly_parent_id IS NULL OR assembly_parent_id <= 0 "
                                       "ORDER BY assembly_left"));
    const QStringList expected = {record.cabinets[0] + QStringLiteral("|0.0|600.0"),
                                  record.cabinets[1] + QStringLiteral("|600.0|450.0"),
                                  record.cabinets[2] + QStringLiteral("|1050.0|900.0")};
    EXPECT_EQ(rows, expected) << "the cabinets in a row, the last one 900 wide";
    // The first cabinet is the wizard's at its defaults: the common cabinet of the shipped model.
    const ToolRun shipped = pythonCheck(QStringLiteral("check_shipped_cabinet.py"),
                                        {QStringLiteral("--cabinet"), record.cabinets.front(), databasePath(), record.project});
    EXPECT_TRUE(shipped.ok()) << shipped.output.toStdString() << shipped.errors.toStdString();
    // The boards of the box fill it from side to side (a door's boards stand in the door's frame).
    const QStringList filled = sqliteRows(
        databasePath(), QStringLiteral("SELECT MIN(b.board_left), MAX(b.board_left + b.board_width) FROM board b "
                                       "JOIN assembly a USING (assembly_id) WHERE a.assembly_assembly_name = '%1' "
                                       "AND IFNULL(b.door_id, 0) <= 0 AND IFNULL(b.drawer_id, 0) <= 0")
                            .arg(record.changedCabinet));
    EXPECT_EQ(filled, QStringList{QStringLiteral("0.0|%1.0").arg(kChangedWidth)})
        << "the widened cabinet's boards do not fill its " << kChangedWidth << " mm box";
    const QStringList materials = sqliteRows(
        databasePath(), QStringLiteral("SELECT DISTINCT m.material_name FROM board b JOIN material m USING (material_id)"));
    EXPECT_EQ(materials, QStringList{kCarcass}) << "every board of the cabinets is of the birch";

    roundOverTop(screen, input, record.cabinets.front());
    ASSERT_FALSE(HasFatalFailure());
    boardOnSheet(screen, input, record.cabinets.front(), QStringLiteral("Back"), kBackMaterial, kBackThickness, kThinBack);
    ASSERT_FALSE(HasFatalFailure());
    // The first door's band has a depth all round, the second's on one edge only; typing it on
    // every edge would cost the job a minute and a half. The first two doors have a hole each.
    for (int door = 0; door < int(record.cabinets.size()); ++door) {
        edgeDoor(screen, input, record.cabinets[door], kDoorBands[std::min(door, 2)], door < 2 ? &kDoorHole : nullptr);
        ASSERT_FALSE(HasFatalFailure());
    }
    toProjectLevel(screen, input, record.project);
    ASSERT_FALSE(HasFatalFailure());
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList edged = sqliteRows(
        databasePath(),
        QStringLiteral("SELECT b.door_id, COUNT(*) FROM edge e JOIN board b USING (board_id) JOIN edging g USING (edging_id) "
                       "JOIN material m ON m.material_id = g.material_id "
                       "WHERE b.board_board_name = 'Door panel' AND m.material_name = '%1' GROUP BY b.door_id")
            .arg(kEdgingMaterial));
    EXPECT_EQ(edged.size(), 3) << edged.join(QLatin1Char(' ')).toStdString();
    for (const QString& door : edged)
        EXPECT_TRUE(door.endsWith(QStringLiteral("|4")))
            << "a door with edging on other than its four edges: " << door.toStdString();
    const QStringList deep = sqliteRows(
        databasePath(),
        QStringLiteral("SELECT d.door_door_name, COUNT(*) FROM edge e JOIN board b USING (board_id) "
                       "JOIN door d ON d.door_id = b.door_id JOIN assembly a ON a.assembly_id = d.assembly_id "
                       "JOIN edging g USING (edging_id) WHERE a.assembly_assembly_name = '%1' AND g.edging_shortens_by = %2 "
                       "GROUP BY d.door_id")
            .arg(record.cabinets.front())
            .arg(kBandDepth));
    EXPECT_EQ(deep.size(), 1) << "the first door's band is " << kBandDepth << " deep: " << deep.join(' ').toStdString();
    EXPECT_TRUE(!deep.isEmpty() && deep.front().endsWith(QStringLiteral("|4"))) << deep.join(' ').toStdString();
    const QStringList oneEdge = sqliteRows(
        databasePath(),
        QStringLiteral("SELECT e.edge_index, g.edging_shortens_by FROM edge e JOIN board b USING (board_id) "
                       "JOIN door d ON d.door_id = b.door_id JOIN assembly a ON a.assembly_id = d.assembly_id "
                       "JOIN edging g USING (edging_id) WHERE a.assembly_assembly_name = '%1' AND g.edging_shortens_by > 0")
            .arg(record.cabinets[1]));
    EXPECT_EQ(oneEdge, QStringList{QStringLiteral("1|%1.0").arg(kOneEdgeBandDepth)})
        << "the second door's band is " << kOneEdgeBandDepth << " deep on its second edge alone";
    const QStringList contoured = sqliteRows(
        databasePath(), QStringLiteral("SELECT b.board_board_name, a.assembly_assembly_name, c.contouring_contouring_type, "
                                       "c.contouring_dimension_2 FROM edge e JOIN board b USING (board_id) "
                                       "JOIN assembly a ON a.assembly_id = b.assembly_id "
                                       "JOIN contouring c USING (contouring_id) WHERE c.contouring_contouring_type <> 0"));
    EXPECT_EQ(contoured, QStringList{QStringLiteral("%1|%2|1|%3.0").arg(kRoundedTop, record.cabinets.front()).arg(kRoundOverRadius)})
        << "one round-over of radius 6 on the first top";
    const QStringList thin = sqliteRows(
        databasePath(), QStringLiteral("SELECT a.assembly_assembly_name, b.board_board_name, m.material_name, b.board_depth "
                                       "FROM board b "
                                       "JOIN material m USING (material_id) LEFT JOIN assembly a ON a.assembly_id = b.assembly_id "
                                       "WHERE m.material_name <> '%1'")
                            .arg(kCarcass));
    EXPECT_EQ(thin, QStringList{record.cabinets.front() + QStringLiteral("|") + kThinBack + QStringLiteral("|") + kBackMaterial + QStringLiteral("|")
                                + number(kBackThickness) + QStringLiteral(".0")})
        << "the first back alone is of the thin ply, as thick as it";
    const QStringList holes = sqliteRows(
        databasePath(), QStringLiteral("SELECT h.hole_diameter, h.hole_depth, h.hole_left, h.hole_bottom FROM hole h "
                                       "JOIN surface s USING (surface_id) JOIN board b ON b.board_id = s.board_id "
                                       "JOIN door d ON d.door_id = b.door_id JOIN assembly a ON a.assembly_id = d.assembly_id "
                                       "WHERE a.assembly_assembly_name = '%1'")
                            .arg(record.cabinets.front()));
    ASSERT_EQ(holes.size(), 1) << "one hole in the first door: " << holes.join(' ').toStdString();
    const QStringList hole = holes.front().split(QLatin1Char('|'));
    EXPECT_EQ(hole.mid(0, 2), (QStringList{number(kDoorHole.diameter) + ".0", number(kDoorHole.depth) + ".0"}))
        << "the door's hole is 10 across and through its 18 mm";
    // Its place as stored, read back in the frame it was typed in on its face (the second,
    // "Surface1"): A up from the bottom, B across from the left.
    const ToolRun places = pythonCheck(QStringLiteral("project_rows.py"),
                                       {QStringLiteral("--hole-places"), databasePath(), record.project});
    ASSERT_TRUE(places.ok()) << places.output.toStdString() << places.errors.toStdString();
    // The middle door has the same hole, for the drawing view.
    for (const QString& cabinet : record.cabinets.mid(0, 2)) {
        const QString typed = QStringLiteral("%1 / Door / Door panel: face 1 a %2 b %3 across %4 up %4")
                                  .arg(cabinet, number(kDoorHole.a), number(kDoorHole.b), number(kDoorHole.diameter));
        EXPECT_TRUE(places.output.split(QLatin1Char('\n')).contains(typed))
            << "the hole typed as " << typed.toStdString() << " is stored as " << places.output.toStdString();
    }
    printFigure(QStringLiteral("cabinets, resize, edging, hole and round-over"), step.elapsed());
}

} // namespace endtoend
