// Reports > Shop Drawings over a real project in the workspace window: the containers with
// drawings, the checked drawings on pages of a grid saved as PDF and read back with the tools
// users have, the preview, and a model and history left as they were.

#include "EngineWorkspaceFixture.h"
#include "FieldEntries.h"
#include "PdfTools.h"
#include "SmallDisk.h"
#include "ShopProject.h"

#include "Drawings/DrawingPages.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Scene/GraphicsHolder.h"
#include "Reporting/xml_configuration.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"
#include "ui/drawing-reports/shop-drawings/ShopDrawingsDialog.h"

#include "Assembly.h"
#include "SelectionManager.h"
#include "View.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

#include <functional>

namespace {

// Each test opens the shop project, puts drawings straight into the open model and then drives the
// report dialog from inside the handler that stands in for its modal run. What the dialog says is
// collected in prompt->notes and what it writes lands in the temporary folder, so most checks
// follow withDialog, once the command has returned. The footer texts and the modal handler are
// shared by the whole process, which is why TearDown puts both back.
class ShopDrawings : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because openStored below and model() need the workspace it
        // sets up.
        EngineWorkspaceFixture::SetUp();
        std::unique_ptr<CProject> shop(shop::build());
        // Set before the project is handed to openStored, so that the project the tests work on is
        // metric and the labels read "Scale in mm".
        shop->setUnits(eUnits::eMetric);
        openStored(*shop);
        // A copy of the process-wide texts, taken before a test can replace them.
        savedFooters = reporting::xml_configuration::get_instance()->footer_texts;
    }
    void TearDown() override
    {
        reporting::xml_configuration::get_instance()->footer_texts = savedFooters;
        // The handler from withDialog refers to that call's locals, so it must not be run after
        // the call has ended. Removing it here keeps later dialogs, those of the base teardown
        // included, from reaching it.
        ModalDialogs::install(nullptr);
        EngineWorkspaceFixture::TearDown();
    }

    // Asks the model on each call instead of keeping a reference, so the result is the project
    // that is current at that moment.
    CDimensionDrawingMixinCollection& projectDrawings() const { return *model()->getCurrentProject(); }

    // Makes a drawing and hands it to the collection. The returned value is the id that
    // getDimensionDrawingByID and setCurrentId take in the tests below. The view number is 1 for
    // each drawing, so two drawings of one type, such as "F" and "F2", differ in name and id
    // alone.
    static int addDrawing(CDimensionDrawingMixinCollection& drawings, const char* name, render::View::ViewType type)
    {
        auto* drawing = new CDimensionDrawing;
        drawing->setName(name);
        drawing->setViewType(type);
        drawing->setViewNumber(1);
        return drawings.insertDimensionDrawing(drawing, -1);
    }

    // Runs steps on the dialog while the menu command's modal run lasts; the preview's own
    // modal run goes to preview.
    void withDialog(const std::function<void(ShopDrawingsDialog&)>& steps,
                    const std::function<void(QPrintPreviewDialog&)>& preview = {})
    {
        // Without this flag a command that opened no dialog would skip the steps, and a test whose
        // checks all sit inside them would pass.
        bool ran = false;
        ModalDialogs::install([&](QDialog& dialog) {
            // The preview is opened by a click made within steps, so this handler is entered a
            // second time while the first call for the shop dialog is still running.
            if (auto* shown = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
                // A test that passes no preview function has the preview closed at once.
                if (preview)
                    preview(*shown);
                return int(QDialog::Rejected);
            }
            if (auto* shop = qobject_cast<ShopDrawingsDialog*>(&dialog)) {
                ran = true;
                // The handler takes the place of the modal run, so it has to show the dialog
                // itself. Mouse clicks, focus and isVisible() need a window that is really up.
                shop->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(shop));
                steps(*shop);
            }
            // The answer is the one a closed or cancelled dialog gives, whatever the steps did.
            // Saving is done by buttons within the dialog and does not depend on it.
            return int(QDialog::Rejected);
        });
        // The trigger returns after the handler has, so ran and the callers' captured variables
        // are final on the next line.
        window->findChild<QAction*>(QStringLiteral("actionDimensionDrawingsReport"))->trigger();
        EXPECT_TRUE(ran) << "the dialog was opened";
    }

    // Finds a child by type and object name. A miss is recorded with the name and null is
    // returned: the ASSERT macros cannot be used in a function that returns a value.
    template <typename T>
    static T* child(QWidget& dialog, const char* name)
    {
        auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Ticks the rows through the model, without the mouse. It covers the container listed at that
    // moment, so a test that changes the container has to call it afterwards.
    static void checkAll(ShopDrawingsDialog& dialog)
    {
        DrawingsTableModel* rows = child<DrawingsTableView>(dialog, "tableView")->drawingsModel();
        for (int row = 0; row < rows->rowCount(); ++row)
            rows->setItemChecked(row, true);
    }

    // Sends a real mouse click instead of calling the slot. A disabled button ignores it, and the
    // tests of refused fields rely on that.
    static void click(QWidget& dialog, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
    }

    // The file name is queued before the click because the prompt is asked while Save is being
    // handled. Next comes first: it leads from the settings to the page that has Save.
    void save(ShopDrawingsDialog& dialog, const QString& file)
    {
        prompt->saveFiles.push_back(file);
        click(dialog, "nextButton");
        click(dialog, "saveButton");
    }

    // Seven drawings of the project, every side and a second front.
    std::vector<int> addSevenDrawings()
    {
        // Ids in order of insertion: ids[2] is the top view "T" and ids[6] the second front "F2".
        std::vector<int> ids;
        // The names are short on purpose for the text checks: a word such as "Front" in the PDF
        // must then come from the view's title, since no drawing here is called that.
        const std::pair<const char*, render::View::ViewType> drawings[] = {
            {"F", render::View::VT_FRONT}, {"B", render::View::VT_BACK},   {"T", render::View::VT_TOP},
            {"U", render::View::VT_BOTTOM}, {"L", render::View::VT_LEFT},  {"R", render::View::VT_RIGHT},
            {"F2", render::View::VT_FRONT},
        };
        for (const auto& [name, type] : drawings)
            ids.push_back(addDrawing(projectDrawings(), name, type));
        return ids;
    }

    QStringList savedFooters;
    // A fresh folder for each test, removed with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(ShopDrawings, ListsOnlyContainersWithDrawingsTheProjectWithItsBlankAndANestedOneWithItsLocation)
{
    // The shop as opened has no drawings, neither in the project nor in its parts, so the list
    // starts empty.
    withDialog([&](ShopDrawingsDialog& dialog) { EXPECT_EQ(child<QComboBox>(dialog, "containerComboBox")->count(), 0); });

    addDrawing(projectDrawings(), "Plan", render::View::VT_TOP);
    // A cast across to the collection side of the entity: the door found by its id holds drawings
    // of its own, just as the project does.
    auto* door = dynamic_cast<CDimensionDrawingMixinCollection*>(model()->getEntityFromId(shop::kFront));
    ASSERT_NE(door, nullptr);
    addDrawing(*door, "Door front", render::View::VT_FRONT);
    addDrawing(*door, "Door back", render::View::VT_BACK);
    withDialog([&](ShopDrawingsDialog& dialog) {
        auto* containers = child<QComboBox>(dialog, "containerComboBox");
        QStringList entries;
        for (int i = 0; i < containers->count(); ++i)
            entries << containers->itemText(i);
        // The project comes first, its name followed by a blank and no location. The door's
        // location runs from the nearest container outwards: Base, then Shop.
        EXPECT_EQ(entries, (QStringList{"Shop ", "Front (Location: Base,Shop)"}));
        auto* table = child<DrawingsTableView>(dialog, "tableView");
        // Nobody has picked a container yet, so this count also shows that the first entry is
        // selected on opening.
        EXPECT_EQ(table->model()->rowCount(), 1) << "the project's drawing";
        containers->setCurrentIndex(1);
        EXPECT_EQ(table->model()->rowCount(), 2) << "the door's drawings";
        EXPECT_EQ(child<QComboBox>(dialog, "pageFormatComboBox")->currentText(), QStringLiteral("Letter"));
        EXPECT_TRUE(child<QRadioButton>(dialog, "automaticScaleRadioButton")->isChecked());
        EXPECT_FALSE(child<QWidget>(dialog, "manualScaleSpinBox")->isEnabled());
        // The click goes to the left end, where the button's circle is. A radio button reacts on
        // its circle and text, and the middle of a widget stretched by its layout may lie outside
        // both.
        QTest::mouseClick(child<QRadioButton>(dialog, "manualScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(child<QWidget>(dialog, "manualScaleSpinBox")->isEnabled());
    });
}

TEST_F(ShopDrawings, SevenDrawingsOnThreeByTwoLetterPortraitGiveTwoNumberedPagesOfTitledScaledPictures)
{
    addSevenDrawings();
    // The footer is set before the dialog opens. %PAGE% has to come out as the page's number,
    // which is checked below as "Page 1" and "Page 2".
    reporting::xml_configuration::get_instance()->footer_texts = QStringList{"Page %PAGE%", "", ""};
    const QString pdf = folder.filePath("drawings.pdf");
    withDialog([&](ShopDrawingsDialog& dialog) {
        // Three columns by two rows hold six drawings, so seven need two pages: six on the first
        // and one on the second.
        child<NumberSpinBox>(dialog, "gridColumnsSpinBox")->setValue(3);
        child<NumberSpinBox>(dialog, "gridRowsSpinBox")->setValue(2);
        checkAll(dialog);
        save(dialog, pdf);
    });
    // Stops the test here if no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(prompt->notes.empty());
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    EXPECT_EQ(prompt->notes.back().text, QStringLiteral("PDF file successfully saved"));
    EXPECT_TRUE(PdfTools::checks(pdf));
    EXPECT_EQ(PdfTools::info(pdf, "Pages").toInt(), 2);
    // PDF sizes are in points of 1/72 inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_TRUE(PdfTools::info(pdf, "Page size").startsWith("612 x 792")) << "Letter portrait";

    const QStringList pages = PdfTools::pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (const char* title : {"Front", "Back", "Top", "Bottom", "Left", "Right"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(title))) << title;
    // One label a picture, so the counts show how the seven drawings were spread: 6 and 1.
    EXPECT_EQ(pages[0].count(QStringLiteral("Scale in mm 1:")), 6);
    EXPECT_EQ(pages[1].count(QStringLiteral("Scale in mm 1:")), 1);
    // The drawing left for the second page is "F2", whose view type is front.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Front")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2")));

    // The expected width comes from a printer set up by the same function the report uses, so the
    // check holds for whatever resolution the screen has. The division drops the remainder: a page
    // 800 pixels wide gives 800 / 3 = 266, less 6 is 260.
    QPrinter letter(QPrinter::ScreenResolution);
    reporting::DrawingPages::setupPrinter(letter, QPagedPaintDevice::Letter, QPrinter::Portrait);
    const int pictureWidth = (letter.pageRect().width()) / 3 - 6;
    const QStringList images = PdfTools::images(pdf);
    ASSERT_EQ(images.size(), 7) << "one picture a drawing";
    // simplified() folds the padding between the columns into single blanks, so the fields can be
    // picked by index. Field 3 is used as the width in pixels, field 4 as the height and field 12
    // as the horizontal pixels per inch.
    const QStringList first = images[0].simplified().split(' ');
    EXPECT_EQ(first.at(3).toInt(), pictureWidth);
    for (const QString& image : images) {
        const QStringList columns = image.simplified().split(' ');
        EXPECT_EQ(columns.at(3), first.at(3));
        EXPECT_EQ(columns.at(4), first.at(4)) << "every cell picture has one size";
    }

    // The project is 3000 mm each way: the named scale fits it into the picture's width on
    // paper, rounded up, not more than twice.
    const double paperWidth = first.at(3).toDouble() / first.at(12).toDouble() * 25.4;
    // Reads the number of the first label on the page. If the picture were 60 mm wide on paper,
    // 3000 / 60 = 50 would be the least scale that fits, and a label from 1:50 to 1:100 would
    // pass.
    const QRegularExpressionMatch label = QRegularExpression(QStringLiteral("Scale in mm 1:(\\d+)")).match(pages[0]);
    ASSERT_TRUE(label.hasMatch());
    const double scale = label.captured(1).toDouble();
    EXPECT_GE(scale, 3000 / paperWidth);
    EXPECT_LE(scale, 2 * 3000 / paperWidth);
}

TEST_F(ShopDrawings, AManualScaleIsNamedAsEntered)
{
    addDrawing(projectDrawings(), "Front", render::View::VT_FRONT);
    const QString pdf = folder.filePath("manual.pdf");
    withDialog([&](ShopDrawingsDialog& dialog) {
        // No value is typed after this, so the scale named in the PDF has to be the 1 the field
        // starts with.
        QTest::mouseClick(child<QRadioButton>(dialog, "manualScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        checkAll(dialog);
        save(dialog, pdf);
    });
    const QStringList pages = PdfTools::pages(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The word boundary matters: without it 1:10 or 1:125 would match as well.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("Scale in mm 1:1\\b"))))
        << pages[0].toStdString();
}

TEST_F(ShopDrawings, APerspectiveDrawingHasNoTitleAndNamesNoScale)
{
    addDrawing(projectDrawings(), "Round", render::View::VT_PERSPECTIVE);
    const QString pdf = folder.filePath("perspective.pdf");
    withDialog([&](ShopDrawingsDialog& dialog) {
        checkAll(dialog);
        save(dialog, pdf);
    });
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    EXPECT_TRUE(PdfTools::checks(pdf));
    // The page must hold no text at all, footers included. value(0) also gives an empty string if
    // there are no pages, so the picture count on the next line is what shows that something was
    // printed.
    EXPECT_EQ(PdfTools::pages(pdf).value(0).simplified(), QString()) << "no title, no scale";
    EXPECT_EQ(PdfTools::images(pdf).size(), 1) << "the picture is drawn, fitted";
}

// The words pdftotext -bbox finds on the first page, each with the middle of its box.
struct PlacedWord
{
    // The text between the tags as pdftotext wrote it, with HTML entities left undecoded.
    QString text;
    // In points of the page, the unit of the -bbox output.
    QPointF middle;
};

// Runs pdftotext on page 1 alone (-f 1 -l 1) with "-" as the output, so the HTML comes back as a
// string and no file is left. Words are returned in the order the tool lists them.
std::vector<PlacedWord> wordsOn(const QString& pdf)
{
    const QString html = PdfTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"),
                                                                    QStringLiteral("1"), QStringLiteral("-l"),
                                                                    QStringLiteral("1"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PlacedWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        // The middle is the mean of the two edges: a box from 100 to 120 across is centred at 110.
        words.push_back({m.captured(5), QPointF((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                                                (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2)});
    }
    return words;
}

// With the program's view tools, whose views draw a drawing's lines and labels.
class ShopDrawingLabels : public ShopDrawings
{
protected:
    // The tools are installed before the base SetUp opens the project, so that views made there
    // already find them.
    void SetUp() override
    {
        render::ViewServices::install(nullptr, &tools);
        ShopDrawings::SetUp();
    }
    // The reverse of SetUp: the workspace with its views goes first, and the tools they draw with
    // are withdrawn after it.
    void TearDown() override
    {
        ShopDrawings::TearDown();
        render::ViewServices::install(nullptr, nullptr);
    }

    // A member, not a local, because the installed pointer is used until TearDown has cleared it.
    render::ViewTools tools;
};

TEST_F(ShopDrawingLabels, TheFourLabelsOfADrawingArePrintedAsText)
{
    const int id = addDrawing(projectDrawings(), "Front", render::View::VT_FRONT);
    // The static cast relies on addDrawing, which made this very object as a CDimensionDrawing.
    auto* drawing = static_cast<CDimensionDrawing*>(projectDrawings().getDimensionDrawingByID(id));
    // Across the side's face and its thickness, each twice: two heights of 500, two thicknesses of 18.
    const std::pair<int, int> ends[] = {{0, 1}, {3, 2}, {0, 4}, {1, 5}};
    // Grows by 60 before each use, so the four lines stand 60, 120, 180 and 240 off.
    double offset = 0;
    for (const auto& [from, to] : ends) {
        auto* line = new CDimensionLine;
        // Both ends lie on the same board, so each label measures the side itself and no distance
        // between parts.
        line->setStartPoint(shop::kSide, from);
        line->setEndPoint(shop::kSide, to);
        // Apart, so that no two labels lie on each other.
        line->setCarryOver(offset += 60);
        drawing->insertDimensionLine(line, -1);
    }
    const QString pdf = folder.filePath("labels.pdf");
    withDialog([&](ShopDrawingsDialog& dialog) {
        // One cell a page gives the single drawing the largest picture.
        child<NumberSpinBox>(dialog, "gridColumnsSpinBox")->setValue(1);
        child<NumberSpinBox>(dialog, "gridRowsSpinBox")->setValue(1);
        checkAll(dialog);
        save(dialog, pdf);
    });
    ASSERT_TRUE(PdfTools::checks(pdf));
    QStringList numbers, words;
    for (const PlacedWord& word : wordsOn(pdf)) {
        words << word.text;
        // A word counts as a number if it parses whole. The title "Front" and a scale such as
        // "1:20" do not parse, so neither can slip into the list.
        bool number = false;
        word.text.toDouble(&number);
        if (number)
            numbers << word.text;
    }
    // The order on the page depends on where the labels fall, so the list is sorted. It is sorted
    // as text, where "18" also comes before "500".
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{"18", "18", "500", "500"})) << "each label once, no other number: " << words.join(' ').toStdString();
}

TEST_F(ShopDrawings, PrintingLeavesTheDrawingsTheCurrentOneAndTheRedoAsTheyWere)
{
    const std::vector<int> ids = addSevenDrawings();
    // One undone step: a drawing deleted through the table and brought back.
    {
        // Deleting through the table, not the collection, puts the delete into the history, where
        // it can be undone and redone.
        DrawingsTableView table;
        table.reload(&projectDrawings());
        // The answer to the question the delete asks, queued before the delete starts.
        prompt->answers.push_back(0);
        table.deleteItem(6);
    }
    // An undone step makes the history sensitive: a new command run while printing would drop the
    // redo, and the check after the dialog would see it.
    named("kUndoAction")->trigger();
    ASSERT_TRUE(controller->isRedoAvailable());
    // Neither the first nor the last drawing, so that a current one reset to either end would be
    // noticed.
    projectDrawings().dimensionDrawings().setCurrentId(ids[2]);
    auto* base = GraphicsHolder::m_instance.getItem<render::Assembly>(shop::kBase);
    ASSERT_NE(base, nullptr);
    // Something has to be selected for the later check to mean anything, hence the assertion right
    // after it.
    render::SelectionManager::instance()->select({-1, base, render::SelectionManager::ST_ASSEMBLY}, true);
    ASSERT_TRUE(render::SelectionManager::instance()->isSelected(base));
    // Fetched before printing so that the same view's type and mode can be looked at afterwards.
    render::OgreView* image = central->mainViewForm()->layout()->getView(render::View::VT_IMAGE, false, false);
    ASSERT_NE(image, nullptr);

    withDialog([&](ShopDrawingsDialog& dialog) {
        checkAll(dialog);
        save(dialog, folder.filePath("history.pdf"));
    });
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    // Collected in the collection's own order, so the comparison catches a leftover copy, a lost
    // drawing and a changed order.
    std::vector<int> after;
    for (const auto& entry : projectDrawings().dimensionDrawings().liveElements())
        after.push_back(entry.first);
    EXPECT_EQ(after, ids) << "no copy is left";
    EXPECT_EQ(projectDrawings().dimensionDrawings().getCurrentId(), ids[2]);
    EXPECT_TRUE(controller->isRedoAvailable()) << "printing stays out of the history";
    EXPECT_TRUE(render::SelectionManager::instance()->isSelected(base)) << "the selection is kept";
    EXPECT_EQ(image->viewType(), render::View::VT_IMAGE);
    EXPECT_FALSE(image->isDimensioningMode());
    // That a redo is available does not tell which one it is. Running it and finding ids[6] gone
    // shows it is still the delete made at the start.
    named("kRedoAction")->trigger();
    EXPECT_EQ(projectDrawings().getDimensionDrawingByID(ids[6]), nullptr) << "the redo is the delete";
}

TEST_F(ShopDrawings, NothingCheckedAsksABlankNameWritesNothingAndAMissingFolderFails)
{
    addDrawing(projectDrawings(), "Front", render::View::VT_FRONT);
    const QString missing = folder.filePath("missing/drawings.pdf");
    withDialog([&](ShopDrawingsDialog& dialog) {
        click(dialog, "nextButton");
        click(dialog, "saveButton");
        click(dialog, "previewAndPrintButton");
        // Two notes from three clicks: Next goes on without a word, and Save and Preview each ask
        // for a selection. An ASSERT inside the lambda ends the steps, not the test, so the checks
        // after withDialog still run.
        ASSERT_EQ(prompt->notes.size(), 2u);
        for (const auto& note : prompt->notes) {
            EXPECT_EQ(note.title, QStringLiteral("Select items"));
            EXPECT_EQ(note.text, QStringLiteral("Please select at least one item before generating the report."));
        }
        checkAll(dialog);
        // The name is just blanks, so Save must treat it like no name: no box and no file.
        prompt->saveFiles.push_back(QStringLiteral("   "));
        click(dialog, "saveButton");
        EXPECT_EQ(prompt->notes.size(), 2u) << "a blank name does nothing";
        // The folder "missing" does not exist, so the file cannot be created there.
        save(dialog, missing);
    });
    ASSERT_EQ(prompt->notes.size(), 3u);
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save failed"));
    EXPECT_EQ(prompt->notes.back().text,
              QStringLiteral("Failed to save the report as a PDF file.\nPlease make sure that the destination file is closed.\n"
                             "No such file or directory"))
        << "no earlier file to speak of";
    EXPECT_FALSE(QFileInfo::exists(missing));
    // Looks at the files directly in the folder, where a temporary file written beside the missing
    // folder would show.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no partial file";
}

TEST_F(ShopDrawings, ThePreviewPaintsTheSamePages)
{
    addSevenDrawings();
    // Filled in by the preview function, which runs during the click on Preview, before withDialog
    // returns.
    int previewPages = 0;
    withDialog(
        [&](ShopDrawingsDialog& dialog) {
            child<NumberSpinBox>(dialog, "gridColumnsSpinBox")->setValue(3);
            child<NumberSpinBox>(dialog, "gridRowsSpinBox")->setValue(2);
            checkAll(dialog);
            click(dialog, "nextButton");
            click(dialog, "previewAndPrintButton");
        },
        [&](QPrintPreviewDialog& preview) {
            auto* pages = preview.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pages, nullptr);
            // Has the pages painted now. The preview dialog is not shown here, and its page count
            // is read right after this call.
            pages->updatePreview();
            previewPages = pages->pageCount();
        });
    EXPECT_EQ(previewPages, 2);
}

// On a nearly full disk, over an earlier file: the success box and a PDF qpdf takes with one
// picture a drawing, or the failure box with the reason and the earlier file as it was.
TEST_F(ShopDrawings, OnANearlyFullDiskTheDrawingsAreWholeOrTheEarlierFileIsKept)
{
    SmallDisk disk;
    // Comes before any other work, since without such a disk there is nothing to test.
    SKIP_WITHOUT_SMALL_DISK(disk);
    addSevenDrawings();
    const QString pdf = disk.path("drawings.pdf");
    // From no room at all to ample room: with 0 bytes or 32 KiB the save has to fail, with 3 MiB
    // it has to succeed.
    for (const qint64 room : {qint64(0), qint64(32 * 1024), qint64(3 * 1024 * 1024)}) {
        {
            // The inner scope closes the earlier file, so its bytes are on the disk before the
            // free room is measured out.
            QFile earlier(pdf);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier drawings");
        }
        ASSERT_TRUE(disk.leaveFree(room));
        withDialog([&](ShopDrawingsDialog& dialog) {
            checkAll(dialog);
            save(dialog, pdf);
        });
        ASSERT_FALSE(prompt->notes.empty());
        // Notes pile up over the three rounds; the last one belongs to this round.
        const auto& box = prompt->notes.back();
        if (box.title == QStringLiteral("Save succeeded")) {
            EXPECT_TRUE(PdfTools::checks(pdf)) << room;
            EXPECT_EQ(PdfTools::images(pdf).size(), 7) << room;
        } else {
            EXPECT_EQ(box.title, QStringLiteral("Save failed")) << room;
            EXPECT_TRUE(box.text.endsWith(QStringLiteral("The earlier file was left as it was."))) << room;
            QFile kept(pdf);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("earlier drawings")) << room;
        }
        // Ties the outcome to the room, so that a save failing in all three rounds would not pass:
        // 3 MiB is above the 1 MiB limit, the other two are below it.
        EXPECT_EQ(box.title == QStringLiteral("Save succeeded"), room > 1024 * 1024) << box.text.toStdString();
        EXPECT_EQ(disk.files(), QStringList{"drawings.pdf"}) << "no partial file is left";
        // Clears the file, so that the next round can write its own earlier file and have its room
        // set anew.
        QFile::remove(pdf);
    }
}

// Only a field in use holds Next back: a manual scale refused, then Automatic Scale, lets Next go
// and the reason goes with it; Manual Scale again shows the refusal again.
TEST_F(ShopDrawings, AFieldOutOfUseHoldsNothingBack)
{
    addDrawing(projectDrawings(), "Front", render::View::VT_FRONT);
    withDialog([&](ShopDrawingsDialog& dialog) {
        // Focus changes reach the widgets of the active window, and the field judges its text when
        // the focus leaves it.
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(child<QRadioButton>(dialog, "manualScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        auto* scale = child<NumberSpinBox>(dialog, "manualScaleSpinBox");
        auto* next = child<QPushButton>(dialog, "nextButton");
        scale->setFocus();
        typeInto(*scale, QStringLiteral("abc"));
        // Tab leaves the field, which is the moment the text is refused.
        QTest::keyClick(scale, Qt::Key_Tab);
        EXPECT_EQ(shownReason(*scale), QStringLiteral("\"abc\" is not a number."));
        EXPECT_FALSE(next->isEnabled());

        QTest::mouseClick(child<QRadioButton>(dialog, "automaticScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(scale->isEnabled());
        EXPECT_TRUE(next->isEnabled()) << "the scale is not in use";
        auto* line = dialog.findChild<QLabel*>(QStringLiteral("refusalReasonLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_FALSE(line->isVisible()) << line->text().toStdString();

        // Nothing is typed again here: the refused "abc" has stayed in the field while it was
        // disabled, and it counts again as soon as the field is in use.
        QTest::mouseClick(child<QRadioButton>(dialog, "manualScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(next->isEnabled()) << "in use again, with its refused text";
        EXPECT_TRUE(line->isVisible());
    });
}

// The manual scale and the page's columns over the one table of typed texts: a plain number
// taken whole, or refused at the field with Next or Save disabled, no file written and no row
// changed.
struct ShopDrawingsField
{
    // Object name of the spin box the text is typed into.
    const char* name;
    // Object name of the button that has to be disabled while the field holds a refused text.
    const char* apply;
};

using ShopDrawingsFieldRow = std::tuple<ShopDrawingsField, FieldEntry>;

// Joins the fixture with a parameter, so that each pair of a field and a typed text runs as a test
// with its own project and dialog.
class ShopDrawingsEntry : public ShopDrawings, public ::testing::WithParamInterface<ShopDrawingsFieldRow>
{
};

TEST_P(ShopDrawingsEntry, IsTakenWholeOrRefusedWithTheNextStepDisabled)
{
    const auto& [field, entry] = GetParam();
    addDrawing(projectDrawings(), "Front", render::View::VT_FRONT);
    const QString pdf = folder.filePath("refused.pdf");
    // Taken after the drawing was added, so the comparison at the end sees just what the dialog
    // did.
    const QString before = databaseDump();
    // Carries the outcome out of the dialog steps, because a return in the lambda ends the steps
    // and not the test.
    bool refused = false;
    withDialog([&](ShopDrawingsDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        // Without a manual scale its field would be disabled and could not be typed into.
        QTest::mouseClick(child<QRadioButton>(dialog, "manualScaleRadioButton"), Qt::LeftButton, {}, QPoint(5, 5));
        checkAll(dialog);
        // Both fields are on the settings page, where the user types them; Save, on the next
        // page, is held back as Next is.
        auto* box = child<NumberSpinBox>(dialog, field.name);
        auto* apply = child<QPushButton>(dialog, field.apply);
        ASSERT_TRUE(apply->isEnabled());
        // A true result means the text was taken, which leaves nothing more to check. After a
        // refusal the steps go on to try the button all the same.
        if (expectFieldEntry(entry, *box, *apply, 1, Qt::Key_Tab))
            return;
        refused = true;
        // The name is queued although it should go unused: if a click got through, the file would
        // appear under this path and fail the check below.
        prompt->saveFiles.push_back(pdf);
        click(dialog, field.apply);
        // The string is built because comparing two char pointers would compare addresses. After
        // Next, Save is tried too, since that is the button that writes.
        if (std::string(field.apply) == "nextButton")
            click(dialog, "saveButton");
    });
    if (!refused)
        return;
    EXPECT_FALSE(QFile::exists(pdf)) << "nothing written";
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShopDrawingsEntry,
    ::testing::Combine(::testing::Values(ShopDrawingsField{"manualScaleSpinBox", "nextButton"},
                                         ShopDrawingsField{"gridColumnsSpinBox", "saveButton"}),
                       ::testing::ValuesIn(fieldEntries(false))),
    [](const ::testing::TestParamInfo<ShopDrawingsFieldRow>& info) {
        // Test names must be unique and may hold letters, digits and underscores, so the field's
        // and the entry's names are joined with an underscore.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
