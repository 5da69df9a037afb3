// Reports > 2D Images Report over a real project: the container list, the sides on pages of a
// grid, saved as PDF and read back with the tools users have; a bookcase's front with its shelves.

#include "Bookcase.h"
#include "EngineWorkspaceFixture.h"
#include "FieldEntries.h"
#include "PdfTools.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/images-report/ImagesReportDialog.h"

#include "View.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Drives the report dialog through its real menu command. A test passes its steps to withReport,
// uses check and save inside them, and reads the notes and the PDF once withReport has returned.
class ImagesReportFromTheWorkspace : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        openShop();
    }
    void TearDown() override
    {
        // The handler left by withReport refers to locals of a call that has ended, so it is taken
        // out before the base class closes the window.
        ModalDialogs::install(nullptr);
        EngineWorkspaceFixture::TearDown();
    }

    // Runs steps on the report while the menu command's modal run lasts.
    void withReport(const std::function<void(ImagesReportDialog&)>& steps)
    {
        bool ran = false;
        // The handler has to be in place before the action is triggered, since the dialog's modal
        // run starts and ends inside the trigger. A dialog of another type is rejected without
        // running the steps.
        ModalDialogs::install([&](QDialog& dialog) {
            if (auto* report = qobject_cast<ImagesReportDialog*>(&dialog)) {
                ran = true;
                report->show();
                // The steps click with the mouse, which needs a window that is really on screen.
                EXPECT_TRUE(QTest::qWaitForWindowExposed(report));
                // An ASSERT that fails within the steps leaves only the steps. The dialog is then
                // still rejected and the test goes on after withReport.
                steps(*report);
            }
            // The result is always Rejected. Whatever a test wants from the report has to happen
            // within its steps, through the dialog's own buttons.
            return int(QDialog::Rejected);
        });
        auto* action = window->findChild<QAction*>(QStringLiteral("actionImagesReport"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        // Without this, a command that opens nothing would skip the steps and all the checks in
        // them unnoticed.
        EXPECT_TRUE(ran) << "the report was opened";
    }

    template <typename T>
    static T* child(ImagesReportDialog& dialog, const char* name)
    {
        auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Leaves exactly the given sides ticked. They are all cleared first because a click toggles: a
    // side that was already on would be turned off. An empty list leaves no side, and a side named
    // twice would end up cleared.
    static void check(ImagesReportDialog& dialog, std::initializer_list<const char*> sides)
    {
        for (const char* name : {"backViewRadioButton", "frontViewRadioButton", "topViewRadioButton",
                                 "bottomViewRadioButton", "leftViewRadioButton", "rightViewRadioButton"})
            child<QCheckBox>(dialog, name)->setChecked(false);
        for (const char* name : sides)
            QTest::mouseClick(child<QCheckBox>(dialog, name), Qt::LeftButton, {}, QPoint(5, 5));
    }

    void save(ImagesReportDialog& dialog, const QString& file)
    {
        // The answer is queued first, since the prompt for the file comes up while the click is
        // still being handled.
        prompt->saveFiles.push_back(file);
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    }

    // Whether the first image of the PDF, written out as PNG, shows something drawn over a white
    // background.
    static bool firstImageShowsSomething(const QString& pdf, const QString& folder)
    {
        // Only page 1 is read, and pdfimages numbers its files from 000, hence the name opened
        // below.
        PdfTools::run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                                                    QStringLiteral("-l"), QStringLiteral("1"), pdf, folder + "/img"});
        const QImage image(folder + "/img-000.png");
        int dark = 0;
        int white = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Greys from 200 to 240 count as neither dark nor white, so light shading can't
                // pass for a line or for paper.
                const int grey = qGray(image.pixel(x, y));
                dark += grey < 200;
                white += grey > 240;
            }
        // Needs more than 50 dark pixels and over a tenth of the picture white; at 1000 x 800 that
        // is more than 80,000. If the file could not be read, the image is empty, nothing is
        // counted and the answer is false.
        return dark > 50 && white > image.width() * image.height() / 10;
    }

    QTemporaryDir folder;
};

TEST_F(ImagesReportFromTheWorkspace, ListsAssembliesAndDoorsWithTheirLocationButNoBoardsNorTheProject)
{
    withReport([&](ImagesReportDialog& dialog) {
        auto* containers = child<QComboBox>(dialog, "containerComboBox");
        QStringList entries;
        for (int i = 0; i < containers->count(); ++i)
            entries << containers->itemText(i);
        EXPECT_EQ(entries, (QStringList{"Base (Location: Shop)", "Front (Location: Base,Shop)", "Wall (Location: Shop)"}));
        EXPECT_EQ(containers->currentIndex(), 0);
        EXPECT_EQ(child<QComboBox>(dialog, "pageFormatComboBox")->currentText(), QStringLiteral("Letter"));
        // The back side is ticked when the report opens. Tests that want another choice have to
        // clear it first, as check does.
        EXPECT_EQ(dialog.getSelectedViews(), std::vector<int>{render::View::VT_BACK});
    });
}

