// The workspace window's property-panel dock and insert dialogs, clicked: the dock is kept by
// the window layouts, a selected board shows its panel, and Insert adds an assembly.

#include "WorkspaceFixture.h"

#include "Forms/AssemblyForm.h"
#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "ui/docks/DockWidget.h"
#include "Utils/ResourceLoader.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CWall.h"
#include "Model/EntityGraphOperations.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <tuple>

namespace {

// The helpers carry the tests through one path: an item is looked up by position or name, selected
// through a command so that the window swaps in its panel, typed into with real key events, and
// judged by the labels and geometry that result. They reach through the controller and the window,
// so a test opens the fixture project and shows the window before it selects or types anything.
class PropertyDock : public WorkspaceFixture
{
protected:
    // The cast is unchecked, so it holds only while the controller's model is a CModel.
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    // Positions count from zero: 0 is the first assembly, and the count taken before an insertion
    // is the position of the added one. The id the lookup fills in is dropped.
    CAssembly* assembly(int position) const
    {
        int id = -1;
        return model()->getCurrentProject()->getAssemblyByNumber(position, id);
    }

    // Searches the first assembly only, so an assembly must exist. The loop has no bound of its
    // own: it ends at the first match or when the lookup returns null, which is also what an
    // unknown name yields. Of two boards with the same name, the lower number wins.
    CBoard* boardNamed(const std::string& name) const
    {
        for (int i = 0;; ++i) {
            int id = -1;
            CBoard* board = assembly(0)->getBoardByNumber(i, id);
            if (!board || board->getName() == name)
                return board;
        }
    }

    static ItemIdentifier identifierOf(const IEntity& entity)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return identifier;
    }

    // The fixture project open, the dock at its narrowest.
    void openInNarrowDock()
    {
        // Fonts and style come before the window is shown and measured, because text widths decide
        // where a reason line wraps and how tall it must be.
        for (const char* font : {":/fonts/Roboto-Regular", ":/fonts/Roboto-Medium", ":/fonts/Roboto-Bold"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
        qApp->setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/common")));
        openFixtureProject();
        resizeWindow(1400, 900);
        showWindow();
        auto* dock = window->findChild<DockWidget*>(QStringLiteral("ToolPanelDockWidget"));
        // Asks for the dock's own minimum width, the hardest case for wrapping. The events are
        // then processed so that later measurements see the finished layout.
        window->resizeDocks({dock}, {dock->minimumWidth()}, Qt::Horizontal);
        QApplication::processEvents();
    }

    // The item selected: its panel.
    AbstractDockablePanelForm* panelOf(const IEntity& item)
    {
        // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that
        // returns a value. Callers cast the returned form and assert on the result, which catches
        // a null form and a wrong one alike.
        EXPECT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(item), false), nullptr));
        QApplication::processEvents();
        return window->itemFormController()->currentForm();
    }

    // Types the text over the field and leaves it with Tab.
    static void typeAndLeave(QWidget* field, const QString& text)
    {
        // Focus changes are delivered only within the active window, and leaving the field with
        // Tab depends on them.
        QApplication::setActiveWindow(field->window());
        field->setFocus();
        // Select all and Backspace empty the field first, so the text replaces the old value
        // instead of being inserted into it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
        // The second pass takes up events that handling the first ones left behind, such as layout
        // work after a reason line appears.
        QApplication::processEvents();
    }

    // The shown reason line of the panel that says the text; null when none does.
    static QLabel* reasonSaying(QWidget* panel, const QString& text)
    {
        // Text alone isn't enough: the object name must also be that of a reason line, so another
        // label with the same words doesn't count. A line hidden itself or through a parent is
        // skipped.
        for (QLabel* line : panel->findChildren<QLabel*>())
            if (line->isVisible() && line->text() == text
                && (line->objectName() == QLatin1String("refusalReasonLine")
                    || line->objectName() == QLatin1String("fieldReasonLine")))
                return line;
        return nullptr;
    }

    // The line is drawn to its last wrapped line and stands under the field, above the slider of
    // the field's row.
    static void expectWholeUnder(const QLabel* line, const QWidget* field, const QWidget* slider)
    {
        // A fatal failure leaves only this helper; the calling test carries on.
        ASSERT_NE(line, nullptr);
        // Line, field and slider may have different parents, so all positions are mapped to their
        // common window before they are compared.
        const QWidget* top = field->window();
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "every wrapped line drawn";
        const int lineTop = line->mapTo(top, QPoint()).y();
        // One pixel of overlap is allowed at either end. With a field at y 100 and 24 high, the
        // line may start at 123 or lower; with the slider at 150, it may end at 151.
        EXPECT_GE(lineTop, field->mapTo(top, QPoint(0, field->height())).y() - 1) << "under its field";
        EXPECT_LE(lineTop + line->height(), slider->mapTo(top, QPoint()).y() + 1) << "above the row's slider";
    }

    // The line is in sight in the dock's page, to its last line.
    static void expectInSight(const QLabel* line)
    {
        const QScrollArea* area = nullptr;
        for (QWidget* up = line->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QScrollArea*>(up);
        ASSERT_NE(area, nullptr);
        // Viewport coordinates already include the scroll offset: a line scrolled off the top gets
        // a negative y, one below the fold ends past the viewport's height.
        const int top = line->mapTo(area->viewport(), QPoint()).y();
        EXPECT_GE(top, 0) << "its first line in sight";
        EXPECT_LE(top + line->height(), area->viewport()->height()) << "and its last";
    }
};

