/*
 * Checks the table model that lists projects, the proxy that sorts it and the delegate that paints
 * its preview column. Where a test needs stored projects, it adds them through the application
 * first and builds the ProjectsModel afterwards, because the model is expected to hold them as
 * soon as it is constructed. The tests on adding, inserting and removing rows start from an empty
 * database and work on the model directly. The helpers read through QAbstractItemModel, so they
 * serve the model and the sorted proxy alike.
 */
#include "OnboardingFixture.h"

#include "Onboarding/onboarding/OpenProjectDialogDelegate.h"
#include "Onboarding/onboarding/ProjectsModel.h"
#include "Onboarding/onboarding/SortFilterProxyModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include <gtest/gtest.h>

namespace
{
namespace column = ProjectsModelColumns;

// A cell without display data comes back as an empty string, so tests that must tell the two apart
// ask the index itself.
QString text(const QAbstractItemModel& model, int row, int col)
{
    return model.index(row, col).data(Qt::DisplayRole).toString();
}

// Walks the rows as the given model presents them, so passing the proxy yields the sorted order.
QStringList namesInOrder(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << text(model, row, column::Name);
    return names;
}

// Counts the projects the model frees.
class CountedProject : public CProject
{
public:
    explicit CountedProject(const std::string& name, int& freed) : m_freed(freed) { setName(name); }
    ~CountedProject() override { ++m_freed; }

private:
    int& m_freed;
};

TEST_F(OnboardingFixture, AnEmptyDatabaseGivesTheElevenHeaders)
{
    ProjectsModel model;
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(model.columnCount(), 11);
    QStringList headers;
    for (int section = 0; section < model.columnCount(); ++section)
        headers << model.headerData(section, Qt::Horizontal).toString();
    EXPECT_EQ(headers, QStringList({"Preview", "Name", "Height", "Width", "Depth", "Notes", "Units", "Created",
                                    "Last Activity", "Edit", "Delete"}));
    // Sections run from 0 to 10, so 11 is the first one past the end.
    EXPECT_FALSE(model.headerData(11, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST_F(OnboardingFixture, RowsShowTheStoredProjectsReadOnly)
{
    const int smith = application.addCustomer("Smith");
    CProject kitchen;
    kitchen.setName("Küche");
    kitchen.setCustomerInfoId(smith);
    // The order is height, width, depth; 36.5 is the width read back below.
    kitchen.setProjectDimension({720, 36.5, 560});
    kitchen.setUnits(eUnits::eImperial);
    kitchen.setProjectNotes("oak");
    kitchen.setStartDate(QDate(2021, 3, 4));
    kitchen.setLastActivityTimestamp(QDateTime(QDate(2021, 3, 5), QTime(9, 8, 7)));
    application.addProject(kitchen);
    application.addProject("Hall", smith, {600, 600.5, 600.26});

    ProjectsModel model;
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(text(model, 0, column::Name), "Küche");
    // Imperial sizes are shown with a fraction, so 36.5 becomes "36 1/2".
    EXPECT_EQ(text(model, 0, column::Width), "36 1/2");
    EXPECT_EQ(text(model, 0, column::Units), "Imperial");
    EXPECT_EQ(text(model, 0, column::Notes), "oak");
    EXPECT_EQ(text(model, 0, column::Created), "2021.03.04");
    EXPECT_EQ(text(model, 0, column::LastActivity), "2021.03.05\n09:08:07");
    // The edit role carries the raw value behind the text: the number of the unit and the
    // unformatted width.
    EXPECT_EQ(model.index(0, column::Units).data(Qt::EditRole).toInt(), 1);
    EXPECT_DOUBLE_EQ(model.index(0, column::Width).data(Qt::EditRole).toDouble(), 36.5);
    EXPECT_EQ(text(model, 1, column::Height), "600");
    EXPECT_EQ(text(model, 1, column::Width), "600.5");
    // Metric sizes are rounded to one decimal, 600.26 to 600.3, and a whole number such as 600
    // shows no decimal at all.
    EXPECT_EQ(text(model, 1, column::Depth), "600.3");
    EXPECT_EQ(text(model, 1, column::Units), "Metric");
    // The Edit column has no text of its own.
    EXPECT_EQ(model.index(1, column::Edit).data().isValid(), false);
    EXPECT_EQ(model.index(1, column::Name).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    EXPECT_FALSE(model.flags(model.index(1, column::Name)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(1, column::Name), "Other"));
    EXPECT_EQ(model.findProjectByName("Hall"), 1);
    // The lookup respects case, unlike the name sorting tested below, and answers -1 when nothing
    // matches.
    EXPECT_EQ(model.findProjectByName("hall"), -1);
}

struct SortRow
{
    // Becomes the suffix of the test's name.
    const char* name;
    int sortColumn;
    QStringList expected;
};

class SortedProjects : public OnboardingFixture, public ::testing::WithParamInterface<SortRow>
{
};

TEST_P(SortedProjects, FollowTheColumn)
{
    const int smith = application.addCustomer("Smith");
    // Widths in their units: 80 mm, 40 in (1016 mm), 1000 mm, 3 in (76.2 mm).
    application.addProject("b metric 80", smith, {10, 80, 10}, eUnits::eMetric);
    application.addProject("D imperial 40", smith, {10, 40, 10}, eUnits::eImperial);
    application.addProject("a metric 1000", smith, {10, 1000, 10}, eUnits::eMetric);
    application.addProject("C imperial 3", smith, {10, 3, 10}, eUnits::eImperial);
    ProjectsModel model;
    // The proxy is given the address of this column and sorts by it when asked for Edit or
    // Preview, which hold nothing to compare. It is declared before the proxy so that it outlives
    // it.
    int remembered = column::Name;
    SortFilterProxyModel proxy(&remembered);
    // With case respected, the capitals C and D would come before a and b.
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(&model);

    proxy.sort(GetParam().sortColumn, Qt::AscendingOrder);
    EXPECT_EQ(namesInOrder(proxy), GetParam().expected);
}

// In millimetres the order is 76.2, 80, 1000, 1016. Comparing the bare numbers 3, 40, 80, 1000
// would wrongly put "D imperial 40" second.
const QStringList kByWidth{"C imperial 3", "b metric 80", "a metric 1000", "D imperial 40"};
const QStringList kByName{"a metric 1000", "b metric 80", "C imperial 3", "D imperial 40"};

INSTANTIATE_TEST_SUITE_P(Projects, SortedProjects,
                         ::testing::Values(SortRow{"WidthInMillimetresAcrossUnits", column::Width, kByWidth},
                                           SortRow{"NameIgnoringCase", column::Name, kByName},
                                           SortRow{"EditColumnByTheRememberedColumn", column::Edit, kByName},
                                           SortRow{"PreviewColumnByTheRememberedColumn", column::Preview, kByName}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnboardingFixture, RemovingRowsFreesExactlyTheirProjects)
{
    ProjectsModel model;
    int freed = 0;
    // Each project accepted here belongs to the model, which has to delete it together with its
    // row.
    for (const char* name : {"p0", "p1", "p2", "p3", "p4"})
        ASSERT_TRUE(model.addProject(new CountedProject(name, freed)));
    CountedProject duplicate("p1", freed);
    // A name already in the model is refused and the project stays with the caller, which is why a
    // local object can be passed. It is still alive at the count below and adds nothing to it.
    EXPECT_FALSE(model.addProject(&duplicate));

    // Takes three rows starting at row 2, that is p2, p3 and p4.
    EXPECT_TRUE(model.removeRows(2, 3));
    EXPECT_EQ(freed, 3);
    EXPECT_EQ(namesInOrder(model), QStringList({"p0", "p1"}));
}

TEST_F(OnboardingFixture, InsertedRowsHoldNoProjectUntilOneIsStored)
{
    ProjectsModel model;
    // In an empty model row 0 is the only valid place to insert, so row 1 is refused.
    EXPECT_FALSE(model.insertRows(1, 1));
    EXPECT_TRUE(model.insertRows(0, 2));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.getProject(0), nullptr);
    // A row without a project must answer with an invalid value rather than reach through the null
    // pointer.
    EXPECT_FALSE(model.index(0, column::Name).data().isValid());
}

// A point of the preview cell of a row, as the view paints it, that lies in the grey left face
// of the placeholder drawing (placeholder point 24, 36; the drawing's origin is 31 pixels
// before the cell's centre).
QColor previewPoint(QTableView& view, int row)
{
    // grab makes the viewport paint itself into an image, so the delegate's drawing is read
    // without depending on what is on the screen.
    const QImage image = view.viewport()->grab().toImage();
    const QRect cell = view.visualRect(view.model()->index(row, column::Preview));
    // The placeholder point less the 31 pixels to the centre: 24 - 31 = -7 across and 36 - 31 = 5
    // down. visualRect is in viewport coordinates, the same as the image's.
    return image.pixelColor(cell.center() + QPoint(-7, 5));
}

TEST_F(OnboardingFixture, ARowWithoutPreviewPaintsThePlaceholder)
{
    const int smith = application.addCustomer("Smith");
    application.addProject("Without", smith);
    CProject with;
    with.setName("With");
    with.setCustomerInfoId(smith);
    QPixmap red(200, 100);
    // A new QPixmap has undefined contents until it is filled.
    red.fill(Qt::red);
    with.setPreviewImage(red);
    application.addProject(with);

    ProjectsModel model;
    QTableView view;
    view.setModel(&model);
    OpenProjectDialogDelegate delegate;
    // The view takes ownership of neither the model nor the delegate, so both can be locals.
    view.setItemDelegate(&delegate);
    view.verticalHeader()->setDefaultSectionSize(100);
    // Eleven columns of 100 pixels need 1100, which fits the width of 1200 set below, and a cell
    // this large has room for the sampled point beside its centre.
    view.horizontalHeader()->setDefaultSectionSize(100);
    view.resize(1200, 300);
    view.show();

    EXPECT_EQ(previewPoint(view, 0), QColor(0xd2, 0xd2, 0xd2));
    // The same point in the row with a stored image shows that image, so the grey above comes from
    // the placeholder and not from the cell's background.
    EXPECT_EQ(previewPoint(view, 1), QColor(Qt::red));
}
}
