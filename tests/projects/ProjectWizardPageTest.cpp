// The new-project wizard's project page in a wizard: the name and size rules in one box, the
// customer taken into the project at once, what Next writes into the project, and the page
// refusing to replace a project that is open.

#include "FieldEntries.h"
#include "ProjectDialogsFixture.h"

#include "Model/CAssembly.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"
#include "Onboarding/CAlternativeProjectWizardPage2.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWizard>

#include <gtest/gtest.h>

namespace
{
// Puts the page under test in a real wizard whose database holds two customers, Smith from the
// base fixture and Jones added here. Tests hand the page a project with setProject, fill the
// fields through setName and setSize, and read the outcome of next().
class ProjectPage : public ProjectDialogsFixture
{
protected:
    void SetUp() override
    {
        // Must come first, since the lines below use the application and the Smith id it prepares.
        ProjectDialogsFixture::SetUp();
        jones = application.addCustomer("Jones");
        // Stored under Smith, so typing this name again for the same customer is the duplicate
        // case.
        application.addProject("Kitchen", smith);
        page = new CAlternativeProjectWizardPage2;
        wizard.addPage(page);
        // A blank second page gives Next somewhere to go; a test tells success from refusal by
        // whether currentPage is still the project page.
        wizard.addPage(new QWizardPage);
        wizard.show();
    }

    void TearDown() override
    {
        // The wizard is a member, so it and its page are destroyed only after TearDown has run;
        // hiding it here takes it off the screen before the base fixture winds down.
        wizard.hide();
        ProjectDialogsFixture::TearDown();
    }

    void setName(const QString& name) const
    {
        auto* edit = child<QLineEdit>(*page, "lineEditProjectName");
        // keyClicks with an empty string sends no keys, so for setName("") this clear alone leaves
        // the field empty.
        edit->clear();
        QTest::keyClicks(edit, name);
    }

    void setSize(const char* box, double value) const { child<QDoubleSpinBox>(*page, box)->setValue(value); }

    // Next, and the warning it gave when there was one.
    QString next()
    {
        // Comparing counts keeps an older warning from being returned again: a Next that gives no
        // new warning yields an empty string, even when earlier calls in the same test were
        // refused.
        const size_t before = prompt->warnings.size();
        wizard.next();
        return prompt->warnings.size() > before ? prompt->warnings.back().text : QString();
    }

    int jones = 0;
    QWizard wizard;
    // Owned by the wizard once addPage has taken it.
    CAlternativeProjectWizardPage2* page = nullptr;
};
}

TEST_F(ProjectPage, TakesTheFirstCustomerAndBecomesTheCurrentProject)
{
    auto* project = new CProject;
    ASSERT_TRUE(page->setProject(project));
    EXPECT_EQ(model()->getCurrentProject(), project);
    EXPECT_EQ(project->getCustomerInfoId(), smith);
    ASSERT_NE(model()->getCurrentCustomerInfo(), nullptr);
    EXPECT_EQ(model()->getCurrentCustomerInfo()->getName(), "Smith");
    auto* customers = child<QComboBox>(*page, "comboCustomer");
    EXPECT_EQ(customers->count(), 2);
    EXPECT_EQ(customers->itemText(1), "Jones");
    EXPECT_EQ(child<QLineEdit>(*page, "lineEditProjectName")->text(), "Project");
    EXPECT_TRUE(child<QRadioButton>(*page, "radioButtonImperial")->isChecked());
}

TEST_F(ProjectPage, AnotherCustomerChangesTheProjectsAtOnce)
{
    auto* project = new CProject;
    ASSERT_TRUE(page->setProject(project));
    auto* customers = child<QComboBox>(*page, "comboCustomer");
    customers->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it to stand in for the click.
    emit customers->activated(1);
    EXPECT_EQ(project->getCustomerInfoId(), jones);
    EXPECT_EQ(model()->getCurrentCustomerInfo()->getName(), "Jones");
    EXPECT_EQ(model()->getCurrentCustomerInfo()->getId(), jones);
}

TEST_F(ProjectPage, RefusesEmptyBlankAndTakenNamesAndNamesEachZeroSizeInOneBox)
{
    ASSERT_TRUE(page->setProject(new CProject));
    setName("");
    EXPECT_EQ(next(), "Field 'Project Name' is required.");
    // Spaces alone are a case of their own, with a different message from the empty field.
    setName("   ");
    EXPECT_EQ(next(), "Project's name can't consist of spaces only.");
    setName("Kitchen");
    setSize("doubleSpinBoxHeight", 0);
    setSize("doubleSpinBoxDepth", 0);
    // The name's complaint comes first, then one line for each zero size, joined by <br>. Width
    // was left alone and therefore has no line.
    EXPECT_EQ(next(), "Customer 'Smith' already contains a project with name 'Kitchen'.<br>"
                      "Field 'Height' is required.<br>Field 'Depth' is required.");
    EXPECT_EQ(wizard.currentPage(), page);
}