TEST_F(PropertyDock, TheDockIsPartOfTheWindow)
{
    ItemFormController* forms = window->itemFormController();
    ASSERT_NE(forms, nullptr);
    auto* dock = window->findChild<DockWidget*>(QStringLiteral("ToolPanelDockWidget"));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    // Saved window states name the dock, so a layout keeps it.
    QByteArray name;
    // The name is serialized as a QString, the form in which the window state holds it: a 4-byte
    // length, then two bytes per character, here 4 + 38 bytes. Searching for the plain characters
    // would find nothing.
    QDataStream stream(&name, QIODevice::WriteOnly);
    stream << QStringLiteral("ToolPanelDockWidget");
    EXPECT_TRUE(window->saveState().contains(name));
}

TEST_F(PropertyDock, ASelectedBoardShowsItsPanelAndAWidthEditIsOneUndoStep)
{
    openFixtureProject();
    showWindow();
    model()->setCurrentLevel(eAssemblyLevel);
    CBoard* bottom = boardNamed("Bottom");
    ASSERT_NE(bottom, nullptr);
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(*bottom), false), nullptr));
    auto* panel = dynamic_cast<BoardForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"))->text(), QStringLiteral("Bottom"));

    // Read after the selection, so that only commands issued by the edit are counted.
    const int before = controller->commandCounter();
    auto* width = panel->getDimLocWidget()->findChild<CalculatorSpinBox*>(QStringLiteral("doubleSpinBoxWidth"));
    ASSERT_NE(width, nullptr);
    EXPECT_DOUBLE_EQ(width->value(), 564);
    width->setFocus();
    // Without the selection, the digits would join the 564 already there.
    width->selectAll();
    QTest::keyClicks(width, "500");
    QTest::keyClick(width, Qt::Key_Return);
    // Return and this click both follow the typing, yet together they may add only one command.
    QTest::mouseClick(panel->getDimLocWidget()->findChild<QPushButton*>(QStringLiteral("pushButtonRight")),
                      Qt::LeftButton);
    // The width field edits the y dimension. The same board object is read after the edit and
    // after the undo, so both have to change it in place.
    EXPECT_DOUBLE_EQ(bottom->getDimensions().y, 500);
    EXPECT_EQ(controller->commandCounter(), before + 1);
    controller->Undo();
    EXPECT_DOUBLE_EQ(bottom->getDimensions().y, 564);
}

