/*
 * Drives CustomizeTemplateDialog through key presses and clicks, and checks the shared
 * xml_configuration store and the settings file it writes. The dialog reads the store when opened,
 * so tests put their texts there before calling open(). Edits go to the store at once; Escape puts
 * the old texts back, while Apply writes the file. The fixture points the file path at a test
 * folder and restores it afterwards.
 */
#include "PreviewFixture.h"

#include "Reporting/ui/CustomizeTemplateDialog.h"
#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"

#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

namespace preview_test {
namespace {

// The order matters: the whole list is compared with each combo box, and the Apply test picks
// "Date: %DATE%" by its index 6.
const QStringList kPresets{"",
                           "Project: %PROJECT%",
                           "Assembly: %ASSEMBLY%",
                           "Customer: %CUSTOMER%",
                           "Company: %COMPANY%",
                           "Name: %NAME%",
                           "Date: %DATE%",
                           "Page: %PAGE%",
                           "Views: %VIEWS%"};

class TemplateDialog : public PreviewFixture
{
protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        store = reporting::xml_configuration::get_instance();
        // Config is shared by the whole process, so the path is kept here and put back in
        // TearDown.
        m_previousPath = Config::instance()->m_reportSettingsFilePath;
        Config::instance()->m_reportSettingsFilePath = path("reporting_settings.xml");
        store->header_texts = QStringList{"My shop", "Project: %PROJECT%", ""};
        // One text instead of three on purpose: the dialog has to show the missing two as empty
        // and must not fill up the list until something is edited.
        store->footer_texts = QStringList{"Page: %PAGE%"};
    }

    void TearDown() override
    {
        // The dialog goes first, while the redirected path and the base fixture it was opened
        // under are still in place.
        dialog.reset();
        Config::instance()->m_reportSettingsFilePath = m_previousPath;
        PreviewFixture::TearDown();
    }

