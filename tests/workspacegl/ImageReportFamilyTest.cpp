// The image report dialogs over a real project in the workspace window: their page choices
// kept in the report settings file, the cells per page, the views' order, the drawings of a
// container and the print of one 3D view.

#include "EngineWorkspaceFixture.h"
#include "PdfTools.h"
#include "ShopProject.h"

#include "Drawings/PageFormats.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CProject.h"
#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/images-report/images_report_dialog_drawings.h"
#include "ui/drawing-reports/images-report/images_report_dialog_print_view.h"
#include "ui/drawing-reports/images-report/images_report_dialog_views.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableModel.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include "View.h"
#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The list runs 8, then 1, then 11 entries, so index 9 is the first of the last eleven. A menu
// text added anywhere before it shifts that index and breaks both the size and the lookup.
TEST(ScaleMenu, EntriesParseToTheirSize)
{
    const QStringList entries = reporting::images_report_dialog_drawings::scaleEntries();
    ASSERT_EQ(entries.size(), 8 + 1 + 11);
    EXPECT_EQ(entries.front(), QStringLiteral("Common 1:1     (Full Size)"));
    EXPECT_EQ(entries.at(9), QStringLiteral("Architect 12 inches\"     (Full Size)"));
    struct Row
    {
        // The expected value is how many times smaller the drawing gets, whichever way the text
        // says it. Full is 1, Half is 2, Quarter is 4, and "(1/100 Size)" is 100. The inch entries
        // agree with this: 3 inches to the foot is 12 / 3 = 4.
        QString text;
        double value;
    };
    const Row rows[] = {
        {entries.front(), 1},
        {QStringLiteral("Common 1:2     (Half Size)"), 2},
        {QStringLiteral("Architect 3 inches\"     (Quarter Size)"), 4},
        {QStringLiteral("Architect 1-1/2 inches\"     (1/8 Size)"), 8},
        {QStringLiteral("Common 1:100     (1/100 Size)"), 100},
        {entries.back(), 128},
        {QStringLiteral("no number"), 0},
        {QStringLiteral("Odd (1/x Size)"), 0},
    };
    // A text that holds no number, or a fraction whose lower part is no number, comes back as 0.
    // Callers can tell it from a real scale, since the sizes checked here start at 1.
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(reporting::parseScale(row.text), row.value) << row.text.toStdString();
}

TEST(PageFormatTexts, NameTheirPageSizeExactly)
{
    using reporting::utilities::determine_page_size;
    // Each name has to match exactly. The A4 result is also what an unmatched name gets, so the A4
    // line alone can't tell a match from the fallback; the last two lines pin that fallback.
    EXPECT_EQ(determine_page_size("A0"), QPagedPaintDevice::A0);
    EXPECT_EQ(determine_page_size("A3"), QPagedPaintDevice::A3);
    EXPECT_EQ(determine_page_size("A4"), QPagedPaintDevice::A4);
    EXPECT_EQ(determine_page_size("Letter"), QPagedPaintDevice::Letter);
    EXPECT_EQ(determine_page_size("letter"), QPagedPaintDevice::A4) << "case counts";
    EXPECT_EQ(determine_page_size("Legal"), QPagedPaintDevice::A4);
}

TEST(PrintOneViewPicture, IsFittedIntoTheCellWithItsAspectAndNeverEnlarged)
{
    // The cell spans x 10 to 616 and y 20 to 820. The third argument, 14, is height kept free
    // above the picture, as the expected top of 20 + 14 + 6 = 40 shows.
    const QRectF cell(10, 20, 606, 800);
    const QRect wide = reporting::images_report_dialog_print_view::pictureRect(QSize(1200, 300), cell, 14);
    // The width of 606 less 6 leaves 600, which halves the 1200 x 300 picture to 600 x 150. The 6
    // is split over both sides, so the left edge is 10 + 3 = 13.
    EXPECT_EQ(wide.width(), 600) << "the cell's width less 6";
    EXPECT_EQ(wide.height(), 150);
    EXPECT_EQ(wide.left(), 13);
    EXPECT_EQ(wide.top(), 20 + 14 + 6);
    const QRect tall = reporting::images_report_dialog_print_view::pictureRect(QSize(300, 3000), cell, 14);
    EXPECT_LE(tall.bottom(), 820) << "a tall one stays inside";
    // The sides are 1 to 10, so rounding the width by one pixel moves the product by 10. That is
    // why the tolerance is 10 and not 1.
    EXPECT_NEAR(tall.width() * 10.0, tall.height(), 10.0);
    const QRect narrow = reporting::images_report_dialog_print_view::pictureRect(QSize(100, 50), cell, 14);
    EXPECT_EQ(narrow.size(), QSize(100, 50)) << "not enlarged";
    // The cell's centre is 10 + 303 = 313. QRect takes its right edge as left + width - 1, so an
    // even width of 100 starting at 263 ends at 362 and has its integer centre at 312, one less
    // than the cell's.
    EXPECT_EQ(narrow.center().x(), static_cast<int>(cell.center().x()) - 1) << "centred";
}

