// The insert-object dialog over a loaded project, driven by clicks and keys: its targets and
// their preselection, the default sizes, Insert's enabling, and the two commands of an insert.

#include "FieldEntries.h"
#include "ShopProjectFixture.h"

#include "Forms/GeneralDimLocWidget.h"
#include "Forms/InsertObjectDialog.h"

#include "Model/CHardware.h"
#include "Model/EntityGraphOperations.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class InsertDialog : public ShopProjectFixture
{
protected:
    std::unique_ptr<InsertObjectDialog> open(InsertObjectDialog::ObjectType type)
    {
        auto dialog = std::make_unique<InsertObjectDialog>(type, nullptr);
        dialog->show();
        return dialog;
    }

    static QStringList targets(const InsertObjectDialog& dialog)
    {
        QStringList labels;
        for (int i = 0; i < dialog.form().targetContainerComboBox->count(); ++i)
            labels << dialog.form().targetContainerComboBox->itemText(i);
        return labels;
    }

    CDoor* left() const
    {
        int id = -1;
        return assemblyAt(0)->getDoorByNumber(0, id);
    }
};

TEST_F(InsertDialog, HardwareTargetsAreTheContainersDepthFirstWithTheirAssembly)
{
    load();
    auto dialog = open(InsertObjectDialog::Hardware);
    EXPECT_EQ(targets(*dialog), (QStringList{"Base", "Base / Left", "Base / Top"}));
}

TEST_F(InsertDialog, HardwareInTheDoorIsInsertedAndSelectedAtTheDoorsLevel)
{
    load();
    recordBroadcasts();
    auto dialog = open(InsertObjectDialog::Hardware);
    dialog->form().targetContainerComboBox->setCurrentIndex(1);
    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    int id = -1;
    CHardware* hinge = left()->getHardwareByNumber(0, id);
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->getType(), eHardwareInDoor);
    // The empty new item is seen where its container shows, with everything around it.
    EXPECT_EQ(model()->getCurrentLevel(), eDoorLevel);
    EXPECT_EQ(model()->getCurrentDoor(), left());
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{identifierOf(*hinge)});
    // The insert first, then the move to its level, joined afterwards into one undo step.
    ASSERT_EQ(broadcasts.size(), 2u);
    EXPECT_NE(broadcasts[0].find("12:0"), std::string::npos) << broadcasts[0];
    EXPECT_NE(broadcasts[1].find("1"), std::string::npos) << broadcasts[1];
}

TEST_F(InsertDialog, AnAssemblyGoesIntoTheProjectAtHalfItsSize)
{
    load();
    auto dialog = open(InsertObjectDialog::Assembly);
    EXPECT_FALSE(dialog->form().targetContainerSelectionWidget->isVisible());
    EXPECT_TRUE(dialog->validateState(nullptr));
    const GeneralDimLocWidget* sizes = dialog->form().sizeAndLocationWidget;
    EXPECT_DOUBLE_EQ(sizes->m_height, 1200);
    EXPECT_DOUBLE_EQ(sizes->m_width, 1500);
    EXPECT_DOUBLE_EQ(sizes->m_depth, 1000);
    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    EXPECT_EQ(model()->getCurrentProject()->getAssembliesCount(), 2);
    EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel);
    EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{identifierOf(*assemblyAt(1))});
}

struct PreselectRow
{
    const char* name;
    // Which of Base (0), Left (1), Top (2) are selected, in order; the current container.
    std::vector<int> selected;
    int container;
    int expected;
};

const PreselectRow kPreselectRows[] = {
        {"FirstListedSelectedItem", {2, 1}, 0, 2},
        {"ContainerWhenItIsAListedAssembly", {}, 0, 0},
        {"NearestAssemblyAboveTheContainer", {}, 1, 0},
        {"FirstEntryWhenNothingResolves", {}, -1, 0},
};

class Preselection : public InsertDialog, public ::testing::WithParamInterface<PreselectRow>
{
};

