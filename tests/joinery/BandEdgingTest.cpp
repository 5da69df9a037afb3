// The band-edging material list and both band-edging pages over the materials of a real
// database file: the type tabs, the titles, the row and preview sizes, Value Z against each
// edge's depth and the chosen material, driven by real clicks and keys.

#include "ContouringPageRecorder.h"
#include "MaterialFixture.h"
#include "SpinBoxTyping.h"

#include "ui/joinery-and-contouring/BandEdgingMaterialDelegate.h"
#include "ui/joinery-and-contouring/BandEdgingMaterialModel.h"
#include "ui/joinery-and-contouring/BandEdgingMaterialProxyModel.h"
#include "ui/joinery-and-contouring/BandEdgingPicker.h"
#include "ui/joinery-and-contouring/ContouringBandEdgingSetupPage.h"
#include "ui/joinery-and-contouring/MultiEdgeContouringBandEdgingSetupPage.h"

#include "Materials/TextureImagePolicy.h"
#include "Model/CEdging.h"
#include "Model/CTextureImage.h"
#include "Shell/Config.h"
#include "Widgets/TabBar.h"
#include "ui/widgets/StyledTableView.h"

#include <QDir>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

const QString kDepthMessage = QStringLiteral("Value Z should not exceed total depth value.");
const QString kNoMaterial = QStringLiteral("No material selected.");

