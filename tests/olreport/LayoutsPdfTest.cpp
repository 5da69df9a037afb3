/*
 * Drives the optimized layouts report dialog as a user would and judges the PDF it leaves on disk,
 * through its text, page count, page size and embedded pictures. Each test first builds a project,
 * then queues the file name the save prompt will answer with, and only then opens the dialog and
 * clicks or prints. Saving goes through the button and the prompt's recorded notes; page ranges
 * and odd paper go straight to print() with a printer set up here. The later tests turn to
 * failure: a save must either leave a whole new file or keep what was there before, and say which.
 */
#include "LayoutsReportFixture.h"
#include "PdfTools.h"
#include "ShownLengths.h"
#include "SmallDisk.h"

#include "Model/CAssembly.h"
#include "Model/IModel.h"
#include "Model/LengthUnits.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <array>

namespace {

// Project builders and PDF readers shared by the save and page range tests; the parameterised
// fixtures below derive from it to reuse them.
class LayoutsPdf : public LayoutsReport
{
protected:
    // Five panels of birch ply, each needing a sheet of its own.
    void buildPanels()
    {
        // A panel fits only with its 1000 side across the 1220 of the sheet. That leaves 940 of
        // the 2440 length, too short for a second panel either way round, so five panels give five
        // layouts.
        ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
        for (int i = 1; i <= 5; ++i)
            board("Panel " + std::to_string(i), ply, 1500, 1000, 18);
    }

    // One sheet holding so many small parts that their table runs on over further pages.
    void buildManyParts()
    {
        // Sixty blocks of 150 x 100 cover 900,000 of the sheet's 2,976,800 square millimetres, so
        // they share one layout and only the table grows long.
        ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
        for (int i = 1; i <= 60; ++i)
            board("Block " + std::to_string(i), ply, 150, 100, 18);
    }

    // Width and height of every image on every page, from pdfimages -list: page, width, height.
    static std::vector<std::array<int, 3>> images(const QString& file)
    {
        std::vector<std::array<int, 3>> found;
        // The listing opens with a heading line and a line of dashes, which is why reading starts
        // at index 2.
        const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split('\n');
        for (int i = 2; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            // The type column tells pictures from their soft masks, which are listed as rows of
            // their own and would otherwise be counted as well. The size test also drops the empty
            // piece after the last line break.
            if (fields.size() > 4 && fields[2] == QLatin1String("image"))
                found.push_back({fields[0].toInt(), fields[3].toInt(), fields[4].toInt()});
        }
        return found;
    }

    // Turns line breaks and runs of column spacing into single blanks, so a phrase can be looked
    // up however the page text was laid out.
    static QString collapsed(const QString& text) { return text.simplified(); }

    // Prints without the save prompt, straight into a PDF. The range counts layouts from 1, both
    // ends included; 0 and 0 is QPrinter's way of saying that no range is set.
    void printRange(OptimizedLayoutsReportDialog& report, const QString& file, int from, int to)
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setFromTo(from, to);
        report.print(printer);
    }
};