// Two sizes refused one after the other in the board panel: each says its own reason under its
// own row, every wrapped line of it drawn at the dock's width, until it is mended.
TEST_F(PropertyDock, TwoRefusedSizesOfTheBoardPanelEachSayTheirOwnReasonWhole)
{
    openInNarrowDock();
    AbstractDockablePanelForm* panel = panelOf(*boardNamed("Bottom"));
    ASSERT_NE(dynamic_cast<BoardForm*>(panel), nullptr);
    GeneralDimLocWidget* sizes = panel->getDimLocWidget();
    auto* width = sizes->findChild<CalculatorSpinBox*>(QStringLiteral("doubleSpinBoxWidth"));
    // The field under the button that reads "Thickness".
    CalculatorSpinBox* thickness = nullptr;
    const char* thicknessSlider = nullptr;
    // Which axis is the thickness is read from the button texts, not assumed. The tuples hold
    // pointers to string literals, so the slider name stays valid after the loop.
    for (auto [button, field, slider] : {std::tuple{"pushButtonHeight", "doubleSpinBoxHeight", "heightSlider"},
                                         std::tuple{"pushButtonWidth", "doubleSpinBoxWidth", "widthSlider"},
                                         std::tuple{"pushButtonDepth", "doubleSpinBoxDepth", "depthSlider"}})
        if (sizes->findChild<QPushButton*>(QLatin1String(button))->text() == QLatin1String("Thickness")) {
            thickness = sizes->findChild<CalculatorSpinBox*>(QLatin1String(field));
            thicknessSlider = slider;
        }
    ASSERT_NE(thickness, nullptr);
    // The test needs two different rows refused at the same time.
    ASSERT_NE(thickness, width);
    const geometry::Vec3 before = boardNamed("Bottom")->getDimensions();

    // One entry is no number and the other exceeds the maximum, so the two reasons differ in text
    // and can be told apart by it.
    typeAndLeave(width, QStringLiteral("abc"));
    typeAndLeave(thickness, QStringLiteral("2000000000"));
    const QString letters = FractionSpinBox::notALengthMessage(QStringLiteral("abc"));
    const QString tooLong = QStringLiteral("The length must be at most 999999999.999999.");
    QLabel* widthReason = reasonSaying(panel, letters);
    QLabel* thicknessReason = reasonSaying(panel, tooLong);
    ASSERT_NE(widthReason, nullptr) << "the width still says why it holds \"abc\"";
    ASSERT_NE(thicknessReason, nullptr);
    // Needing more than one font height proves the text wraps; otherwise the check for whole lines
    // would show little.
    EXPECT_GT(thicknessReason->heightForWidth(thicknessReason->width()), thicknessReason->fontMetrics().height())
        << "the reason wraps at the dock's width";
    expectWholeUnder(widthReason, width, sizes->findChild<QWidget*>(QStringLiteral("widthSlider")));
    expectWholeUnder(thicknessReason, thickness, sizes->findChild<QWidget*>(QLatin1String(thicknessSlider)));
    expectInSight(thicknessReason);
    EXPECT_EQ(width->text(), QStringLiteral("abc"));
    EXPECT_EQ(boardNamed("Bottom")->getDimensions(), before) << "nothing refused reached the board";

    // Types the field's own rendering of its value, so the entry is valid whatever the number
    // format.
    typeAndLeave(thickness, thickness->textFromValue(thickness->value()));
    EXPECT_EQ(reasonSaying(panel, tooLong), nullptr) << "the mended size says nothing more";
    EXPECT_NE(reasonSaying(panel, letters), nullptr) << "the other still does";
}