TEST_P(Preselection, PicksTheTargetFromTheSelectionOrTheContainer)
{
    const PreselectRow& row = GetParam();
    load();
    int id = -1;
    const std::vector<ItemIdentifier> items{identifierOf(*assemblyAt(0)), identifierOf(*left()),
                                            identifierOf(*assemblyAt(0)->getDrawerByNumber(0, id))};
    std::vector<ItemIdentifier> selection;
    for (int index : row.selected)
        selection.push_back(items[index]);
    model()->setCurrentSelection(selection);
    model()->setCurrentContainer(row.container < 0 ? ItemIdentifier() : items[row.container]);
    auto dialog = open(InsertObjectDialog::Hardware);
    EXPECT_EQ(dialog->form().targetContainerComboBox->currentIndex(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Preselection, ::testing::ValuesIn(kPreselectRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertDialog, ANewTargetResetsTheSizesToHalfOfIt)
{
    load();
    auto dialog = open(InsertObjectDialog::Hardware);
    GeneralDimLocWidget* sizes = dialog->form().sizeAndLocationWidget;
    sizes->m_height = 5;
    sizes->m_bottom = 7;
    dialog->form().targetContainerComboBox->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(sizes->m_height, 350);
    EXPECT_DOUBLE_EQ(sizes->m_width, 150);
    EXPECT_DOUBLE_EQ(sizes->m_depth, 10);
    EXPECT_DOUBLE_EQ(sizes->m_bottom, 0);
}

TEST_F(InsertDialog, AnEmptyNameDisablesInsert)
{
    load();
    auto dialog = open(InsertObjectDialog::Door);
    QLineEdit* name = dialog->form().objectNameLineEdit;
    EXPECT_TRUE(dialog->form().insertButton->isEnabled());
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_FALSE(dialog->form().insertButton->isEnabled());
    QTest::keyClicks(name, "L");
    EXPECT_TRUE(dialog->form().insertButton->isEnabled());
}

TEST_F(InsertDialog, CaptionsAndTitleCarryTheTypeWord)
{
    load();
    auto dialog = open(InsertObjectDialog::Door);
    EXPECT_EQ(dialog->form().objectNameLabel->text(), QStringLiteral("Door name"));
    EXPECT_EQ(dialog->form().insertButton->text(), QStringLiteral("Insert Door"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Enter Door Information"));
    EXPECT_EQ(dialog->form().objectNameLineEdit->text(), QStringLiteral("Door"));
}

TEST_F(InsertDialog, AnImperialProjectShowsFractions)
{
    load([](CProject& project) { project.setUnits(eUnits::eImperial); });
    auto dialog = open(InsertObjectDialog::Door);
    EXPECT_TRUE(dialog->form().sizeAndLocationWidget->m_imperial);
}

TEST_F(InsertDialog, WithoutAnAssemblyTheWarningIsShownInstead)
{
    load([](CProject& project) {
        int id = -1;
        project.getAssemblyByNumber(0, id);
        project.assemblies().deleteElem(id);
    });
    auto dialog = std::make_unique<InsertObjectDialog>(InsertObjectDialog::Drawer, nullptr);
    EXPECT_FALSE(dialog->validateState(nullptr));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].text, QStringLiteral("There is no appropriate container to insert a new object."));
    EXPECT_FALSE(dialog->form().insertButton->isEnabled());
}

TEST_F(InsertDialog, ARefusedInsertKeepsTheDialogOpenAndInsertsNothing)
{
    load();
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("Drawer does not fit");
        return false;
    });
    auto dialog = open(InsertObjectDialog::Drawer);
    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(static_cast<int>(assemblyAt(0)->drawers().size()), 1);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_TRUE(prompt->notes[0].text.contains(QStringLiteral("Drawer does not fit")));
}

TEST_F(InsertDialog, ASecondInsertNeverDuplicatesTheItem)
{
    load();
    auto dialog = open(InsertObjectDialog::Drawer);
    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    dialog->onInsert();
    EXPECT_EQ(static_cast<int>(assemblyAt(0)->drawers().size()), 2);
    EXPECT_FALSE(dialog->form().insertButton->isEnabled());
}

namespace {
const char* const kOffered = "background: green; color: white;";

QWidget* sizeControl(const InsertObjectDialog& dialog, const char* name)
{
    return dialog.form().sizeAndLocationWidget->findChild<QWidget*>(QLatin1String(name));
}

// The title bar's warning: what keeps Insert disabled.
QString insertReasons(const InsertObjectDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("baseDialogInfoLabel"))->toolTip();
}

// Types a width in place of the default half (Left 0, Right 1500) and leaves the field with Tab,
// as a user goes on through the form.
void typeWidthAndTab(const InsertObjectDialog& dialog, const QString& width)
{
    QWidget* field = sizeControl(dialog, "doubleSpinBoxWidth");
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, width);
    QTest::keyClick(field, Qt::Key_Tab);
}
} // namespace