// Compares each PDF page with the dialog's own data for the layout of the same index, so page
// order is checked along with content.
TEST_F(LayoutsPdf, SaveWritesEachLayoutOnALetterPageWithItsRowPartsAndFullPicture)
{
    buildMetricProject();
    const QString file = files.filePath("layouts.pdf");
    prompt->saveFiles = {file};
    // An ASSERT that fails inside the lambda leaves only the lambda; whatever a test does after
    // launch still runs.
    launch([&](OptimizedLayoutsReportDialog& report) {
        ASSERT_EQ(report.pageCount(), 3);
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        EXPECT_EQ(prompt->saveFilters.back(), "PDF Files (*.pdf)");
        ASSERT_EQ(prompt->notes.size(), 1u);
        EXPECT_EQ(prompt->notes[0].title, "Save Succeeded");
        EXPECT_EQ(prompt->notes[0].text, "PDF file successfully saved.");
        EXPECT_EQ(pdfInfo(file, "Pages"), "3");
        // 792 x 612 points at 72 to the inch is 11 x 8.5 inches, a Letter page lying on its side.
        EXPECT_TRUE(pdfInfo(file, "Page size").startsWith("792 x 612 pts")) << pdfInfo(file, "Page size").toStdString();
        const QStringList pages = pdfPages(file);
        ASSERT_EQ(pages.size(), 3);
        const std::vector<std::array<int, 3>> pictures = images(file);
        for (int p = 0; p < 3; ++p) {
            const QString page = collapsed(pages[p]);
            // The same number is expected on all three pages, because numbering starts again with
            // each layout.
            EXPECT_TRUE(page.contains("Page: 1")) << page.toStdString();
            EXPECT_TRUE(page.contains("Project: Shop"));
            EXPECT_TRUE(page.contains("Footer 1"));
            // The row's cells are joined by single blanks to match the collapsed page text.
            EXPECT_TRUE(page.contains(report.pages()[p].materialRow.join(' '))) << page.toStdString();
            for (const QStringList& part : report.pages()[p].partRows) {
                EXPECT_TRUE(page.contains(part.at(1)));
                EXPECT_TRUE(page.contains(part.at(4))) << part.at(4).toStdString();
            }
            QPixmap full;
            report.loadPreview(p, full);
            // The PDF tool counts pages from 1 while p starts at 0. Matching the pixel size of the
            // loaded preview shows that the picture was embedded at full resolution and not shrunk
            // to its printed size.
            const std::array<int, 3> wanted{p + 1, full.width(), full.height()};
            EXPECT_EQ(std::count(pictures.begin(), pictures.end(), wanted), 1) << p;
        }
        EXPECT_TRUE(collapsed(pages.join(' ')).contains("1220 x 1220"));
        // The finished PDF is the only file listed, so no working file stays beside it.
        EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"layouts.pdf"});
    });
}

TEST_F(LayoutsPdf, ImperialSizesPrintAsFractions)
{
    // The unit is set before the material and the board are made, so their sizes are meant as
    // inches.
    project->setUnits(eUnits::eImperial);
    ply = stockMaterial("Birch ply", 1, 48, 96, 0.75);
    board("Door", ply, 23.5, 15.75, 0.75);
    const QString file = files.filePath("imperial.pdf");
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        // value(0) yields an empty text when the PDF has no pages, so the checks below fail
        // instead of reading out of range.
        const QString page = collapsed(pdfPages(file).value(0));
        // Either order is accepted because the piece may lie either way on the sheet: 23.5 reads
        // as 23 1/2 and 15.75 as 15 3/4.
        EXPECT_TRUE(page.contains("23 1/2 x 15 3/4") || page.contains("15 3/4 x 23 1/2")) << page.toStdString();
        EXPECT_TRUE(page.contains("Door"));
    });
}

// A sheet kept in inches in a millimetre project prints its size converted, each length as a
// length field of the project's unit reads it back; one bought by the millimetre in an inch
// project prints the millimetres it is bought in.
struct SheetInOtherUnit
{
    // Becomes the end of the test's name, so it must be unique among the rows and hold only
    // letters and digits.
    const char* name;
    eUnits stockUnits;
    // Measured in stockUnits.
    double width, length, thickness;
    eUnits projectUnits;
    // Measured in projectUnits, because the board is added after the project has changed units.
    double boardLength, boardWidth, boardThickness;
};

class LayoutsPdfSheetSize : public LayoutsPdf, public ::testing::WithParamInterface<SheetInOtherUnit>
{
};