// Runs each dialog over the stored shop project with the real settings store. Since that store is
// one shared instance, a test changes it before building a dialog, and TearDown puts back the
// footer texts.
class ImageReportFamily : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        std::unique_ptr<CProject> shop(shop::build());
        // Units are set before the project is opened. The drawings test below counts the text
        // "Scale in mm 1:" on its pages, so it relies on metric.
        shop->setUnits(eUnits::eMetric);
        openStored(*shop);
        // Start-up makes the data folder the settings file is kept in.
        QDir().mkpath(QFileInfo(Config::instance()->m_reportSettingsFilePath).absolutePath());
        // Loading comes before the footers are saved, so the saved copy holds what the file gave
        // and not what an earlier test left in memory.
        store().load(Config::instance()->m_reportSettingsFilePath);
        savedFooters = store().footer_texts;
    }
    void TearDown() override
    {
        store().footer_texts = savedFooters;
        // An installed handler captures the test's locals by reference, and those are gone once
        // the test body returns. It is therefore replaced before the base class tears the window
        // down.
        ModalDialogs::install(nullptr);
        EngineWorkspaceFixture::TearDown();
    }

    static reporting::xml_configuration& store() { return *reporting::xml_configuration::get_instance(); }

    template <typename T>
    static T* child(QWidget& dialog, const char* name)
    {
        auto* found = dialog.findChild<T*>(QString::fromLatin1(name));
        // The check is EXPECT because ASSERT macros need a function that returns void. A missing
        // widget is reported by name and the null pointer still goes back to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QStringList savedFooters;
    // Removed with the fixture, and gtest builds a new fixture for each test, so the PDFs of one
    // test are never seen by another.
    QTemporaryDir folder;
};

TEST_F(ImageReportFamily, StoredPageChoicesReopenAndUnknownOnesFallBack)
{
    struct Row
    {
        int pageSize;
        int orientation;
        const char* format;
        const char* alignment;
    };
    // Stored sizes 0, 5 and 8 reopen as A4, A0 and A3, while 1, 3 and 4 have no entry of their own
    // and show Letter. Orientation 1 is Landscape; 0 and the unknown 2 both show Portrait. Note
    // that the fallback here is Letter, whereas determine_page_size falls back to A4.
    const Row rows[] = {
        {0, 1, "A4", "Landscape"}, {5, 0, "A0", "Portrait"},     {1, 1, "Letter", "Landscape"},
        {3, 2, "Letter", "Portrait"}, {4, 1, "Letter", "Landscape"}, {8, 1, "A3", "Landscape"},
    };
    for (const Row& row : rows) {
        store().images_settings->preview_options->page_size = row.pageSize;
        store().images_settings->preview_options->orientation = row.orientation;
        store().images_settings->views->number_of_columns = 3;
        // Built anew for each row and only after the store is set, because the stored choices are
        // expected in the widgets as soon as the dialog is constructed.
        reporting::images_report_dialog_views dialog;
        EXPECT_EQ(child<QComboBox>(dialog, "pageFormatComboBox")->currentText(), QString::fromLatin1(row.format))
            << "stored size " << row.pageSize;
        EXPECT_EQ(child<QComboBox>(dialog, "pageAlignmentComboBox")->currentText(), QString::fromLatin1(row.alignment))
            << "stored orientation " << row.orientation;
        EXPECT_EQ(child<NumberSpinBox>(dialog, "columnsSpinBox")->count(), 3);
    }
}