TEST_F(InsertDialog, AfterATypedWidthAndTabTheFarEndButtonMendsTheRow)
{
    load();
    auto dialog = open(InsertObjectDialog::Assembly);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    typeWidthAndTab(*dialog, QStringLiteral("2000"));

    QWidget* right = sizeControl(*dialog, "doubleSpinBoxRight");
    EXPECT_TRUE(right->hasFocus()) << "Tab goes on to the far end of the row";
    auto* rightButton = static_cast<QPushButton*>(sizeControl(*dialog, "pushButtonRight"));
    auto* leftButton = static_cast<QPushButton*>(sizeControl(*dialog, "pushButtonLeft"));
    EXPECT_TRUE(rightButton->isEnabled());
    EXPECT_EQ(rightButton->styleSheet(), kOffered) << "the button that mends the row is offered";
    // Left would become 1500 - 2000: not offered.
    EXPECT_NE(leftButton->styleSheet(), kOffered);

    QPushButton* insert = dialog->form().insertButton;
    EXPECT_FALSE(insert->isEnabled());
    EXPECT_EQ(insertReasons(*dialog), "\"Right\" is not \"Left\" plus \"Width\". Choose the side that stays: "
                                      "press \"Right\" to keep \"Left\", or \"Left\" to keep \"Right\"; \"Width\" keeps "
                                      "both sides.");
    EXPECT_EQ(insert->toolTip(), insertReasons(*dialog));

    QTest::mouseClick(rightButton, Qt::LeftButton);
    EXPECT_TRUE(prompt->warnings.empty());
    EXPECT_TRUE(insert->isEnabled());
    EXPECT_TRUE(insertReasons(*dialog).isEmpty());
    QTest::mouseClick(insert, Qt::LeftButton);
    ASSERT_EQ(model()->getCurrentProject()->getAssembliesCount(), 2);
    EXPECT_DOUBLE_EQ(assemblyAt(1)->getDimensions().y, 2000);
    EXPECT_DOUBLE_EQ(assemblyAt(1)->getCoordinates().y, 0);
}

struct RefusalRow
{
    const char* name;
    const char* field;
    const char* typed;
    const char* reason;
};

const RefusalRow kRefusalRows[] = {
    {"ZeroHeight", "doubleSpinBoxHeight", "0", "\"Height\" must be more than 0: type a size above 0."},
    {"TopOutOfLine", "doubleSpinBoxTop", "700",
     "\"Top\" is not \"Bottom\" plus \"Height\". Choose the side that stays: press \"Top\" to keep \"Bottom\", or "
     "\"Bottom\" to keep \"Top\"; \"Height\" keeps both sides."},
    {"BackOutOfLine", "doubleSpinBoxBack", "3000",
     "\"Back\" is not \"Front\" plus \"Depth\". Choose the side that stays: press \"Back\" to keep \"Front\", or "
     "\"Front\" to keep \"Back\"; \"Depth\" keeps both sides."},
};

class InsertRefusal : public InsertDialog, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(InsertRefusal, ADisabledInsertSaysWhy)
{
    const RefusalRow& row = GetParam();
    load();
    auto dialog = open(InsertObjectDialog::Assembly);
    QWidget* field = sizeControl(*dialog, row.field);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromLatin1(row.typed));
    EXPECT_FALSE(dialog->form().insertButton->isEnabled());
    EXPECT_EQ(insertReasons(*dialog), QString::fromLatin1(row.reason));
}

INSTANTIATE_TEST_SUITE_P(Rows, InsertRefusal, ::testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InsertDialog, AnEmptyNameIsNamedAsTheReason)
{
    load();
    auto dialog = open(InsertObjectDialog::Door);
    QLineEdit* name = dialog->form().objectNameLineEdit;
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(insertReasons(*dialog), "Enter a name.");
    EXPECT_EQ(dialog->form().insertButton->toolTip(), "Enter a name.");
}