TEST_P(LayoutsPdfSheetSize, PrintsTheStoredSizeInTheProjectsUnit)
{
    const SheetInOtherUnit& row = GetParam();
    // The order matters: the sheet is created while the project is in the sheet's unit, and the
    // switch that follows makes the two differ.
    project->setUnits(row.stockUnits);
    ply = stockMaterial("Birch ply", 1, row.width, row.length, row.thickness);
    project->setUnits(row.projectUnits);
    board("Door", ply, row.boardLength, row.boardWidth, row.boardThickness);
    const QString file = files.filePath("sheet.pdf");
    prompt->saveFiles = {file};
    const bool imperial = row.projectUnits == eUnits::eImperial;
    // Converting 1.0 gives the multiplier for all three sides. From inches to millimetres it is
    // 25.4, so a 48 x 96 x 0.75 sheet is expected as 1219.2 x 2438.4 x 19.05.
    const double factor = LengthUnits::convert(1.0, row.stockUnits, row.projectUnits);
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        const QString page = collapsed(pdfPages(file).value(0));
        // A sheet bought by the millimetre reads as it is bought, in an inch project too.
        if (row.stockUnits == eUnits::eMetric) {
            static const QRegularExpression size(QStringLiteral(R"(([\d.]+) mm x ([\d.]+) mm x ([\d.]+) mm)"));
            // The search starts at the material's name so that a size printed earlier on the page
            // is not taken for the sheet's.
            const QRegularExpressionMatch printed = size.match(page, page.indexOf("Birch ply"));
            ASSERT_TRUE(printed.hasMatch()) << page.toStdString();
            // Exact equality is right here, since these numbers are printed without conversion.
            EXPECT_EQ(printed.captured(1).toDouble(), row.width);
            EXPECT_EQ(printed.captured(2).toDouble(), row.length);
            EXPECT_EQ(printed.captured(3).toDouble(), row.thickness);
            return;
        }
        static const QRegularExpression size(QStringLiteral(R"(([\d.]+) x ([\d.]+) x ([\d.]+))"));
        const QRegularExpressionMatch printed = size.match(page, page.indexOf("Birch ply"));
        ASSERT_TRUE(printed.hasMatch()) << page.toStdString();
        expectShownLength(printed.captured(1), row.width * factor, imperial, "sheet width");
        expectShownLength(printed.captured(2), row.length * factor, imperial, "sheet length");
        expectShownLength(printed.captured(3), row.thickness * factor, imperial, "sheet thickness");
    });
}

// The board thicknesses follow the sheets: 18 mm is 0.7087 inch, or 45.35 sixty-fourths, hence
// 45/64, and 0.75 inch is exactly 19.05 mm.
INSTANTIATE_TEST_SUITE_P(
    LayoutsPdf, LayoutsPdfSheetSize,
    ::testing::Values(SheetInOtherUnit{"MillimetreSheetInAnInchProject", eUnits::eMetric, 1220, 2440, 18,
                                       eUnits::eImperial, 23.5, 15.75, 45.0 / 64},
                      SheetInOtherUnit{"InchSheetInAMillimetreProject", eUnits::eImperial, 48, 96, 0.75,
                                       eUnits::eMetric, 600, 400, 19.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutsPdf, ALongPartsTableGoesOnOverFurtherPagesNumberedFromTwo)
{
    buildManyParts();
    const QString file = files.filePath("long.pdf");
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        // pageCount() counts layouts, not sheets of paper, so it stays 1 although the PDF has at
        // least two pages.
        ASSERT_EQ(report.pageCount(), 1);
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        const QStringList pages = pdfPages(file);
        ASSERT_GE(pages.size(), 2);
        EXPECT_EQ(pdfInfo(file, "Pages"), QString::number(pages.size()));
        for (int p = 0; p < pages.size(); ++p) {
            EXPECT_TRUE(collapsed(pages[p]).contains(QString("Page: %1").arg(p + 1))) << p;
            EXPECT_TRUE(collapsed(pages[p]).contains(QString("Footer %1").arg(p + 1))) << p;
            // Every further page repeats the label row.
            EXPECT_TRUE(pages[p].contains("Part Name")) << p;
        }
        const QString all = pages.join(' ');
        // Each block must appear exactly once over all pages, so no row is lost or repeated at a
        // page break. The word boundary keeps "Block 1" from also matching "Block 10".
        for (int i = 1; i <= 60; ++i)
            EXPECT_EQ(all.count(QRegularExpression(QString("Block %1\\b").arg(i))), 1) << i;
        QPixmap full;
        report.loadPreview(0, full);
        const std::vector<std::array<int, 3>> pictures = images(file);
        // The page number is left out of this comparison: the full picture may occur once in the
        // whole PDF and must not return on the further pages.
        EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(),
                                [&](const std::array<int, 3>& image) {
                                    return image[1] == full.width() && image[2] == full.height();
                                }),
                  1);
    });
}