    CustomizeTemplateDialog& open()
    {
        dialog = std::make_unique<CustomizeTemplateDialog>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    QComboBox* combo(const char* name) const { return dialog->findChild<QComboBox*>(name); }

    // Replaces the combo box's text by typing.
    void type(const char* name, const QString& text) const
    {
        // Real key events make the line edit report changes as it would for a user. The store
        // passes through the empty text and each prefix on the way, so only the final state is
        // worth checking.
        QLineEdit* edit = combo(name)->lineEdit();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Points to the shared instance; the fixture does not own it.
    reporting::xml_configuration* store = nullptr;
    std::unique_ptr<CustomizeTemplateDialog> dialog;

private:
    QString m_previousPath;
};

TEST_F(TemplateDialog, SixCombosOfferTheNinePresetsAndShowTheStoredTexts)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Customize Template");
    const std::pair<const char*, QString> expected[] = {
        {"leftHeaderComboBox", "My shop"}, {"centerHeaderComboBox", "Project: %PROJECT%"},
        {"rightHeaderComboBox", ""},       {"leftFooterComboBox", "Page: %PAGE%"},
        {"centerFooterComboBox", ""},      {"rightFooterComboBox", ""}};
    for (const auto& [name, text] : expected) {
        QComboBox* box = combo(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        EXPECT_EQ(items, kPresets) << name;
        EXPECT_EQ(box->currentText(), text) << name;
    }
    EXPECT_EQ(store->footer_texts, QStringList{"Page: %PAGE%"}) << "opening is not an edit";
}

TEST_F(TemplateDialog, TypedTextReachesTheStoreAsThreeTextsABand)
{
    open();
    type("rightHeaderComboBox", "Shop %page%");
    EXPECT_EQ(store->header_texts, (QStringList{"My shop", "Project: %PROJECT%", "Shop %page%"}));
    // Only a header box was edited, but the footer list has grown from one text to three: an edit
    // rewrites both bands. The lower-case marker above is kept as typed.
    EXPECT_EQ(store->footer_texts, (QStringList{"Page: %PAGE%", "", ""}));
}

TEST_F(TemplateDialog, OnlyUpperCaseImageMarkersGetTheHint)
{
    open();
    // The cases run through the same box and switch between hint and no hint, so the tooltip must
    // be cleared as well as set.
    const struct
    {
        QString text;
        bool hint;
    } cases[] = {{"Views: %VIEWS%", true}, {"views: %views%", false}, {"Assembly: %ASSEMBLY%", true},
                 {"%Assembly%", false},     {"Page: %PAGE%", false}};
    for (const auto& c : cases) {
        type("centerFooterComboBox", c.text);
        EXPECT_EQ(combo("centerFooterComboBox")->lineEdit()->toolTip(),
                  c.hint ? "Visible only for image reports." : "")
            << c.text.toStdString();
    }
}

TEST_F(TemplateDialog, ReturnDoesNotCloseAndEscapePutsTheTextsBack)
{
    open();
    type("leftHeaderComboBox", "Changed");
    // This Return goes to the line edit; the ones below go to the dialog itself, which handles
    // keys separately.
    QTest::keyClick(combo("leftHeaderComboBox")->lineEdit(), Qt::Key_Return);
    // Apply with the focus is the dialog's default button, which Return would otherwise press.
    auto* apply = dialog->findChild<QPushButton*>("applyButton");
    apply->setFocus();
    ASSERT_TRUE(apply->isDefault());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QTest::keyClick(dialog.get(), Qt::Key_Enter);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(store->header_texts.value(0), "Changed");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The snapshot comes back whole. The footer had been padded to three texts by the edit and is
    // a single text again, and nothing was written to disk.
    EXPECT_EQ(store->header_texts, (QStringList{"My shop", "Project: %PROJECT%", ""}));
    EXPECT_EQ(store->footer_texts, QStringList{"Page: %PAGE%"});
    EXPECT_FALSE(QFile::exists(path("reporting_settings.xml")));
}

TEST_F(TemplateDialog, ApplyWritesTheHeaderAndFooterElements)
{
    open();
    // Choosing a preset from code raises no key events, so this also shows that a selection is
    // saved just like typed text.
    combo("centerFooterComboBox")->setCurrentIndex(6);
    QTest::mouseClick(dialog->findChild<QPushButton*>("applyButton"), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    QFile file(path("reporting_settings.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file));
    EXPECT_EQ(document.documentElement().tagName(), "reporting");
    const QDomElement header = document.documentElement().firstChildElement("header");
    const QDomElement footer = document.documentElement().firstChildElement("footer");
    // The file holds the markers unreplaced, since their values are only known when a report is
    // printed.
    EXPECT_EQ(header.attribute("left"), "My shop");
    EXPECT_EQ(header.attribute("center"), "Project: %PROJECT%");
    EXPECT_EQ(header.attribute("right"), "");
    EXPECT_EQ(footer.attribute("left"), "Page: %PAGE%");
    EXPECT_EQ(footer.attribute("center"), "Date: %DATE%");
    // Apply saves the other settings of the store too, not just the two elements edited here.
    EXPECT_FALSE(document.documentElement().firstChildElement("parts_list").isNull());
}

TEST_F(TemplateDialog, AnApplyThatCannotWriteWarnsAndKeepsTheDialogOpen)
{
    // The folder "missing" is not created, so the file can't be opened for writing. It must be set
    // before open(), and TearDown restores the real path.
    Config::instance()->m_reportSettingsFilePath = path("missing/reporting_settings.xml");
    open();
    type("leftHeaderComboBox", "Kept");
    QTest::mouseClick(dialog->findChild<QPushButton*>("applyButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(m_prompt->boxes.size(), 1u);
    EXPECT_TRUE(m_prompt->boxes[0].text.contains(path("missing/reporting_settings.xml")));
    // The failed save does not roll the edit back, so the user can try again without retyping.
    EXPECT_EQ(store->header_texts.value(0), "Kept");
}

TEST_F(TemplateDialog, ThePreviewPageShowsTheTextsWithEveryMarkerReplaced)
{
    store->header_texts = QStringList{"Page: %PAGE%", "Project: %PROJECT%", "Views: %VIEWS%"};
    store->footer_texts = QStringList{"", "Assembly: %ASSEMBLY%", ""};
    store->images_settings->views->front = true;
    store->images_settings->views->top = true;
    open();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("preview.pdf"));
    dialog->onPaintRequest(&printer);
    // SetUp does not reset these shared flags. They are switched off right after painting, ahead
    // of the assertions, so that a failed ASSERT can't leave them on for later tests.
    store->images_settings->views->front = false;
    store->images_settings->views->top = false;
    const QStringList pages = pdfPages(path("preview.pdf"));
    ASSERT_EQ(pages.size(), 1);
    // Runs of spaces and line breaks from the page layout are reduced to one space, so the phrases
    // below can be matched.
    const QString page = pages[0].simplified();
    EXPECT_TRUE(page.contains("Page: 1")) << page.toStdString();
    EXPECT_TRUE(page.contains("Project: Kitchen"));
    EXPECT_TRUE(page.contains("Views: Front, Top"));
    EXPECT_TRUE(page.contains("Assembly: "));
    // The size is in points of 1/72 inch: 11 by 8.5 inches, which is Letter paper in landscape.
    EXPECT_TRUE(pdfInfo(path("preview.pdf"), "Page size").startsWith("792 x 612"));
}

} // namespace
} // namespace preview_test
