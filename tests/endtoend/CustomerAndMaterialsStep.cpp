/*
 * Creates the job's customer and project through the program's own dialogs, then its sheet
 * materials, and reads the database after each to see that what was typed is what was stored.
 * createCustomerAndProject has to run first: addMaterials starts from the main window of the open
 * project and expects a new material to begin in that project's units. Both take the units from
 * record.imperial, and they leave the names they used in record. The helpers find the units switch
 * and bring it to a wanted state, and turn typed numbers into the text sqlite prints.
 */
#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <iostream>
#include <iterator>
#include <vector>

namespace endtoend
{
namespace
{
// Window titles are matched as regular expressions, anchored at both ends so that a longer title
// holding the same words does not match.
const QString kNewProject = QStringLiteral("^Add New Project$");
const QString kCustomer = QStringLiteral("^Customer Information$");
const QString kProposedAssembly = QStringLiteral("^Enter Assembly Information$");
// The materials list shows no title bar of the system's; its own header says "Materials".
const QString kMaterials = QStringLiteral("^Materials$");
const QString kNewMaterial = QStringLiteral("^Add New Material$");

// One material as it is typed into the dialog, in millimetres. The numbers stay text because they
// go to the fields as keystrokes; stored() turns them into the database's form for the check.
struct Sheet
{
    QString name;
    QString length;
    QString width;
    QString thickness;
    QString price;
    // The grain as stored: 0 none, 2 along the sheet's length.
    int grain = 0;
};

// The carcass ply has a grain along its length, which the optimizer keeps its parts to.
const Sheet kSheets[] = {
    {QStringLiteral("Birch ply 18"), QStringLiteral("2440"), QStringLiteral("1220"), QStringLiteral("18"),
     QStringLiteral("54.5"), 2},
    {QStringLiteral("Birch ply 6"), QStringLiteral("2440"), QStringLiteral("1220"), QStringLiteral("6"),
     QStringLiteral("31.25")},
};

// The switch is looked for by its class, without an object name, so only the window tells one
// units switch from another.
Match switcherIn(const QString& window)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.className = QStringLiteral("Switcher");
    match.window = window;
    return match;
}

// The text is part of the match, so waiting for this label also waits until it reads as given; the
// right label with other words does not count.
Match labelOf(const QString& objectName, const QString& text, const QString& window)
{
    Match match = Match::widgetNamed(objectName, window);
    match.text = text;
    return match;
}

// The units switch of the window clicked over to metric (checked) or imperial, when it is not.
void setUnitsSwitch(const WidgetScreen& screen, UserInput& input, const QString& window, bool metric)
{
    // The state is read before any click because a click toggles: clicking a switch that already
    // stands right would turn it to the wrong units. The asserts leave only this helper, so a
    // caller has to check HasFatalFailure before it goes on.
    const auto units = screen.waitFor(switcherIn(window));
    ASSERT_TRUE(units) << screen.describe(window);
    if (units->checked == metric)
        return;
    ASSERT_TRUE(input.clickWhenShown(switcherIn(window))) << screen.describe(window);
    // The entry in units is a snapshot from before the click, so the switch is looked up afresh on
    // each try until it shows the new state.
    ASSERT_TRUE(waitUntil([&] {
        const auto now = screen.find(switcherIn(window));
        return now && now->checked == metric;
    })) << "the units switch ignored its click";
}

// The sizes and price as sqlite prints them: 2440.0 and 54.5.
QString stored(const QString& number)
{
    // A whole number gets one decimal, so "2440" becomes "2440.0". For "54.5" the cast gives 54,
    // which differs, and the number is printed as it is: "54.5". That second form keeps six
    // significant digits, enough for "31.25" but not for a longer price.
    const double value = number.toDouble();
    return value == static_cast<long long>(value) ? QString::number(value, 'f', 1) : QString::number(value);
}
} // namespace