// One sheet of small parts whose table fits a page but not the room under the full-size
// picture: nine keep the sheet on one page under a smaller picture; so many that the picture
// would shrink below a quarter of the page put the whole table on the next page. The table is
// never cut.
struct ShortTableRow
{
    // One case: the number of parts, the pages the PDF should have, and the page, counted from 1,
    // that carries the whole table.
    const char* name;
    int parts;
    int pages;
    int tablePage;
};

class ShortPartsTable : public LayoutsPdf, public ::testing::WithParamInterface<ShortTableRow>
{
};

TEST_P(ShortPartsTable, IsPrintedWholeOnOnePage)
{
    const ShortTableRow& row = GetParam();
    // Even eighteen shelves of 200 x 150 cover only 540,000 of 2,976,800 square millimetres, so
    // both cases stay on one sheet and differ only in table length.
    ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
    for (int i = 1; i <= row.parts; ++i)
        board("Shelf " + std::to_string(i), ply, 200, 150, 18);
    const QString file = files.filePath("short.pdf");
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        ASSERT_EQ(report.pageCount(), 1);
        ASSERT_EQ(report.pages()[0].partRows.size(), row.parts);
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
    });
    EXPECT_EQ(pdfInfo(file, "Pages"), QString::number(row.pages));
    const QStringList pages = pdfPages(file);
    // Has to stop the test on a mismatch, because the next line indexes by tablePage.
    ASSERT_EQ(pages.size(), row.pages);
    const QString table = pages[row.tablePage - 1];
    // A table continued on another page would repeat its label row, so a single one shows it was
    // not cut.
    EXPECT_EQ(pages.join(' ').count("Part Name"), 1) << "one label row";
    ASSERT_EQ(assembly->boards().size(), row.parts);
    // Names are taken from the assembly rather than the report's rows, so a part missing from the
    // report is noticed too.
    for (int n = 0; n < assembly->boards().size(); ++n) {
        int key = -1;
        const CBoard* part = assembly->getBoardByNumber(n, key);
        ASSERT_NE(part, nullptr);
        // Boundaries on both sides keep "Shelf 1" from matching inside "Shelf 18".
        const QRegularExpression name(QString::fromStdString("\\b" + part->getName() + "\\b"));
        EXPECT_EQ(table.count(name), 1) << part->getName();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortPartsTable,
                         ::testing::Values(ShortTableRow{"NineUnderASmallerPicture", 9, 1, 1},
                                           ShortTableRow{"EighteenOnTheNextPage", 18, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutsPdf, APageRangePrintsExactlyThoseLayouts)
{
    // With one panel to a layout, the first part row is enough to tell which layout a page shows.
    buildPanels();
    launch([&](OptimizedLayoutsReportDialog& report) {
        ASSERT_EQ(report.pageCount(), 5);
        const QString range = files.filePath("range.pdf");
        // Layouts 2 and 3 sit at indexes 1 and 2 of pages().
        printRange(report, range, 2, 3);
        const QStringList pages = pdfPages(range);
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(report.pages()[1].partRows[0].at(1)));
        EXPECT_TRUE(pages[1].contains(report.pages()[2].partRows[0].at(1)));
        // A to-page past the layouts prints up to the last; no range prints them all.
        const QString rest = files.filePath("rest.pdf");
        // Of the five layouts, 4 to 9 leaves the fourth and fifth, so two pages come out and the
        // second shows index 4.
        printRange(report, rest, 4, 9);
        ASSERT_EQ(pdfPages(rest).size(), 2);
        EXPECT_TRUE(pdfPages(rest)[1].contains(report.pages()[4].partRows[0].at(1)));
        const QString all = files.filePath("all.pdf");
        printRange(report, all, 0, 0);
        EXPECT_EQ(pdfPages(all).size(), 5);
    });
}

TEST_F(LayoutsPdf, TheAssemblyMarkerInUpperCaseIsDroppedAndInLowerCaseFilledIn)
{
    buildMetricProject();
    // The texts must be in place before the dialog is launched. The two differ only in letter
    // case, and the page checks below are case-sensitive, so neither can be mistaken for the
    // other.
    reporting::xml_configuration::get_instance()->header_texts =
        QStringList{QStringLiteral("Assembly: %ASSEMBLY%"), QStringLiteral("assembly: %assembly%"), QString()};
    const CAssembly* current = controller->accessModel()->getCurrentAssembly();
    // With no current assembly the marker is filled with N/A rather than left empty.
    const QString expected = current ? QString::fromStdString(current->getName()) : QStringLiteral("N/A");
    const QString file = files.filePath("markers.pdf");
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        const QString page = collapsed(pdfPages(file).value(0));
        EXPECT_FALSE(page.contains("Assembly:")) << page.toStdString();
        EXPECT_TRUE(page.contains("assembly: " + expected)) << page.toStdString();
    });
}

