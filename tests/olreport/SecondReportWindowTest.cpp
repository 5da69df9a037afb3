/*
 * Opens the optimized layouts report window over a metric project and works it through its own
 * buttons, boxes and filter, as a user would. SecondWindow finds each control by its visible text
 * and the shown page through the scroll area. Dialogs are answered by the base fixture: a test
 * puts a path in prompt->saveFiles before it clicks Save or Export, then reads the notes and
 * warnings collected there. The last test needs no window contents and builds a page of its own to
 * split its parts table.
 */
#include "LayoutsReportFixture.h"

#include "ui/optimized-layouts-report/optimized_layouts_report_widget.h"
#include "ui/optimized-layouts-report/report_page_viewer_widget.h"

#include "Reporting/table_print_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>

namespace {

class SecondWindow : public LayoutsReport
{
protected:
    // The modal answer is installed before the window is built, so that dialogs opened from then
    // on do not wait for a user. A failed ASSERT here keeps the test body from running, so the
    // tests may rely on an exposed window with checked material groups.
    void SetUp() override
    {
        LayoutsReport::SetUp();
        buildMetricProject();
        answerModals([](OptimizedLayoutsReportDialog&) {});
        window = std::make_unique<reporting::optimized_layouts_report_widget>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->checkMaterialGroups());
    }

    // The window is destroyed by hand, because as a member it would otherwise outlive the base
    // fixture's TearDown and the project set up there.
    void TearDown() override
    {
        window.reset();
        LayoutsReport::TearDown();
    }

    // The text must equal the caption exactly. Callers use the result without a null check, so a
    // caption changed in the window has to be changed in the tests too.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* found : window->findChildren<QPushButton*>())
            if (found->text() == text)
                return found;
        return nullptr;
    }
    QCheckBox* box(const QString& text) const
    {
        for (QCheckBox* found : window->findChildren<QCheckBox*>())
            if (found->text() == text)
                return found;
        return nullptr;
    }
    // The text of this label changes with the page, so it is found by the " of " in "1 of 3". The
    // first match wins: another label with these words could be taken for it.
    QLabel* pageLabel() const
    {
        for (QLabel* found : window->findChildren<QLabel*>())
            if (found->text().contains(" of "))
                return found;
        return nullptr;
    }
    // The page is whatever the scroll area holds at the moment. The cast gives null when that is
    // some other kind of widget.
    reporting::report_page_viewer_widget* shownPage() const
    {
        return qobject_cast<reporting::report_page_viewer_widget*>(window->findChild<QScrollArea*>()->widget());
    }

    std::unique_ptr<reporting::optimized_layouts_report_widget> window;
};

TEST_F(SecondWindow, PagesAreBuiltOnceAndKeptUntilTheFilterOrAPictureOptionChanges)
{
    EXPECT_EQ(window->windowTitle(), "Optimized Layouts Report");
    EXPECT_EQ(window->size(), QSize(640, 640));
    ASSERT_EQ(window->pageCount(), 3);
    EXPECT_EQ(pageLabel()->text(), "1 of 3");
    // Only the first page has been shown so far, and pages are built when they are first shown,
    // not all at the start.
    EXPECT_EQ(window->cachedPages().size(), 1u);
    EXPECT_FALSE(button("<<")->isEnabled());
    QTest::mouseClick(button(">>"), Qt::LeftButton);
    QTest::mouseClick(button(">>"), Qt::LeftButton);
    EXPECT_EQ(pageLabel()->text(), "3 of 3");
    EXPECT_FALSE(button(">>")->isEnabled());
    EXPECT_EQ(window->cachedPages().size(), 3u);
    reporting::report_page_viewer_widget* third = shownPage();
    // One step back and one forward leads from page 3 over page 2 to page 3 again, which must be
    // the same object and not an equal copy.
    QTest::mouseClick(button("<<"), Qt::LeftButton);
    QTest::mouseClick(button(">>"), Qt::LeftButton);
    EXPECT_EQ(shownPage(), third) << "a cached page is shown again";

    for (const QString& option : {QString("Wireframe"), QString("Show Dimension")}) {
        // A QPointer turns null when its object is destroyed. Comparing raw addresses would not
        // do, as a new page may be given the address of the old one.
        QPointer<reporting::report_page_viewer_widget> before = shownPage();
        QTest::mouseClick(box(option), Qt::LeftButton);
        EXPECT_TRUE(before.isNull()) << option.toStdString();
        EXPECT_EQ(window->cachedPages().size(), 1u) << option.toStdString();
    }
    // Page index 2 is shown when the filter changes, and two pages have no such index, so the
    // window has to go back to page 0 and drop what it kept.
    window->findChild<QComboBox*>()->setCurrentIndex(0);
    EXPECT_EQ(window->pageCount(), 2);
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_EQ(pageLabel()->text(), "1 of 2");
    EXPECT_EQ(window->cachedPages().size(), 1u);
}