void KitchenJob::createCustomerAndProject()
{
    QElapsedTimer step;
    step.start();
    // The query at the end of this method spells both names out again, so a change here needs the
    // same change there.
    record.customer = QStringLiteral("Ida Hansen");
    record.project = QStringLiteral("Hansen Kitchen");
    ASSERT_TRUE(input.openWindowWith(Match::widgetNamed(QStringLiteral("startNewProjectButton"), kStartScreen),
                                     kNewProject))
        << "Start New Project opened no dialog on its click: " << screen.describe();

    // The project's units, which the materials and the wizard take from it: the switch stands
    // on Imperial, at its left, and is clicked over to metric.
    ASSERT_TRUE(screen.waitFor(labelOf(QStringLiteral("leftLabel"), QStringLiteral("Imperial"), kNewProject)));
    // The switch is checked for metric, hence the negation: a job in inches leaves it where it
    // stands.
    setUnitsSwitch(screen, input, kNewProject, !record.imperial);
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(input.openWindowWith(Match::widgetNamed(QStringLiteral("newCustomerButton"), kNewProject), kCustomer))
        << "+ New Customer opened no dialog on its click: " << screen.describe();
    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("customerNameEdit"), kCustomer), record.customer));
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("createButton"), kCustomer)))
        << screen.describe(kCustomer);
    // The project is stored under the customer chosen in its dialog, so the customer dialog has to
    // be gone and the list has to show the new name before the project is created.
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kCustomer))) << screen.describe();
    Match chosen = Match::widgetNamed(QStringLiteral("customerListComboBox"), kNewProject);
    chosen.text = record.customer;
    ASSERT_TRUE(screen.waitFor(chosen)) << screen.describe(kNewProject);

    ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("projectNameEdit"), kNewProject), record.project));
    // The room: 2400 high, 3600 wide, 600 deep; in inches 96, 144, 24.
    const QStringList sizes = record.imperial ? QStringList{"96", "144", "24"} : QStringList{"2400", "3600", "600"};
    // Same order as sizes: height, width, depth. The expected row below relies on that order too.
    const std::pair<QString, QString> room[] = {{QStringLiteral("projectHeightSpinBox"), sizes[0]},
                                                {QStringLiteral("projectWidthSpinBox"), sizes[1]},
                                                {QStringLiteral("projectDepthSpinBox"), sizes[2]}};
    for (const auto& [box, value] : room)
        ASSERT_TRUE(input.typeWhenShown(Match::field(box, kNewProject), value)) << screen.describe(kNewProject);
    // Moves on from the depth box, the last one typed in, so that no field is still being edited
    // when Create is clicked.
    input.keys({QStringLiteral("Tab")});
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("createButton"), kNewProject)))
        << "Create stayed disabled: " << screen.describe(kNewProject);

    // The proposed first assembly is declined: each wizard cabinet comes as an assembly of its own.
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("cancelButton"), kProposedAssembly)))
        << screen.describe();
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kProposedAssembly))) << screen.describe();
    // The project is open once the main window's title ends in " - Hansen Kitchen". The name is
    // escaped so that its characters stand for themselves in the pattern.
    const QString titled = kMainWindow + QStringLiteral(".* - ") + QRegularExpression::escape(record.project) + '$';
    ASSERT_TRUE(screen.waitFor(Match::widgetNamed(QString(), titled))) << screen.describe();

    // Joined to the customer, so a project stored under someone else gives no row. The whole list
    // is compared with a single row, so a second project of the same names fails as well.
    const QStringList rows = sqliteRows(
        databasePath(), QStringLiteral("SELECT p.project_units, p.project_height, p.project_width, p.project_length "
                                       "FROM project p JOIN customer_info c USING (customer_info_id) "
                                       "WHERE p.project_project_name = 'Hansen Kitchen' AND c.customer_info_name = 'Ida Hansen'"));
    const QString units = record.imperial ? QStringLiteral("1") : QStringLiteral("0");
    // In the order of the query's columns, where the depth is kept as project_length:
    // "0|2400.0|3600.0|600.0" in metric, "1|96.0|144.0|24.0" in inches.
    const QString expected = QStringList{units, stored(sizes[0]), stored(sizes[1]), stored(sizes[2])}.join('|');
    ASSERT_EQ(rows, QStringList{expected}) << "0 is metric, 1 imperial";
    printFigure(QStringLiteral("customer and project"), step.elapsed());
}