TEST_F(LayoutsPdf, ABlankFileNameWritesNothingAndShowsNothing)
{
    buildMetricProject();
    // A name of nothing but blanks counts as no choice: neither a success nor a failure box
    // appears.
    prompt->saveFiles = {QStringLiteral("   ")};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        EXPECT_TRUE(prompt->notes.empty());
        EXPECT_TRUE(QDir(files.path()).entryList(QDir::Files).isEmpty());
    });
}

TEST_F(LayoutsPdf, AFileThatCannotBeReplacedSaysSoAndLeavesWhatWasThere)
{
    buildMetricProject();
    // A folder of that name cannot be replaced by the finished file.
    const QString target = files.filePath("layouts.pdf");
    // Creating the inner folder makes layouts.pdf itself a folder, and one that is not empty.
    // Putting a plain file in its place fails with EISDIR, the reason the message must quote.
    ASSERT_TRUE(QDir().mkpath(target + "/kept"));
    prompt->saveFiles = {target};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
    });
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Save Failed");
    EXPECT_EQ(prompt->notes[0].text,
              "Failed to save the report as PDF.\nPlease make sure that the destination file is closed.\n"
              + QString::fromLocal8Bit(std::strerror(EISDIR)) + "\nThe earlier file was left as it was.");
    EXPECT_TRUE(QFileInfo(target + "/kept").isDir());
    // Hidden entries are listed too, so a leftover working file under a dotted name would show.
    // The folder itself is not a file, hence the empty list.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace

namespace {

// For tests that print or preview without the save button and need none of the PDF helpers above.
class LayoutsPrinting : public LayoutsReport
{
};

// Guards against print() never finishing, or dropping rows, when not even one row fits. Four parts
// give six pages: one for the picture, one for the material row and one for each part.
TEST_F(LayoutsPrinting, APageTooSmallForOneRowStillEndsWithARowOnEachPage)
{
    ply = stockMaterial("Birch ply", 1, 1220, 2440, 18);
    for (int i = 1; i <= 4; ++i)
        board("Block " + std::to_string(i), ply, 150, 100, 18);
    // Without header and footer texts, the 40 points of page height are left to the picture and
    // the rows.
    reporting::xml_configuration::get_instance()->header_texts.clear();
    reporting::xml_configuration::get_instance()->footer_texts.clear();
    launch([&](OptimizedLayoutsReportDialog& report) {
        const QString file = files.filePath("tiny.pdf");
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QSizeF(200, 40), QPageSize::Point));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        report.print(printer);
        // The picture, the material row moved on, then each part alone.
        EXPECT_EQ(pdfInfo(file, "Pages"), "6");
    });
}