TEST_F(ImagesReportFromTheWorkspace, SidesGoInTheFixedOrderOnePerCellOverAsManyPagesAsTheGridNeeds)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> sides;
        int columns;
        int rows;
        QStringList pageTitles;
    };
    // The titles show the fixed order: back, front, top, bottom, left, right. Two sides on a grid
    // of 1 x 1 need two pages, one title each; six sides on 3 x 2 fill a single page, whose text
    // holds all six titles.
    const Case cases[] = {
        {"right then back on 1 x 1", {"rightViewRadioButton", "backViewRadioButton"}, 1, 1, {"Back", "Right"}},
        {"all six on 3 x 2",
         {"leftViewRadioButton", "topViewRadioButton", "frontViewRadioButton", "rightViewRadioButton",
          "bottomViewRadioButton", "backViewRadioButton"},
         3,
         2,
         {"Back Front Top Bottom Left Right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named after the case, with underscores for spaces. The picture check after
        // the loop opens the first case's file by that name, so the two must change together.
        const QString pdf = folder.filePath(QString::fromLatin1(c.name).replace(' ', '_') + ".pdf");
        withReport([&](ImagesReportDialog& dialog) {
            // Clearing comes first because Back starts out ticked and the click on it would turn
            // it off. The sides are clicked one by one here since check takes an initializer list,
            // not a vector.
            check(dialog, {});
            for (const char* side : c.sides)
                QTest::mouseClick(child<QCheckBox>(dialog, side), Qt::LeftButton, {}, QPoint(5, 5));
            child<NumberSpinBox>(dialog, "gridColumnsSpinBox")->setValue(c.columns);
            child<NumberSpinBox>(dialog, "gridRowsSpinBox")->setValue(c.rows);
            save(dialog, pdf);
        });
        ASSERT_FALSE(prompt->notes.empty());
        // Notes pile up over the cases, so only the last one belongs to this save.
        EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
        EXPECT_TRUE(PdfTools::checks(pdf));
        EXPECT_EQ(PdfTools::info(pdf, "Pages").toInt(), c.pageTitles.size());
        const QStringList pages = PdfTools::pages(pdf);
        ASSERT_EQ(pages.size(), c.pageTitles.size());
        for (int p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].simplified(), c.pageTitles[p]) << "page " << p + 1;
        EXPECT_EQ(PdfTools::images(pdf).size(), static_cast<int>(c.sides.size())) << "one picture a side";
    }
    EXPECT_TRUE(firstImageShowsSomething(folder.filePath("right_then_back_on_1_x_1.pdf"), folder.path()))
        << "the cell shows the assembly";
}

TEST_F(ImagesReportFromTheWorkspace, NoSideAsksForOneAndAFolderThatDoesNotExistFailsWithNoFile)
{
    // The subfolder is never made, so the report can't be written to this path.
    const QString missing = folder.filePath("missing/report.pdf");
    withReport([&](ImagesReportDialog& dialog) {
        check(dialog, {});
        // Both buttons are tried with no side ticked, and each must give one note, hence two in
        // all.
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "previewAndPrintButton"), Qt::LeftButton);
        ASSERT_EQ(prompt->notes.size(), 2u);
        for (const auto& note : prompt->notes) {
            EXPECT_EQ(note.title, QStringLiteral("Select Views"));
            EXPECT_EQ(note.text, QStringLiteral("Please select at least one View before generating the report."));
        }
        // The sides are checked before the file prompt. Had the prompt come first, its caption
        // would be listed here.
        EXPECT_TRUE(prompt->fileCaptions.empty()) << "no file was asked for";

        // Goes on in the same dialog: being refused must not keep a later save from running once a
        // side is chosen.
        check(dialog, {"frontViewRadioButton"});
        save(dialog, missing);
    });
    // Exactly one more note than the two above, so the failure is told once.
    ASSERT_EQ(prompt->notes.size(), 3u);
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save failed"));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

class BookcaseImages : public ImagesReportFromTheWorkspace
{
protected:
    void SetUp() override
    {
        // Calls the engine fixture's SetUp and passes over the parent's, which would open the shop
        // project. The helpers and TearDown are still the parent's.
        EngineWorkspaceFixture::SetUp();
        openStored(*bookcase::build());
    }

    // Gives the first assembly of the opened project, so the expected shelf edges come from what
    // was stored and opened again. The reference points into that project and holds only as long
    // as it stays open.
    const CAssembly& stored() const
    {
        int key = -1;
        return *model()->getCurrentProject()->getAssemblyByNumber(0, key);
    }

    // Darker than any lit face, lighter than the outlines.
    static bool isOutline(QRgb pixel) { return qGray(pixel) < 100; }
};