TEST_F(SecondWindow, APageShowsTheMaterialRowThePartsAndThePicture)
{
    // Two steps lead to the third page, the one whose parts table holds only the board "Back".
    QTest::mouseClick(button(">>"), Qt::LeftButton);
    QTest::mouseClick(button(">>"), Qt::LeftButton);
    reporting::report_page_viewer_widget* page = shownPage();
    ASSERT_NE(page, nullptr);
    const QAbstractItemModel* top = page->topView().model();
    // Row 0 of both tables holds the labels as ordinary cells, so the values start at row 1.
    EXPECT_EQ(top->index(0, 0).data().toString(), "Material type");
    EXPECT_EQ(top->index(1, 1).data().toString(), "Birch ply");
    EXPECT_EQ(top->index(1, 5).data().toString(), "0") << "the cost is always a number";
    const QAbstractItemModel* bottom = page->bottomView().model();
    ASSERT_EQ(bottom->rowCount(), 2);
    EXPECT_EQ(bottom->index(0, 3).data().toString(), "Cut size");
    EXPECT_EQ(bottom->index(1, 1).data().toString(), "Back");
    // The part number has to agree with the number the board has in the tree, not with its row in
    // this table.
    EXPECT_EQ(bottom->index(1, 0).data().toString(), QString::number(treeNumbers(window->dataProvider()).at("Back")));
    EXPECT_FALSE(page->picture().isNull());
    // The wider table sets the page width, with 600 as the least: 595 gives 600 and 596 gives 601.
    const int wider = std::max(page->topView().width(), page->bottomView().width());
    EXPECT_EQ(page->width(), wider < 596 ? 600 : wider + 5);
    EXPECT_EQ(page->height(),
              page->topView().height() + page->bottomView().height() + page->picture().height() + 40);
}

TEST_F(SecondWindow, SavesEveryLayoutAsPdf)
{
    const QString file = files.filePath("second.pdf");
    prompt->saveFiles = {file};
    QTest::mouseClick(button("Save"), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Save succeeded");
    const QStringList pages = pdfPages(file);
    // The file has one page for each of the three layouts, though only the first was ever shown in
    // the window.
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[2].contains("Back"));
    // Text taken from a PDF may hold odd runs of white space, which simplified() reduces to single
    // blanks before the comparison.
    EXPECT_TRUE(pages[2].simplified().contains("Page: 1"));
    EXPECT_EQ(window->currentPage(), 0) << "printing puts the shown page back";
}

TEST_F(SecondWindow, ExportWritesOneDxfPerSheetThatEzdxfReads)
{
    // The chosen name is only a pattern: the sheet number goes in before the extension, so
    // layout.dxf itself is not among the files written.
    prompt->saveFiles = {files.filePath("layout.dxf")};
    QTest::mouseClick(button("Export"), Qt::LeftButton);
    EXPECT_EQ(prompt->fileCaptions.back(), "Export to DXF");
    EXPECT_EQ(prompt->saveFilters.back(), "DXF Files (*.dxf)");
    EXPECT_TRUE(prompt->warnings.empty());
    // Sorting by name gives sheet order only while there are fewer than ten sheets, since
    // "sheet10" sorts before "sheet2".
    const QStringList written = QDir(files.path()).entryList({"*.dxf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(written, (QStringList{"layout_sheet1.dxf", "layout_sheet2.dxf", "layout_sheet3.dxf"}));
    QStringList paths;
    for (const QString& name : written)
        paths << files.filePath(name);
    // One run of the script reads all the files and prints an object keyed by path. A path it left
    // out reads as an empty object below and fails the check on its entities.
    const QJsonObject read =
        QJsonDocument::fromJson(run("/usr/bin/python3", QStringList{PV_TEST_DATA_DIR "/../optimizerui/dxf_entities.py"} + paths)
                                    .toUtf8())
            .object();
    ASSERT_EQ(read.size(), 3);
    for (const QString& path : paths)
        EXPECT_FALSE(read[path].toObject()["entities"].toArray().isEmpty()) << path.toStdString();
}

TEST_F(SecondWindow, AFailingExportShowsTheExportersError)
{
    prompt->saveFiles = {"/nonexistent-folder/layout.dxf"};
    QTest::mouseClick(button("Export"), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "DXF export error");
    EXPECT_FALSE(prompt->warnings[0].text.isEmpty());
}

TEST_F(SecondWindow, ALongPartsTableIsSplitRepeatingTheLabelRow)
{
    reporting::report_page_viewer_widget page(
        {{"Material type"}, {"Sheet Goods"}},
        [] {
            QVector<QStringList> rows{{"Part #", "Part name"}};
            for (int i = 1; i <= 30; ++i)
                rows.append({QString::number(i), QString("Block %1").arg(i)});
            return rows;
        }(),
        QPixmap(10, 10));
    const int row = page.bottomView().rowHeight(1);
    // The first run has room for 5.5 rows and the later ones for 12. A row that fits only in part
    // is moved on, so the 30 parts fall into runs of 4, 11, 11 and 4.
    const std::vector<QVector<QStringList>> runs = page.split_table(row * 5 + row / 2, row * 12);
    ASSERT_GE(runs.size(), 3u);
    int parts = 0;
    for (const auto& run : runs) {
        EXPECT_EQ(run.front(), (QStringList{"Part #", "Part name"}));
        // The repeated label row is not a part. The sum shows that no part is lost or doubled at a
        // break.
        parts += run.size() - 1;
    }
    EXPECT_EQ(parts, 30);
    EXPECT_EQ(runs.front().size(), 5) << "the label row and four parts fit the room";
    EXPECT_EQ(runs[1].size(), 12);
    // Not even one row fits: each goes on a page of its own, so the split still ends.
    EXPECT_EQ(page.split_table(0, 1).size(), 30u);
}

} // namespace