void KitchenJob::addMaterials()
{
    QElapsedTimer step;
    step.start();
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Materials"), QStringLiteral("Materials...")}))
        << screen.describe();
    // The short job's project is in inches and holds the one material, kept in millimetres.
    const auto sheets = record.whole ? std::vector<Sheet>(std::begin(kSheets), std::end(kSheets))
                                     : std::vector<Sheet>{kSheets[0]};
    for (const Sheet& sheet : sheets) {
        // The dialog closes on Ok, so each sheet opens it anew and has its units set again.
        ASSERT_TRUE(input.openWindowWith(Match::widgetNamed(QStringLiteral("addNewButton"), kMaterials), kNewMaterial))
            << "Add New opened no material dialog on its click: " << screen.describe();
        // In the project's units at first: the switch stands on its right when they are metric.
        const auto units = screen.waitFor(switcherIn(kNewMaterial));
        ASSERT_TRUE(units && units->checked == !record.imperial)
            << "the new material is not in the project's units: " << screen.describe(kNewMaterial);
        // Metric even in a job in inches, because the sheets' numbers are millimetres: 2440 typed
        // under Imperial would be taken as inches.
        setUnitsSwitch(screen, input, kNewMaterial, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(input.typeWhenShown(Match::field(QStringLiteral("materialNameLineEdit"), kNewMaterial), sheet.name));
        // Each value goes to its box by name, so this order is only that of typing; the expected
        // row further down has the length first.
        const std::pair<QString, QString> sizes[] = {{QStringLiteral("widthSpinbox"), sheet.width},
                                                     {QStringLiteral("lengthSpinbox"), sheet.length},
                                                     {QStringLiteral("thicknessSpinbox"), sheet.thickness},
                                                     {QStringLiteral("costPerUnitSpinbox"), sheet.price}};
        for (const auto& [box, value] : sizes)
            ASSERT_TRUE(input.typeWhenShown(Match::field(box, kNewMaterial), value)) << screen.describe(kNewMaterial);
        // Leaves the price box before the next click, as after the room's sizes above.
        input.keys({QStringLiteral("Tab")});
        // The grain's radio in the dialog's row of them: the length's stands under "Length".
        if (sheet.grain == 2)
            ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("heightGrainDirectionButton"), kNewMaterial)))
                << screen.describe(kNewMaterial);
        ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("okButton"), kNewMaterial)))
            << "Ok stayed disabled: " << screen.describe(kNewMaterial);
        ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kNewMaterial))) << screen.describe();
        // The name is recorded only once the list shows its row, so record.materials holds what
        // was really added, in the order of kSheets.
        ASSERT_TRUE(screen.waitFor(Match::rowText(sheet.name, kMaterials))) << screen.describe(kMaterials);
        record.materials << sheet.name;
    }
    // The database is read only after Apply has closed the list, and all the sheets are in it by
    // then.
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("applyButton"), kMaterials)));
    ASSERT_TRUE(screen.waitUntilGone(Match::widgetNamed(QString(), kMaterials))) << screen.describe();

    for (const Sheet& sheet : sheets) {
        const QStringList rows = sqliteRows(
            databasePath(), QStringLiteral("SELECT length, width, thickness, cost_per_unit, imperial_units, material_type, "
                                           "grain_direction FROM material WHERE material_name = '%1'")
                                .arg(sheet.name));
        // In the order of the query's columns. The first sheet gives
        // "2440.0|1220.0|18.0|54.5|0|1|2", the second "2440.0|1220.0|6.0|31.25|0|1|0"; the 0
        // before the material type says millimetres, in a job in inches too.
        const QString expected = QStringList{stored(sheet.length), stored(sheet.width), stored(sheet.thickness),
                                             stored(sheet.price), QStringLiteral("0"), QStringLiteral("1"),
                                             QString::number(sheet.grain)}
                                     .join(QLatin1Char('|'));
        // Expected rather than asserted, so one wrong sheet does not keep the next from being
        // checked.
        EXPECT_EQ(rows, QStringList{expected}) << sheet.name.toStdString() << ": one sheet good in millimetres";
    }
    printFigure(QStringLiteral("materials added"), step.elapsed());
}

} // namespace endtoend