// The front and the back picture: every board's edge that faces that side is drawn where the
// opened project has it, though the faces between them look alike.
TEST_F(BookcaseImages, TheFrontAndBackViewsShowEveryBoardsEdgesWhereTheModelHasThem)
{
    const QString pdf = folder.filePath("sides.pdf");
    withReport([&](ImagesReportDialog& dialog) {
        EXPECT_EQ(child<NumberSpinBox>(dialog, "gridColumnsSpinBox")->text(), QStringLiteral("1")) << "a whole count";
        check(dialog, {"backViewRadioButton", "frontViewRadioButton"});
        save(dialog, pdf);
    });
    // With no page limits, every image is written out. Back comes before front in the report's
    // order, so 000 is the back and 001 the front, whatever order the sides were clicked in.
    PdfTools::run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, folder.filePath("img")});
    const QImage back(folder.filePath("img-000.png"));
    const QImage front(folder.filePath("img-001.png"));
    ASSERT_FALSE(back.isNull());
    ASSERT_FALSE(front.isNull());
    using bookcase::kThickness;
    using bookcase::kHeight;
    // The edges are looked for along the middle column of the picture. The result lists those not
    // found, so an empty list means that every shelf edge was drawn.
    EXPECT_EQ(bookcase::missingEdges(front, front.width() / 2, bookcase::shelfEdges(stored()), isOutline),
              std::vector<double>{})
        << "the shelves' edges in the front picture";
    // The back board's visible edges lie one thickness in from the bottom and from the top.
    EXPECT_EQ(bookcase::missingEdges(back, back.width() / 2, {kThickness, kHeight - kThickness}, isOutline),
              std::vector<double>{})
        << "the back's edges between the bottom and the top in the back picture";
    // Between two shelves the back's face shows: no line, and no paper.
    const double between = (bookcase::kShelves[1] + bookcase::kShelves[2]) / 2;
    // The opposite check: halfway between two shelves there is no edge, so the search must report
    // that height as missing. Without it, a picture that is dark all over would pass the checks
    // above.
    EXPECT_EQ(bookcase::missingEdges(front, front.width() / 2, {between}, isOutline), std::vector<double>{between});
}

TEST_F(ImagesReportFromTheWorkspace, TheSidesAreCheckBoxesThatTakeAnyChoice)
{
    withReport([&](ImagesReportDialog& dialog) {
        auto* front = child<QCheckBox>(dialog, "frontViewRadioButton");
        auto* back = child<QCheckBox>(dialog, "backViewRadioButton");
        // Front is added to the Back that is ticked at the start. Radio buttons, which the names
        // suggest, would have dropped Back here.
        QTest::mouseClick(front, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(dialog.getSelectedViews(), (std::vector<int>{render::View::VT_BACK, render::View::VT_FRONT}));
        QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(dialog.getSelectedViews(), std::vector<int>{render::View::VT_FRONT}) << "a second click clears";
    });
}

// The columns of a page over the one table of typed texts: a count of 1 to 6 taken whole, or
// refused at the field with Save and Preview disabled, no file written and no row changed.
class ImagesReportColumns : public ImagesReportFromTheWorkspace, public ::testing::WithParamInterface<FieldEntry>
{
};

TEST_P(ImagesReportColumns, AreTakenWholeOrRefusedWithSaveDisabled)
{
    const QString pdf = folder.filePath("columns.pdf");
    const QString before = databaseDump();
    // Set only on the refused path inside the steps. An accepted text returns from the steps
    // early, and the checks on the file and the database are then skipped.
    bool refused = false;
    withReport([&](ImagesReportDialog& dialog) {
        // The text is typed and left with Tab, and keyboard focus needs the dialog to be the
        // active window.
        QApplication::setActiveWindow(&dialog);
        // One side is ticked so that Save depends on the columns field alone; the next check makes
        // sure it starts enabled.
        check(dialog, {"frontViewRadioButton"});
        auto* columns = child<NumberSpinBox>(dialog, "gridColumnsSpinBox");
        auto* saveButton = child<QPushButton>(dialog, "saveButton");
        ASSERT_TRUE(saveButton->isEnabled());
        // True means that the text was taken, and there is nothing more to check. The helper is
        // given the Save button too, so it can look at the button's state along with the field.
        if (expectFieldEntry(GetParam(), *columns, *saveButton, 1, Qt::Key_Tab))
            return;
        refused = true;
        EXPECT_FALSE(child<QPushButton>(dialog, "previewAndPrintButton")->isEnabled());
        // Clicks the disabled button with a file name queued. If the click did get through, the
        // PDF would be written and the check below would find it.
        save(dialog, pdf);
    });
    if (!refused)
        return;
    EXPECT_FALSE(QFileInfo::exists(pdf)) << "nothing written";
    EXPECT_EQ(databaseDump(), before);
}

// Makes one test for each typed text, named by fieldEntryName, so a failure points to the text
// that caused it.
INSTANTIATE_TEST_SUITE_P(Texts, ImagesReportColumns, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

} // namespace