// The reason under the assembly's last row, at the panel's foot, is scrolled into sight whole.
TEST_F(PropertyDock, AReasonAtThePanelsFootIsScrolledIntoSightWhole)
{
    openInNarrowDock();
    AbstractDockablePanelForm* panel = panelOf(*assembly(0));
    ASSERT_NE(dynamic_cast<AssemblyForm*>(panel), nullptr);
    GeneralDimLocWidget* sizes = panel->getDimLocWidget();
    auto* depth = sizes->findChild<CalculatorSpinBox*>(QStringLiteral("doubleSpinBoxDepth"));
    typeAndLeave(depth, QStringLiteral("2000000000"));
    QLabel* line = reasonSaying(panel, QStringLiteral("The length must be at most 999999999.999999."));
    ASSERT_NE(line, nullptr);
    expectWholeUnder(line, depth, sizes->findChild<QWidget*>(QStringLiteral("depthSlider")));
    expectInSight(line);

    // Every row refused at once: the size section grows by the lines, none cut.
    for (const char* name : {"doubleSpinBoxHeight", "doubleSpinBoxWidth", "doubleSpinBoxBottom", "doubleSpinBoxLeft"})
        typeAndLeave(sizes->findChild<CalculatorSpinBox*>(QLatin1String(name)), QStringLiteral("2000000000"));
    int shown = 0;
    for (const QLabel* each : panel->findChildren<QLabel*>())
        if (each->isVisible() && each->objectName().endsWith(QLatin1String("ReasonLine"))) {
            ++shown;
            EXPECT_GE(each->height(), each->heightForWidth(each->width())) << each->text().toStdString();
            // Both rectangles are in panel coordinates. Touching edges don't intersect: a line
            // covering y 10 to 14 clears a widget starting at 15.
            const QRect line(each->mapTo(panel, QPoint()), each->size());
            for (const QWidget* other : sizes->findChildren<QWidget*>()) {
                // Only siblings are compared, because a container around the line would always
                // overlap it.
                if (other->isVisible() && other->parentWidget() == each->parentWidget() && other != each
                    && !other->objectName().endsWith(QLatin1String("ReasonLine"))) {
                    EXPECT_FALSE(line.intersects(QRect(other->mapTo(panel, QPoint()), other->size())))
                        << "the line over " << other->objectName().toStdString();
                }
            }
        }
    // The depth refused earlier keeps its line, and the loop adds four: 1 + 4 = 5. The count also
    // fails if no line was found, when the checks above would never run.
    EXPECT_EQ(shown, 5);
}

TEST_F(PropertyDock, InsertAssemblyFromTheMenuAddsItSelected)
{
    openFixtureProject();
    // A room without walls, so that the new assembly at the origin fits.
    model()->getCurrentProject()->setWalls(std::vector<CWall*>{});
    model()->getCurrentProject()->setProjectDimension({2400, 3000, 2000});
    showWindow();
    const int assemblies = model()->getCurrentProject()->getAssembliesCount();
    // As the model-change handling does once a project is open.
    ui().miInsert->setEnabled(true);
    ui().miInsertNew->setEnabled(true);
    // Arranged before the menu click, since that click is what opens the dialog.
    whenInsertDialogOpens("insertButton");
    clickInMenu(ui().miInsertNew, ui().miInsertAssembly);
    // Fatal, because the new assembly is read next at the position equal to the old count.
    ASSERT_EQ(model()->getCurrentProject()->getAssembliesCount(), assemblies + 1);
    CAssembly* added = assembly(assemblies);
    EXPECT_EQ(added->getName(), "Assembly");
    // Comparing the whole list requires the new assembly to be the only selected item.
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{identifierOf(*added)});
}

// The program's own panels stand in the dock: a selected assembly shows the assembly panel with
// its name, and going back to the project shows the project panel.
TEST_F(PropertyDock, TheAssemblyAndProjectPanelsAreTheProgramsOwn)
{
    openFixtureProject();
    showWindow();
    CAssembly* cabinet = assembly(0);
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(identifierOf(*cabinet), false), nullptr));
    auto* panel = dynamic_cast<AssemblyForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text().toStdString(), cabinet->getName());

    // An empty selection stands for the project itself. The current form is fetched again
    // afterwards, as the earlier pointer belongs to the assembly's panel.
    ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create(std::vector<ItemIdentifier>{}, false), nullptr));
    EXPECT_NE(dynamic_cast<ProjectForm*>(window->itemFormController()->currentForm()), nullptr);
}

} // namespace