TEST_F(ProjectPage, NextWritesTheProjectAndItsFirstAssembly)
{
    auto* project = new CProject;
    auto* first = new CAssembly;
    first->setName("Assembly0");
    project->insertAssembly(first, -1);
    ASSERT_TRUE(page->setProject(project));
    setName(QStringLiteral("Bath"));
    setSize("doubleSpinBoxHeight", 2400);
    setSize("doubleSpinBoxWidth", 3000);
    setSize("doubleSpinBoxDepth", 2000);
    // Checked before Next: a size reaches the project as soon as its box changes. Width is y,
    // while height is x and depth is z, as the checks below show.
    EXPECT_EQ(project->getProjectDimension().y, 3000);
    // Switched after the sizes were entered in the initial imperial setting. The numbers are
    // expected to stay as typed: 2400 remains 2400 and is not converted to 60960.
    child<QRadioButton>(*page, "radioButtonMetric")->setChecked(true);
    EXPECT_TRUE(next().isEmpty());
    EXPECT_NE(wizard.currentPage(), page);
    EXPECT_EQ(project->getName(), "Bath");
    EXPECT_EQ(project->getStartDate(), QDate::currentDate());
    EXPECT_EQ(project->getDueDate(), QDate::currentDate());
    EXPECT_EQ(int(project->getUnits()), int(eUnits::eMetric));
    const geometry::Vec3 size = project->getProjectDimension();
    EXPECT_EQ(size.x, 2400);
    EXPECT_EQ(size.z, 2000);
    // Next also passes the project's width on to the assembly already in it.
    EXPECT_EQ(first->getDimensions().y, 3000);
}

TEST_F(ProjectPage, RefusesToReplaceAnOpenProjectAndLeavesIt)
{
    const int stored = application.addProject("Open one", smith);
    openInController(stored);
    CProject* open = model()->getCurrentProject();
    CProject fresh;
    EXPECT_FALSE(page->setProject(&fresh));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(model()->getCurrentProject(), open);
    EXPECT_EQ(open->getName(), "Open one");
    // Still without a customer, which shows that the refusal comes before the page writes anything
    // into the new project.
    EXPECT_EQ(fresh.getCustomerInfoId(), 0);
}

TEST_F(ProjectPage, DestroyedBeforeTheSaveTakesItsProjectOutOfTheModel)
{
    ASSERT_TRUE(page->setProject(new CProject));
    // removePage only takes the page out of the wizard and does not delete it, so the test can
    // destroy it alone. The ids are in ascending order, so the first is the page added first.
    wizard.removePage(wizard.pageIds().first());
    delete page;
    page = nullptr;
    EXPECT_EQ(model()->getCurrentProject(), nullptr);
}

namespace
{
// Every size of the page over the one table of typed texts, in both systems of measure: taken
// whole into the project, or refused at the field with Next disabled, Next refused and no row
// written.
struct PageSizeRow
{
    // Object name of the spin box, used both to find it on the page and in the test's name.
    const char* field;
    FieldEntry entry;
    bool imperial;
};

class PageSizeEntry : public ProjectPage, public ::testing::WithParamInterface<PageSizeRow>
{
};

// Crosses both systems with the three size fields and the texts for that system; four texts in
// each system would give 2 x 3 x 4 = 24 rows. gtest calls it while registering tests, before any
// fixture exists.
std::vector<PageSizeRow> pageSizeRows()
{
    std::vector<PageSizeRow> rows;
    for (const bool imperial : {true, false})
        for (const char* field : {"doubleSpinBoxWidth", "doubleSpinBoxHeight", "doubleSpinBoxDepth"})
            for (const FieldEntry& entry : fieldEntries(imperial))
                rows.push_back({field, entry, imperial});
    return rows;
}
} // namespace

TEST_P(PageSizeEntry, IsTakenWholeOrRefusedWithNextDisabled)
{
    const PageSizeRow& row = GetParam();
    auto* project = new CProject;
    ASSERT_TRUE(page->setProject(project));
    setName(QStringLiteral("Pantry"));
    // Chosen before typing, because the row's text belongs to this system.
    child<QRadioButton>(*page, row.imperial ? "radioButtonImperial" : "radioButtonMetric")->setChecked(true);
    // Keyboard focus goes to a widget of the active window, and the entry is typed with keys and
    // left with Tab.
    QApplication::setActiveWindow(&wizard);
    auto* field = child<CalculatorSpinBox>(*page, row.field);
    EXPECT_EQ(field->isImperial(), row.imperial) << "typed in the system of measure chosen";
    QAbstractButton* nextButton = wizard.button(QWizard::NextButton);
    // Next has to start enabled, otherwise finding it disabled later would not show that the entry
    // caused it.
    ASSERT_TRUE(nextButton->isEnabled());
    // Taken before typing, so that the comparison at the end covers everything the entry and the
    // refused Next might have stored.
    const QString before = databaseDump();
    // True ends the test here; the checks below are for an entry that was refused.
    if (expectFieldEntry(row.entry, *field, *nextButton, 100, Qt::Key_Tab))
        return;
    EXPECT_FALSE(next().isEmpty()) << "Next names the refusal";
    EXPECT_EQ(wizard.currentPage(), page);
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PageSizeEntry, ::testing::ValuesIn(pageSizeRows()),
                         [](const ::testing::TestParamInfo<PageSizeRow>& info) {
                             // Gives names such as Imperial_doubleSpinBoxWidth_ followed by the
                             // entry's name. gtest accepts only letters, digits and underscores
                             // and wants each name once, so entry names must keep to that within a
                             // table.
                             return std::string(info.param.imperial ? "Imperial_" : "Metric_") + info.param.field +
                                    "_" + info.param.entry.name;
                         });