TEST_F(ImageReportFamily, CloseStoresThePageChoicesAndTheViewsInTheSettingsFile)
{
    {
        reporting::images_report_dialog_views dialog;
        child<QComboBox>(dialog, "pageFormatComboBox")->setCurrentText("A4");
        child<QComboBox>(dialog, "pageAlignmentComboBox")->setCurrentText("Portrait");
        child<NumberSpinBox>(dialog, "columnsSpinBox")->setValue(3);
        child<NumberSpinBox>(dialog, "rowsSpinBox")->setValue(2);
        for (const char* name : {"frontCheckBox", "leftCheckBox"})
            child<QCheckBox>(dialog, name)->setChecked(true);
        // The click on Close is what has to write the file. The dialog then goes out of scope, so
        // the checks below rest on the file alone.
        QTest::mouseClick(child<QPushButton>(dialog, "closeButton"), Qt::LeftButton);
    }
    QFile file(Config::instance()->m_reportSettingsFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    // A missing element gives a null QDomElement, whose children are null and whose attributes are
    // empty. A wrong structure therefore fails at the comparisons below and doesn't crash.
    const QDomElement images = document.documentElement().firstChildElement("images");
    const QDomElement views = images.firstChildElement("views");
    EXPECT_EQ(views.attribute("number_of_columns"), "3");
    EXPECT_EQ(views.attribute("number_of_rows"), "2");
    QStringList flagged;
    for (QDomElement view = views.firstChildElement("view"); !view.isNull(); view = view.nextSiblingElement("view"))
        flagged << view.attribute("value");
    // Sorted because the order of the view elements in the file is not part of what is checked.
    // The list must match as a whole, so an unticked side that was written out would fail too.
    flagged.sort();
    EXPECT_EQ(flagged, (QStringList{"front", "left"}));
    const QDomElement page = images.firstChildElement("preview_options").firstChildElement("page_parameters");
    EXPECT_EQ(page.attribute("size"), "A4");
    EXPECT_EQ(page.attribute("orientation"), "Portrait");
}

TEST_F(ImageReportFamily, TheViewsVariantOffersContainersButNoBoardsNorTheProjectAndOrdersItsViews)
{
    reporting::images_report_dialog_views dialog;
    auto* objects = child<QComboBox>(dialog, "objectsComboBox");
    QStringList entries;
    for (int i = 0; i < objects->count(); ++i)
        entries << objects->itemText(i);
    // Comparing the whole list is what proves that boards and the project are left out. A nested
    // container names its parents from the inside out: Front lies in Base, which lies in Shop.
    EXPECT_EQ(entries, (QStringList{"Base (Location: Shop)", "Front (Location: Base,Shop)", "Wall (Location: Shop)"}));
    for (const char* name : {"topCheckBox", "leftCheckBox", "rightCheckBox", "bottomCheckBox", "frontCheckBox", "backCheckBox"})
        child<QCheckBox>(dialog, name)->setChecked(true);
    int count = 0;
    // The sides were ticked as top, left, right, bottom, front, back, yet they come back in
    // alphabetical order. The order belongs to the dialog and not to the clicks.
    EXPECT_EQ(dialog.get_target_list(&count, nullptr, nullptr),
              (std::vector<int>{render::View::VT_BACK, render::View::VT_BOTTOM, render::View::VT_FRONT,
                                render::View::VT_LEFT, render::View::VT_RIGHT, render::View::VT_TOP}));
    EXPECT_EQ(count, 6);
}

TEST_F(ImageReportFamily, SevenDrawingsOnTwoByTwoGiveFourCellsThenThreeOnANumberedSecondPage)
{
    // The project is itself the collection of its drawings, so what is inserted here is what the
    // dialog lists for it.
    CDimensionDrawingMixinCollection& drawings = *model()->getCurrentProject();
    for (int i = 0; i < 7; ++i) {
        auto* drawing = new CDimensionDrawing;
        drawing->setName("D" + std::to_string(i));
        // Odd numbers are top views and even ones front views: four front and three top in all,
        // two of each among the first four.
        drawing->setViewType(i % 2 ? render::View::VT_TOP : render::View::VT_FRONT);
        drawing->setViewNumber(1);
        drawings.insertDimensionDrawing(drawing, -1);
    }
    // The page number replaces %PAGE% when the page is made, so the second page must read "Page
    // 2". The text is set before the dialog is built.
    store().footer_texts = QStringList{"Page %PAGE%", "", ""};
    const QString pdf = folder.filePath("family.pdf");
    {
        reporting::images_report_dialog_drawings dialog;
        // Unlike the views dialog, this one offers the project itself, and first. Its entry has no
        // location but keeps the trailing space.
        EXPECT_EQ(child<QComboBox>(dialog, "objectsComboBox")->itemText(0), QStringLiteral("Shop "));
        DrawingsTableModel* rows = dialog.drawingList()->drawingsModel();
        ASSERT_EQ(rows->rowCount(), 7);
        for (int row = 0; row < 7; ++row)
            rows->setItemChecked(row, true);
        child<NumberSpinBox>(dialog, "columnsSpinBox")->setValue(2);
        child<NumberSpinBox>(dialog, "rowsSpinBox")->setValue(2);
        // The file name is queued before the click, because the save runs inside the click and
        // asks for it there.
        prompt->saveFiles.push_back(pdf);
        QTest::mouseClick(child<QPushButton>(dialog, "saveButton"), Qt::LeftButton);
    }
    ASSERT_FALSE(prompt->notes.empty());
    EXPECT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    EXPECT_TRUE(PdfTools::checks(pdf));
    const QStringList pages = PdfTools::pages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].count(QStringLiteral("Scale in mm 1:")), 4);
    EXPECT_EQ(pages[1].count(QStringLiteral("Scale in mm 1:")), 3);
    // Each cell names its view once, so the two words together must come to the four cells of the
    // page.
    EXPECT_EQ(pages[0].count(QStringLiteral("front")) + pages[0].count(QStringLiteral("top")), 4);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2")));
    EXPECT_EQ(PdfTools::images(pdf).size(), 7);
}