// A size the field refuses holds Insert back, as in the panels: the field keeps the size it had
// and says why in the dialog's reason line, and a click on Insert inserts nothing, no step in the
// history and no row stored.
struct RefusedSize
{
    const char* name;
    InsertObjectDialog::ObjectType type;
    const char* field;
    const char* typed;
    QString reason;
};

class InsertRefusedSize : public InsertDialog, public ::testing::WithParamInterface<RefusedSize>
{
protected:
    // The stored doors and drawers with their sizes, as sqlite3 prints them.
    static QString storedItems()
    {
        const QString path = dynamic_cast<CDatabase&>(CDatabaseServiceManager::context()->database()).path();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-readonly"), path,
                      QStringLiteral("SELECT 'door', * FROM door; SELECT 'drawer', * FROM drawer;")});
        EXPECT_TRUE(sqlite.waitForFinished(20000));
        return QString::fromUtf8(sqlite.readAllStandardOutput());
    }
};

TEST_P(InsertRefusedSize, KeepsInsertDisabledWithTheReasonShown)
{
    const RefusedSize& row = GetParam();
    load();
    const int steps = controller->undoCount();
    const QString before = storedItems();
    auto dialog = open(row.type);
    QApplication::setActiveWindow(dialog.get());
    auto* field = dialog->form().sizeAndLocationWidget->findChild<FractionSpinBox*>(QString::fromLatin1(row.field));
    ASSERT_NE(field, nullptr);
    const double kept = field->value();
    ASSERT_TRUE(dialog->form().insertButton->isEnabled());

    field->setFocus();
    typeInto(*field, QString::fromUtf8(row.typed));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(field->value(), kept);
    EXPECT_EQ(field->refusal(), row.reason);
    EXPECT_EQ(shownReason(*field), row.reason) << "the reason shows where the user looks";
    EXPECT_FALSE(dialog->form().insertButton->isEnabled());

    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(controller->undoCount(), steps);
    EXPECT_EQ(static_cast<int>(assemblyAt(0)->drawers().size()), 1);
    EXPECT_EQ(static_cast<int>(assemblyAt(0)->doors().size()), 1);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(storedItems(), before);

    // A size it takes lets Insert go again.
    typeInto(*field, QStringLiteral("100"));
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_TRUE(shownReason(*field).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, InsertRefusedSize,
    ::testing::Values(RefusedSize{"DrawerHeightMixedNumberInMetric", InsertObjectDialog::Drawer, "doubleSpinBoxHeight",
                                  "23 1/2", FractionSpinBox::notALengthMessage(QStringLiteral("23 1/2"))},
                      RefusedSize{"DoorWidthHugeExponent", InsertObjectDialog::Door, "doubleSpinBoxWidth", "1e308",
                                  QStringLiteral("The length must be at most 999999999.999999.")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Insert Drawer is one undo step: the first Undo takes the drawer out and puts the level and the
// selection back as they were; the saved rows follow.
TEST_F(InsertDialog, AnInsertIsOneUndoStepWithItsMoveToTheNewItem)
{
    load();
    auto storedDrawers = [] { return databaseDump().count(QStringLiteral("INSERT INTO drawer VALUES")); };
    const int drawersBefore = storedDrawers();
    const std::string before = dump();
    const int steps = controller->undoCount();
    auto dialog = open(InsertObjectDialog::Drawer);
    QTest::mouseClick(dialog->form().insertButton, Qt::LeftButton);
    ASSERT_EQ(static_cast<int>(assemblyAt(0)->drawers().size()), 2);
    EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
    const std::string inserted = dump();
    EXPECT_EQ(controller->undoCount(), steps + 1);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(storedDrawers(), drawersBefore + 1);

    controller->Undo(false);
    EXPECT_EQ(static_cast<int>(assemblyAt(0)->drawers().size()), 1) << "the first undo left the drawer";
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(controller->undoCount(), steps);
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(storedDrawers(), drawersBefore);
    controller->Redo();
    EXPECT_TRUE(sameState(dump(), inserted));
}
