#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <functional>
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
const QString kNavigator = QStringLiteral("NavigationWidget");
const QString kSpreadsheet = QStringLiteral("SHTreeView");
const QString kBoardDetails = QStringLiteral("BDTableView");
// The general spreadsheet's columns of the width axis.
constexpr int kLeftColumn = 1;
constexpr int kWidthColumn = 2;
constexpr int kRightColumn = 3;
const int kWidths[] = {600, 450, 800};
constexpr int kChangedWidth = 900;
constexpr int kRoundOverRadius = 6;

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

// Waits until the match shows and is enabled (a button that a click before enables), then
// clicks it.
bool clickEnabled(const WidgetScreen& screen, UserInput& input, const Match& match)
{
    for (int waited = 0; waited < kWaitMs; waited += 100) {
        const auto shown = screen.find(match);
        if (shown && shown->enabled) {
            input.focusWindowOf(*shown);
            input.click(*shown);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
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

// The first row of that text below the entry in the same view: a child under its parent.
std::optional<Entry> rowBelow(const WidgetScreen& screen, const Entry& parent, const QString& text)
{
    std::optional<Entry> found;
    for (const Entry& row : screen.all(rowIn(parent.className, text, parent.window)))
        if (row.rect.top() > parent.rect.top() && (!found || row.rect.top() < found->rect.top()))
            found = row;
    return found;
}

// The vertical scroll bar at the right of a widget in the board panel: the one whose span
// covers the widget's column.
std::optional<Entry> panelScrollBar(const WidgetScreen& screen, const Entry& widget)
{
    std::optional<Entry> best;
    for (const Entry& bar : screen.all(widgetOf(QStringLiteral("QScrollBar"), QString(), widget.window))) {
        if (bar.rect.height() <= bar.rect.width() || bar.rect.left() < widget.rect.right())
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
        QThread::msleep(300);
    }
    return screen.find(match);
}

// A spreadsheet cell typed over: double click, the value, Return.
bool typeIntoCell(const WidgetScreen& screen, UserInput& input, const Entry& cell, const QString& value)
{
    input.focusWindowOf(cell);
    input.click(cell, 2);
    QThread::msleep(300);
    input.keys({QStringLiteral("ctrl+a")});
    input.type(value);
    input.keys({QStringLiteral("Return")});
    Match typed = Match::cell(cell.owner, cell.row, cell.column, cell.window);
    typed.className = cell.className;
    typed.text = value;
    return screen.waitFor(typed, 5000).has_value();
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

// Into a board's level by a double click on its row under the cabinet (and the part, for a
// door's panel), the rows unfolded with Right where they are folded; the spreadsheet then shows
// the board's edges.
bool enterBoard(const WidgetScreen& screen, UserInput& input, const QString& cabinet, const QString& part,
                const QString& board)
{
    const auto unfoldedBelow = [&](const Entry& parent, const QString& text) {
        std::optional<Entry> child = rowBelow(screen, parent, text);
        for (int attempt = 0; attempt < 3 && !child; ++attempt) {
            input.focusWindowOf(parent);
            input.click(parent);
            input.keys({QStringLiteral("Right")});
            child = rowBelow(screen, parent, text);
        }
        return child;
    };
    const auto cabinetRow = screen.waitFor(rowIn(kNavigator, cabinet));
    const auto partRow = cabinetRow ? unfoldedBelow(*cabinetRow, part) : std::nullopt;
    const auto boardRow = partRow && board != part ? unfoldedBelow(*partRow, board) : partRow;
    if (!boardRow)
        return false;
    input.focusWindowOf(*boardRow);
    input.click(*boardRow, 2);
    if (screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Edge1")), 5000))
        return true;
    const QString sheet = part == board ? QStringLiteral("Assembly's Board Details") : QStringLiteral("Door's Board Details");
    return input.chooseFromMenu(kMainWindow, {QStringLiteral("View"), QStringLiteral("Spreadsheets"), sheet})
        && screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Edge1"))).has_value();
}

// The cabinet's rows folded again with Left, so that the navigator keeps room for the next one.
void foldCabinet(const WidgetScreen& screen, UserInput& input, const QString& cabinet)
{
    const auto row = screen.waitFor(rowIn(kNavigator, cabinet));
    if (!row)
        return;
    input.focusWindowOf(*row);
    input.click(*row);
    input.keys({QStringLiteral("Left")});
    const auto unfolded = [&] {
        const auto child = rowBelow(screen, *row, QStringLiteral("Left side"));
        return child && child->rect.top() <= row->rect.bottom() + 2;
    };
    for (int waited = 0; waited < 5000 && unfolded(); waited += 100)
        QThread::msleep(100);
}

// The edge picked in the board details, then the board panel's Contour Edge.
bool openContouring(const WidgetScreen& screen, UserInput& input, const QString& edge)
{
    const auto row = screen.waitFor(rowIn(kBoardDetails, edge));
    if (!row)
        return false;
    input.focusWindowOf(*row);
    input.click(*row);
    Match button = Match::widgetNamed(QStringLiteral("contourEdgeButton"), kMainWindow);
    for (int waited = 0; waited < kWaitMs; waited += 200) {
        const auto shown = scrolledTo(screen, input, button);
        if (shown && shown->enabled) {
            input.click(*shown);
            return screen.waitFor(Match::widgetNamed(QStringLiteral("ContouringForm"), kMainWindow)).has_value();
        }
        QThread::msleep(200);
    }
    return false;
}

// A page of the contouring form by its tab, the tab bar's arrow clicked until the tab shows.
bool chooseTab(const WidgetScreen& screen, UserInput& input, const QString& text)
{
    Match tab = widgetOf(QStringLiteral("QPushButton"), text, kMainWindow);
    tab.accessibleName = QStringLiteral("TabBar::tabButton");
    for (int step = 0; step < 12; ++step) {
        const auto shown = screen.waitFor(tab);
        if (!shown)
            return false;
        std::optional<Entry> viewport;
        for (const Entry& each : screen.all(Match::widgetNamed(QStringLiteral("TabBar::tabViewport"), kMainWindow)))
            if (each.rect.top() <= shown->centre().y() && each.rect.bottom() >= shown->centre().y())
                viewport = each;
        if (!viewport)
            return false;
        if (shown->rect.left() >= viewport->rect.left() && shown->rect.right() <= viewport->rect.right()) {
            input.click(*shown);
            Match chosen = tab;
            for (int waited = 0; waited < 5000; waited += 100) {
                const auto now = screen.find(chosen);
                if (now && now->checked)
                    return true;
                QThread::msleep(100);
            }
            return false;
        }
        const bool toTheRight = shown->rect.left() > viewport->rect.left();
        const QString arrowName = toTheRight ? QStringLiteral("TabBar::rightArrowButton") : QStringLiteral("TabBar::leftArrowButton");
        std::optional<Entry> arrow;
        for (const Entry& each : screen.all(Match::widgetNamed(arrowName, kMainWindow)))
            if (each.rect.top() <= shown->centre().y() && each.rect.bottom() >= shown->centre().y())
                arrow = each;
        if (!arrow)
            return false;
        input.click(*arrow);
        QThread::msleep(300);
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
    Match row = rowIn(QStringLiteral("StyledTableView"), material);
    row.owner = QStringLiteral("materialsTableView");
    row.column = 1;
    for (int page = 0; page < 20; ++page) {
        const auto shown = screen.waitFor(row, 500);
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
        input.clickAt(QPoint(bar->centre().x(), bar->rect.bottom() - 3));
        QThread::msleep(300);
    }
    return false;
}

// The contouring form's Save, once it takes the values; true when the form went.
bool saveContouring(const WidgetScreen& screen, UserInput& input)
{
    Match save = Match::widgetNamed(QStringLiteral("saveButton"), kMainWindow);
    for (int waited = 0; waited < 5000; waited += 200) {
        const auto shown = scrolledTo(screen, input, save);
        if (shown && shown->enabled) {
            input.click(*shown);
            return screen.waitUntilGone(Match::widgetNamed(QStringLiteral("ContouringForm"), kMainWindow));
        }
        QThread::msleep(200);
    }
    return false;
}
} // namespace

void KitchenJob::buildCabinets()
{
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Cabinet Wizard")}))
        << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(widgetOf(QStringLiteral("QLabel"), QStringLiteral("Base cabinet"), kWizard)))
        << screen.describe(kWizard);
    Match select = Match::widgetNamed(QStringLiteral("btnSelect"), kWizard);
    ASSERT_TRUE(clickEnabled(screen, input, select)) << screen.describe(kWizard);
    Match general = widgetOf(QStringLiteral("QPushButton"), QStringLiteral("General"), kWizard);
    general.owner = QStringLiteral("btnToggleSection");
    const auto section = screen.waitFor(general);
    ASSERT_TRUE(section) << screen.describe(kWizard);
    if (!section->checked)
        input.click(*section);

    // The width's value is the cell on the line of its "Width" caption.
    Match caption = widgetOf(QStringLiteral("QLabel"), QStringLiteral("Width"), kWizard);
    caption.accessibleName = QStringLiteral("keyLabel");
    for (int width : kWidths) {
        const auto label = screen.waitFor(caption);
        ASSERT_TRUE(label) << screen.describe(kWizard);
        Match cells = Match::cell(QStringLiteral("tableWidget"), -1, 1, kWizard);
        std::optional<Entry> cell;
        for (const Entry& each : screen.all(cells))
            if (each.rect.contains(QPoint(each.centre().x(), label->centre().y())))
                cell = each;
        ASSERT_TRUE(cell) << screen.describe(kWizard);
        input.focusWindowOf(*cell);
        input.click(*cell);
        input.keys({QStringLiteral("ctrl+a")});
        input.type(QString::number(width));
        input.keys({QStringLiteral("Return")});
        Match typed = Match::cell(QStringLiteral("tableWidget"), cell->row, 1, kWizard);
        typed.text = QString::number(width);
        ASSERT_TRUE(screen.waitFor(typed, 5000)) << "the wizard did not take the width " << width;

        const QStringList before = navigatorNames(screen);
        const auto add = screen.waitFor(Match::widgetNamed(QStringLiteral("btnAdd"), kWizard));
        ASSERT_TRUE(add && add->enabled) << screen.describe(kWizard);
        input.focusWindowOf(*add);
        QElapsedTimer clock;
        clock.start();
        input.click(*add);
        QString added;
        for (int waited = 0; waited < kWaitMs && added.isEmpty(); waited += 50) {
            for (const QString& name : navigatorNames(screen))
                if (!before.contains(name))
                    added = name;
            if (added.isEmpty())
                QThread::msleep(50);
        }
        const qint64 elapsed = clock.elapsed();
        ASSERT_FALSE(added.isEmpty()) << "no new cabinet in the navigator: " << screen.describe();
        std::cout << "[ figure ] wizard cabinet added: " << elapsed << " ms" << std::endl;
        ASSERT_TRUE(answerBox(kSuccess, QStringLiteral("OK"))) << screen.describe();
        record.cabinets << added;
    }
    ASSERT_EQ(record.cabinets.size(), 3);

    // One undo takes the last cabinet away whole, one redo brings it back.
    const QString last = record.cabinets.back();
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Edit"), QStringLiteral("Undo")}));
    EXPECT_TRUE(screen.waitUntilGone(rowIn(kNavigator, last))) << screen.describe();
    EXPECT_TRUE(screen.waitUntilGone(rowIn(kSpreadsheet, last))) << "the spreadsheet still shows it";
    for (const QString& kept : record.cabinets.mid(0, 2))
        EXPECT_TRUE(screen.find(rowIn(kNavigator, kept))) << kept.toStdString() << " went with the undo";
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Edit"), QStringLiteral("Redo")}));
    ASSERT_TRUE(screen.waitFor(rowIn(kNavigator, last))) << screen.describe();
    ASSERT_TRUE(screen.waitFor(rowIn(kSpreadsheet, last))) << screen.describe();

    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("closeBaseDialogButton"), kWizard)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kWizard))) << screen.describe();

    // The wizard's models have no material of their own: the boards get the birch through the
    // workspace's material change for the whole project.
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("Change Materials")}))
        << screen.describe();
    for (int guard = 0; guard < 5; ++guard) {
        Match used = Match::cell(QStringLiteral("tableView"), -1, 3, kChangeMaterials);
        std::optional<Entry> other;
        for (const Entry& row : screen.all(used))
            if (row.text != kCarcass)
                other = row;
        if (!other)
            break;
        std::optional<Entry> change;
        for (const Entry& button : screen.all(Match::widgetNamed(QStringLiteral("changeButton"), kChangeMaterials)))
            if (button.rect.top() == other->rect.top())
                change = button;
        ASSERT_TRUE(change) << screen.describe(kChangeMaterials);
        input.focusWindowOf(*change);
        input.click(*change);
        ASSERT_TRUE(input.clickWhenShown(rowIn(QStringLiteral("StyledTableView"), kCarcass, kMaterials)))
            << screen.describe();
        ASSERT_TRUE(clickEnabled(screen, input, Match::widgetNamed(QStringLiteral("applyButton"), kMaterials)))
            << screen.describe(kMaterials);
        ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kMaterials))) << screen.describe();
        QThread::msleep(500);
    }
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("okButton"), kChangeMaterials)))
        << screen.describe(kChangeMaterials);
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), QStringLiteral("Change Materials|Replac"))))
        << screen.describe();

    // In a row, through the general spreadsheet: each one's left where the one before ends,
    // then the right computed from the header.
    double right = 0;
    for (int i = 0; i < record.cabinets.size(); ++i) {
        const auto name = screen.waitFor(rowIn(kSpreadsheet, record.cabinets[i]));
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
        Match computed = Match::cell(name->owner, name->row, kRightColumn, kMainWindow);
        computed.className = kSpreadsheet;
        computed.text = number(right);
        // The row's place may move while the sheet refreshes: read it again by its name.
        bool shown = false;
        for (int waited = 0; waited < kWaitMs && !shown; waited += 200) {
            const auto again = screen.find(rowIn(kSpreadsheet, record.cabinets[i]));
            const auto cell = again ? cellBeside(screen, *again, kRightColumn) : std::nullopt;
            shown = cell && cell->text == number(right);
            if (!shown)
                QThread::msleep(200);
        }
        ASSERT_TRUE(shown) << record.cabinets[i].toStdString() << " does not end at " << right << ": "
                           << screen.describe();
    }

    // The last one made wider in the spreadsheet: its width typed, its right computed.
    record.changedCabinet = record.cabinets.back();
    record.changedWidth = kChangedWidth;
    {
        const auto name = screen.waitFor(rowIn(kSpreadsheet, record.changedCabinet));
        ASSERT_TRUE(name);
        const auto width = cellBeside(screen, *name, kWidthColumn);
        ASSERT_TRUE(width);
        ASSERT_TRUE(typeIntoCell(screen, input, *width, number(kChangedWidth))) << screen.describe();
        const auto rightCell = cellBeside(screen, *name, kRightColumn);
        ASSERT_TRUE(rightCell);
        clickHeaderOver(screen, input, *rightCell);
        const double end = right - kWidths[2] + kChangedWidth;
        bool shown = false;
        for (int waited = 0; waited < kWaitMs && !shown; waited += 200) {
            const auto again = screen.find(rowIn(kSpreadsheet, record.changedCabinet));
            const auto cell = again ? cellBeside(screen, *again, kRightColumn) : std::nullopt;
            shown = cell && cell->text == number(end);
            if (!shown)
                QThread::msleep(200);
        }
        ASSERT_TRUE(shown) << screen.describe();
    }
    saveProject();
    ASSERT_FALSE(HasFatalFailure());
    {
        const QStringList rows = sqliteRows(
            databasePath(), QStringLiteral("SELECT assembly_assembly_name, assembly_left, assembly_width FROM assembly "
                                           "WHERE assembly_parent_id IS NULL OR assembly_parent_id <= 0 "
                                           "ORDER BY assembly_left"));
        const QStringList expected = {record.cabinets[0] + QStringLiteral("|0.0|600.0"),
                                      record.cabinets[1] + QStringLiteral("|600.0|450.0"),
                                      record.cabinets[2] + QStringLiteral("|1050.0|900.0")};
        EXPECT_EQ(rows, expected) << "the cabinets in a row, the last one 900 wide";
        const QStringList materials = sqliteRows(
            databasePath(), QStringLiteral("SELECT DISTINCT m.material_name FROM board b JOIN material m USING (material_id)"));
        EXPECT_EQ(materials, QStringList{kCarcass}) << "every board of the cabinets is of the birch";
    }

    // A round-over on the first cabinet's top, on its first edge.
    ASSERT_TRUE(enterBoard(screen, input, record.cabinets.front(), QStringLiteral("Top"), QStringLiteral("Top")))
        << screen.describe();
    ASSERT_TRUE(openContouring(screen, input, QStringLiteral("Edge1"))) << screen.describe();
    ASSERT_TRUE(chooseTab(screen, input, QStringLiteral("Round Over"))) << screen.describe();
    const auto radius = scrolledTo(screen, input, Match::field(QStringLiteral("radiusSpinBox"), kMainWindow));
    ASSERT_TRUE(radius) << screen.describe();
    input.typeInto(*radius, QString::number(kRoundOverRadius));
    input.keys({QStringLiteral("Tab")});
    ASSERT_TRUE(saveContouring(screen, input)) << screen.describe();
    {
        const auto edge = screen.waitFor(rowIn(kBoardDetails, QStringLiteral("Edge1")));
        ASSERT_TRUE(edge);
        const auto contour = cellBeside(screen, *edge, 2);
        EXPECT_TRUE(contour && contour->text.startsWith(QStringLiteral("RoundOver"))) << screen.describe();
    }
    foldCabinet(screen, input, record.cabinets.front());

    // Band edging on the four edges of every door, all of which show.
    for (const QString& cabinet : record.cabinets) {
        ASSERT_TRUE(enterBoard(screen, input, cabinet, QStringLiteral("Door"), QStringLiteral("Door panel")))
            << cabinet.toStdString() << ": " << screen.describe();
        for (int edge = 1; edge <= 4; ++edge) {
            ASSERT_TRUE(openContouring(screen, input, QStringLiteral("Edge%1").arg(edge))) << screen.describe();
            ASSERT_TRUE(chooseTab(screen, input, QStringLiteral("Band Edging"))) << screen.describe();
            ASSERT_TRUE(pickEdgingMaterial(screen, input, kEdgingMaterial)) << screen.describe();
            ASSERT_TRUE(saveContouring(screen, input)) << cabinet.toStdString() << " edge " << edge << ": "
                                                       << screen.describe();
        }
        foldCabinet(screen, input, cabinet);
    }

    // Back at the project, saved, and read back.
    const auto projectRow = screen.waitFor(rowIn(kNavigator, record.project));
    ASSERT_TRUE(projectRow) << screen.describe();
    input.focusWindowOf(*projectRow);
    input.click(*projectRow, 2);
    ASSERT_TRUE(screen.waitUntilGone(rowIn(kBoardDetails, QStringLiteral("Edge1")))) << screen.describe();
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
        EXPECT_TRUE(door.endsWith(QStringLiteral("|4"))) << "a door with edging on other than its four edges: "
                                                         << door.toStdString();
    const QStringList contoured = sqliteRows(
        databasePath(), QStringLiteral("SELECT b.board_board_name, a.assembly_assembly_name, c.contouring_contouring_type, "
                                       "c.contouring_dimension_2 FROM edge e JOIN board b USING (board_id) "
                                       "JOIN assembly a ON a.assembly_id = b.assembly_id "
                                       "JOIN contouring c USING (contouring_id) WHERE c.contouring_contouring_type <> 0"));
    EXPECT_EQ(contoured, QStringList{QStringLiteral("Top|%1|1|%2.0").arg(record.cabinets.front()).arg(kRoundOverRadius)})
        << "one round-over of radius 6 on the first top";
}

} // namespace endtoend