TEST_F(ImageReportFamily, PrintingOneViewPrintsOneCellOfItsPicture)
{
    render::OgreView* view = central->mainViewForm()->layout()->getTopLeftView();
    ASSERT_NE(view, nullptr);
    const QString pdf = folder.filePath("view.pdf");
    bool asked = false;
    // Only the print dialog is accepted; another dialog is turned away so it can't hold up the
    // run. Its own printer is pointed at a PDF file, so the test needs no real printer.
    ModalDialogs::install([&](QDialog& dialog) {
        auto* print = qobject_cast<QPrintDialog*>(&dialog);
        if (!print)
            return int(QDialog::Rejected);
        asked = true;
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    // The slot is called by name and, on the same thread, runs to its end before the call returns,
    // so the checks can follow at once. Were the slot renamed, the call would only fail quietly,
    // and the check on asked would catch it.
    QMetaObject::invokeMethod(view, "onPrintView");
    EXPECT_TRUE(asked) << "the view's print asks for the printer";
    EXPECT_TRUE(prompt->notes.empty()) << "no failure";
    EXPECT_TRUE(PdfTools::checks(pdf));
    EXPECT_EQ(PdfTools::info(pdf, "Pages").toInt(), 1);
    EXPECT_EQ(PdfTools::pages(pdf).value(0).simplified(), QStringLiteral("3D View"));
    const QStringList images = PdfTools::images(pdf);
    ASSERT_EQ(images.size(), 1);
    // The tool pads its columns with spaces, so they are reduced to single ones first to keep the
    // positions steady. Columns 3 and 4 are read as the picture's width and height.
    const QStringList columns = images[0].simplified().split(' ');
    const double aspect = columns.at(3).toDouble() / columns.at(4).toDouble();
    EXPECT_NEAR(aspect, double(view->getRenderWindow()->getWidth()) / view->getRenderWindow()->getHeight(), 0.02)
        << "the view's picture, its aspect kept";
}

} // namespace