// Stores one material for each texture type. The last argument of addMaterial is that type: Oak 0,
// Birch ply 1, Paint 2, Handle 3, the numbers the type tabs filter by.
class BandEdging : public MaterialFixture
{
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        birch = addMaterial("Birch ply", 0.75, 48, 96, 0, 1);
        oak = addMaterial("Oak", 0.75, 48, 96, 0, 0);
        handle = addMaterial("Handle", 0.75, 48, 96, 0, 3);
        paint = addMaterial("Paint", 0.75, 48, 96, 0, 2);
    }

    // Finds the tab by its caption and sends a real click. An unknown caption is recorded as a
    // failure, but the calling test goes on.
    static void clickTab(QWidget& page, const QString& caption)
    {
        for (QPushButton* button : page.findChild<TabBar*>(QStringLiteral("tabBarWidget"))->findChildren<QPushButton*>())
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    // Searches the proxy and not the model, so a material hidden by the current tab gives -1 just
    // like an unknown one.
    static int rowOf(const BandEdgingPicker& picker, const QString& title)
    {
        for (int row = 0; row < picker.proxy()->rowCount(); ++row)
            if (picker.proxy()->index(row, BandEdgingMaterialModel::NameColumn).data().toString() == title)
                return row;
        return -1;
    }

    static void clickRow(const BandEdgingPicker& picker, const QString& title)
    {
        const int row = rowOf(picker, title);
        // A failed ASSERT returns from this helper alone; the test that called it continues with
        // nothing clicked.
        ASSERT_GE(row, 0) << title.toStdString();
        StyledTableView* table = picker.table();
        // Scrolled into view first, because visualRect gives viewport coordinates and the centre
        // of a row out of view would lie outside the area that takes the click.
        table->scrollTo(picker.proxy()->index(row, 1));
        const QRect cell = table->visualRect(picker.proxy()->index(row, BandEdgingMaterialModel::NameColumn));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    int birch = 0;
    int oak = 0;
    int handle = 0;
    int paint = 0;
};

TEST_F(BandEdging, TypeTabsLetThroughTheirMaterialsOnly)
{
    ContouringBandEdgingSetupPage page;
    BandEdgingPicker& picker = *page.picker();
    page.resetUI();
    struct Tab
    {
        const char* caption;
        int type;
        const char* member;
    };
    const Tab tabs[] = {{"Sheet Goods", 1, "Birch ply"}, {"Solid Lumber", 0, "Oak"}, {"Objects", 3, "Handle"},
                        {"Other", 2, "Paint"}};
    // The unfiltered count, taken after resetUI. It must equal the model's count, and the All tab
    // has to bring it back at the end.
    const int all = picker.proxy()->rowCount();
    ASSERT_EQ(all, picker.model()->rowCount());
    for (const Tab& tab : tabs) {
        clickTab(page, QString::fromLatin1(tab.caption));
        // Without a row the loop below would check nothing and pass.
        ASSERT_GT(picker.proxy()->rowCount(), 0) << tab.caption;
        for (int row = 0; row < picker.proxy()->rowCount(); ++row)
            EXPECT_EQ(picker.proxy()->index(row, 0).data(BandEdgingMaterialModel::kTextureTypeRole).toInt(), tab.type)
                << tab.caption;
        // The loop shows that no other type gets through; this shows that the tab's own material
        // does.
        EXPECT_GE(rowOf(picker, QString::fromLatin1(tab.member)), 0) << tab.caption;
    }
    clickTab(page, QStringLiteral("All"));
    EXPECT_EQ(picker.proxy()->rowCount(), all);
    // The list is read-only: the edit flag is off, and setData refuses as well.
    EXPECT_FALSE(picker.model()->flags(picker.model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(picker.model()->setData(picker.model()->index(0, 1), QStringLiteral("x"), Qt::EditRole));
    EXPECT_FALSE(picker.model()->findMaterial(-5).isValid());
    EXPECT_EQ(picker.table()->horizontalHeader()->sectionSize(0), 63);
    EXPECT_EQ(picker.table()->verticalHeader()->defaultSectionSize(), 72);
    EXPECT_TRUE(picker.table()->verticalHeader()->isHidden());
}

TEST_F(BandEdging, AnUnnamedMaterialIsTitledByItsTexturesStem)
{
    QTemporaryDir folders;
    // Config is a global that may not exist yet in this run. Both texture folders are pointed into
    // the temporary directory, so the test works on folders of its own.
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_userTexturesFolder = QDir(folders.path()).filePath("user");
    Config::m_Instance->m_stockTexturesFolder = QDir(folders.path()).filePath("stock");
    QDir().mkpath(Config::m_Instance->m_userTexturesFolder);
    QDir().mkpath(Config::m_Instance->m_stockTexturesFolder);
    TextureImagePolicy policy;
    // The policy is set as a pointer to a local object, so it is cleared again before that object
    // goes out of scope.
    CTextureImage::setPolicy(&policy);
    const QString file = QDir(folders.path()).filePath("walnut.png");
    QImage picture(96, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    ASSERT_TRUE(picture.save(file));
    {
        // The inner scope ends the image, the material and the page while the policy is still set.
        CTextureImage image(file);
        ASSERT_TRUE(persistence::insertTextureImage(image, false));
        CMaterial material;
        // The name is left empty so that the title falls back to the picture's file name without
        // its extension: walnut.png gives walnut.
        material.setName("");
        material.setTextureType(0);
        material.setTextureImage(&image);
        ASSERT_TRUE(persistence::insertMaterial(material));
        ContouringBandEdgingSetupPage page;
        const int row = rowOf(*page.picker(), QStringLiteral("walnut"));
        ASSERT_GE(row, 0);
        EXPECT_FALSE(page.picker()->proxy()->index(row, BandEdgingMaterialModel::PreviewColumn).data().value<QPixmap>().isNull());
    }
    CTextureImage::setPolicy(nullptr);
}

TEST_F(BandEdging, AWideThumbnailIsFittedIntoThePreviewAndCentred)
{
    QStandardItemModel rows(1, 2);
    QPixmap wide(96, 48);
    wide.fill(Qt::red);
    rows.setData(rows.index(0, 0), wide, Qt::DisplayRole);
    BandEdgingMaterialDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 63, 72);
    // The canvas has the size of one table cell, 63 by 72, and starts transparent, so red pixels
    // can come from the delegate alone.
    QImage canvas(63, 72, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        delegate.paint(&painter, option, rows.index(0, 0));
    }
    // Grows to the bounding box of the pure red pixels, which is the area the thumbnail was
    // painted on.
    QRect red;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y) == QColor(Qt::red))
                red |= QRect(x, y, 1, 1);
    // 96 by 48 is scaled by one half to 48 by 24, which keeps the ratio of two to one.
    EXPECT_EQ(red.size(), QSize(48, 24));
    const QRect content = delegate.styledItemRect(option, rows.index(0, 0));
    // One pixel of slack, as whole-pixel rectangles can't be centred exactly when their sizes
    // differ by an odd number.
    EXPECT_LE(std::abs(red.center().x() - content.center().x()), 1);
    EXPECT_LE(std::abs(red.center().y() - content.center().y()), 1);
}

TEST_F(BandEdging, OneEdgeValueZUpToTheDepthWithAMaterial)
{
    ContouringBandEdgingSetupPage page;
    ContouringPageRecorder recorder;
    recorder.attach(page);
    page.resize(700, 600);
    page.show();
    page.resetUI();
    page.setTotalDepth(18);
    clickRow(*page.picker(), QStringLiteral("Oak"));
    // The depth itself is still allowed: 18 passes here and 18.000001 fails below.
    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("18"));
    EXPECT_TRUE(recorder.saving);
    EXPECT_TRUE(recorder.shown.isEmpty());
    CEdging edging;
    QString message;
    ASSERT_TRUE(page.createEdgingFromUI(edging, message));
    EXPECT_EQ(edging.getMaterialId(), oak);
    EXPECT_DOUBLE_EQ(edging.getShortensBy(), 18);

    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("18.000001"));
    EXPECT_FALSE(recorder.saving);
    // Equality with a one-element list also shows that no other message is standing.
    EXPECT_EQ(recorder.shown, QStringList{kDepthMessage});
    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("2"));
    EXPECT_TRUE(recorder.saving);

    // "Objects" hides the chosen lumber, and with it the choice.
    clickTab(page, QStringLiteral("Objects"));
    ASSERT_EQ(page.picker()->proxy()->allowedTextureType(), 3);
    // 3 is within the depth of 18, so the refusal comes from the lost material alone.
    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("3"));
    EXPECT_FALSE(recorder.saving);
    EXPECT_EQ(recorder.shown, QStringList{kNoMaterial});
    CEdging untouched;
    EXPECT_FALSE(page.createEdgingFromUI(untouched, message));
    EXPECT_EQ(untouched.getMaterialId(), 0);
}