TEST_F(LayoutsPrinting, PreviewAndPrintShowsEveryLayoutMaximised)
{
    buildMetricProject();
    // Starting values that no successful run leaves behind, so a preview that never opened fails
    // both checks at the end.
    int previewPages = -1;
    bool maximised = false;
    answerModals([&](OptimizedLayoutsReportDialog& report) {
        // The click below blocks while the preview is open, so the handler that answers the
        // preview has to be installed first, from within the handler for the report.
        ModalDialogs::install([&](QDialog& dialog) {
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            // A dialog without a preview widget is turned away and leaves the starting values
            // untouched.
            if (!preview)
                return int(QDialog::Rejected);
            maximised = dialog.windowState() & Qt::WindowMaximized;
            // Has the pages painted now, so that the count read next covers the finished report.
            preview->updatePreview();
            previewPages = preview->pageCount();
            // Closes the preview without printing anything.
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(report.form().previewAndPrintButton, Qt::LeftButton);
    });
    OptimizedLayoutsReportDialog::launch(nullptr);
    EXPECT_TRUE(maximised);
    EXPECT_EQ(previewPages, 3);
}

struct LayoutsDiskRow
{
    const char* name;
    // Room left on the disk when the save starts, after the earlier file has been written.
    qint64 freeBytes;
};

class LayoutsPdfOnFullDisk : public LayoutsPdf, public ::testing::WithParamInterface<LayoutsDiskRow>
{
protected:
    // Gives an empty array when the file cannot be opened, so a lost file fails the comparison
    // with the earlier content just as a changed one does.
    QByteArray contentOf(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Over an earlier file: the success box and a PDF qpdf takes, holding every layout, or the
// failure box with the reason and the earlier file as it was.
TEST_P(LayoutsPdfOnFullDisk, SavesAWholePdfOrKeepsTheEarlierFile)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    buildMetricProject();
    const QString file = disk.path("layouts.pdf");
    {
        // The inner scope closes the file, and so writes it out, before the free space is set and
        // the save begins.
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier layouts");
    }
    // Comes after the earlier file is written, since that file takes up room as well.
    ASSERT_TRUE(disk.leaveFree(GetParam().freeBytes));
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        ASSERT_EQ(prompt->notes.size(), 1u);
        // For the middle sizes either outcome is accepted, as long as the box and the file on disk
        // agree.
        if (prompt->notes[0].title == "Save Succeeded") {
            EXPECT_TRUE(PdfTools::checks(file));
            EXPECT_EQ(pdfInfo(file, "Pages").toInt(), report.pageCount());
        } else {
            EXPECT_EQ(prompt->notes[0].title, "Save Failed");
            EXPECT_TRUE(prompt->notes[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
                << prompt->notes[0].text.toStdString();
            EXPECT_TRUE(prompt->notes[0].text.endsWith("The earlier file was left as it was."));
            EXPECT_EQ(contentOf(file), QByteArray("earlier layouts"));
        }
        // The two ends are fixed: with no room the save must fail, and from 2 MB up, which takes
        // in the TwoMB row, it must succeed. Without these checks a save that always failed would
        // pass.
        if (GetParam().freeBytes == 0) {
            EXPECT_EQ(prompt->notes[0].title, "Save Failed");
        }
        if (GetParam().freeBytes >= 2 * 1024 * 1024) {
            EXPECT_EQ(prompt->notes[0].title, "Save Succeeded") << prompt->notes[0].text.toStdString();
        }
        EXPECT_EQ(disk.files(), QStringList{"layouts.pdf"}) << "no partial file is left";
    });
}

INSTANTIATE_TEST_SUITE_P(Room, LayoutsPdfOnFullDisk,
                         ::testing::Values(LayoutsDiskRow{"None", 0}, LayoutsDiskRow{"SixteenKB", 16 * 1024},
                                           LayoutsDiskRow{"SixtyFourKB", 64 * 1024},
                                           LayoutsDiskRow{"TwoMB", 2 * 1024 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

// On POSIX systems replacing a file by rename needs write permission on the folder, not on the
// file, and this folder allows writing. The test therefore holds the save to respecting the file's
// own mode.
TEST_F(LayoutsPdf, AReadOnlyFileIsRefusedAndKeepsItsContentAndMode)
{
    buildMetricProject();
    const QString file = files.filePath("locked.pdf");
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier layouts");
    }
    // Read permission for owner, group and others, which is mode 0444 as checked at the end.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file, readOnly));
    prompt->saveFiles = {file};
    launch([&](OptimizedLayoutsReportDialog& report) {
        QTest::mouseClick(report.form().saveButton, Qt::LeftButton);
        ASSERT_EQ(prompt->notes.size(), 1u);
        EXPECT_EQ(prompt->notes[0].title, "Save Failed");
        EXPECT_TRUE(prompt->notes[0].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("earlier layouts"));
        // Zeroed so that a failed stat leaves mode 0, which does not equal 0444.
        struct stat mode = {};
        ::stat(QFile::encodeName(file).constData(), &mode);
        // The mask strips the file type bits from st_mode and keeps the permission bits.
        EXPECT_EQ(mode.st_mode & 07777, 0444u);
    });
}

} // namespace