TEST_F(BandEdging, SeveralEdgesNameTheOneValueZIsTooDeepFor)
{
    MultiEdgeContouringBandEdgingSetupPage page;
    ContouringPageRecorder recorder;
    recorder.attach(page);
    page.resize(700, 800);
    page.show();
    // The edges differ in depth, 300 and 18. initSlot gets pointers into this vector, so its size
    // stays fixed from here on.
    std::vector<MultiEdgeSlotData> edges{{0, 600, 300, Qt::red, QStringLiteral("Front")},
                                         {1, 400, 18, Qt::blue, QStringLiteral("Left")}};
    page.resetUI();
    page.setValueRepresentation(false);
    page.initSlot(AbstractMultiEdgeSetupPage::EdgeA, &edges[0]);
    page.initSlot(AbstractMultiEdgeSetupPage::EdgeB, &edges[1]);
    clickRow(*page.picker(), QStringLiteral("Birch ply"));
    // 20 fits Front (300) but not Left (18), so the message carries the caption of the edge that
    // refuses it. At 18 both accept.
    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("20"));
    EXPECT_EQ(recorder.shown, QStringList{QStringLiteral("Left: ") + kDepthMessage});
    EXPECT_FALSE(recorder.saving);
    commit(*boxOf(page, "valueZSpinBox"), QStringLiteral("18"));
    EXPECT_TRUE(recorder.shown.isEmpty());
    EXPECT_TRUE(recorder.saving);
    for (auto slot : {AbstractMultiEdgeSetupPage::EdgeA, AbstractMultiEdgeSetupPage::EdgeB}) {
        CEdging edging;
        QString message;
        double length = 0.0;
        ASSERT_TRUE(page.createEdgingFromUI(slot, edging, length, message));
        EXPECT_EQ(edging.getMaterialId(), birch);
        EXPECT_DOUBLE_EQ(edging.getShortensBy(), 18);
        // Slots count from 1 and the vector from 0, hence slot - 1: the lengths are 600 for Front
        // and 400 for Left.
        EXPECT_DOUBLE_EQ(length, edges[slot - 1].edgeLength);
    }
    // A reset drops the chosen row and puts Value Z back to 0.
    page.resetUI();
    EXPECT_FALSE(page.picker()->isMaterialChosen());
    EXPECT_DOUBLE_EQ(boxOf(page, "valueZSpinBox")->value(), 0);
}

} // namespace
