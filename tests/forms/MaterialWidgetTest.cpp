// The recent-materials picker: its rows from the stored list, its limit of four, the rows that
// follow edits and deletions of materials, and the selection signals.

#include "MaterialFixture.h"

#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "../settings/ModalStep.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/widgets/MaterialWidget.h"
#include "ui/widgets/private/RecentMaterialListWidget.h"
#include "ui/widgets/private/RecentMaterialWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Model/CProject.h"
#include "Model/IMaterial.h"

#include <vector>

namespace {
class Picker : public MaterialFixture
{
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        for (const char* name : {"a", "b", "c", "d", "e", "f"})
            ids.push_back(addMaterial(name));
    }

    void TearDown() override
    {
        widget.reset();
        MaterialFixture::TearDown();
    }

    void open()
    {
        widget = std::make_unique<BoardWidgets::MaterialWidget>();
        widget->show();
    }

    BoardWidgets::Private::RecentMaterialListWidget* list() const
    {
        return widget->findChild<BoardWidgets::Private::RecentMaterialListWidget*>();
    }

    // Row titles top to bottom, the checked one marked with "*".
    std::vector<std::string> rows() const
    {
        std::vector<std::string> titles;
        for (auto* row : rowWidgets())
            titles.push_back(row->findChild<QLabel*>(QStringLiteral("titleLabel"))->text().toStdString()
                             + (row->selectButton()->isChecked() ? "*" : ""));
        return titles;
    }

    std::vector<BoardWidgets::Private::RecentMaterialWidget*> rowWidgets() const
    {
        std::vector<BoardWidgets::Private::RecentMaterialWidget*> found;
        for (int id : list()->materialIds())
            for (auto* row : list()->findChildren<BoardWidgets::Private::RecentMaterialWidget*>())
                if (row->materialId() == id)
                    found.push_back(row);
        return found;
    }

    BoardWidgets::Private::RecentMaterialWidget* row(int index) const { return rowWidgets().at(index); }

    void broadcastMaterial(ActionDetails::eActionType action, int materialId)
    {
        auto details = std::make_shared<ActionDetails>();
        details->actionType = action;
        details->setIdentifier(ItemIdentifier(materialId, eMaterials));
        emit controller->ModelChanged({CActionInfo(eMaterials, details)});
    }

    std::vector<int> ids;
    std::unique_ptr<BoardWidgets::MaterialWidget> widget;
};
} // namespace

TEST_F(Picker, AnEmptyStoredListGivesNoRowsAndNoMaterial)
{
    open();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(widget->materialId(), -1);
}

TEST_F(Picker, FiveStoredMaterialsShowTheLastCheckedAboveTheFirstThree)
{
    storeRecent({ids[0], ids[1], ids[2], ids[3], ids[4]});
    open();
    EXPECT_EQ(rows(), (std::vector<std::string>{"e*", "a", "b", "c"}));
    EXPECT_EQ(widget->materialId(), ids[4]);
    EXPECT_EQ(storedRecent(), (QList<int>{ids[0], ids[1], ids[2], ids[3], ids[4]})) << "e was listed already";
}

TEST_F(Picker, AMissingMaterialTakesNoPlace)
{
    storeRecent({ids[0], 777, ids[1], ids[2]});
    open();
    EXPECT_EQ(rows(), (std::vector<std::string>{"a", "b", "c*"}));
}

TEST_F(Picker, ANewMaterialGoesOnTopDropsTheBottomRowAndIsRemembered)
{
    storeRecent({ids[0], ids[1], ids[2], ids[3]});
    open();
    QSignalSpy changes(widget.get(), &BoardWidgets::MaterialWidget::materialChanged);
    widget->setMaterialSelected(ids[5], true, false);
    EXPECT_EQ(rows(), (std::vector<std::string>{"f*", "a", "b", "c"}));
    EXPECT_EQ(changes.count(), 1) << "the checked row changed";
    EXPECT_EQ(storedRecent().front(), ids[5]);
}

TEST_F(Picker, SelectingEmitsForEachChangeOfTheCheckedRowAndOnceMoreWhenAsked)
{
    storeRecent({ids[0], ids[1], ids[2]});
    open();
    QSignalSpy changes(widget.get(), &BoardWidgets::MaterialWidget::materialChanged);
    widget->setMaterialSelected(ids[2], true, false);
    EXPECT_EQ(changes.count(), 0) << "already checked";
    widget->setMaterialSelected(ids[0], true, false);
    EXPECT_EQ(changes.count(), 1);
    widget->setMaterialSelected(ids[1], true, true);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(widget->materialId(), ids[1]);
}

TEST_F(Picker, ClickingARowButtonSelectsItAndTheCheckedOneStays)
{
    storeRecent({ids[0], ids[1], ids[2]});
    open();
    QSignalSpy selected(list(), &BoardWidgets::Private::RecentMaterialListWidget::materialSelected);
    QSignalSpy changes(widget.get(), &BoardWidgets::MaterialWidget::materialChanged);
    QTest::mouseClick(row(2)->selectButton(), Qt::LeftButton);
    EXPECT_EQ(selected.count(), 0) << "the checked row";
    EXPECT_TRUE(row(2)->selectButton()->isChecked());
    QTest::mouseClick(row(0)->selectButton(), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.front().front().toInt(), ids[0]);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(widget->materialId(), ids[0]);
}

TEST_F(Picker, RowsFollowEditsAndDeletionsAndADeletedChoiceLeavesNoMaterial)
{
    storeRecent({ids[0], ids[1]});
    open();
    model()->getTexture(ids[0])->setName("a, oiled");
    model()->getTexture(ids[0])->setWidth(24);
    broadcastMaterial(ActionDetails::eUpdateAction, ids[0]);
    EXPECT_EQ(row(0)->findChild<QLabel*>(QStringLiteral("titleLabel"))->text(), QStringLiteral("a, oiled"));
    EXPECT_EQ(row(0)->findChild<QLabel*>(QStringLiteral("subTitleLabel"))->text(),
              QStringLiteral("Stock size: W24 x L96 x T0.75"));
    EXPECT_EQ(row(0)->findChild<QLabel*>(QStringLiteral("textureTypeLabel"))->text(), QStringLiteral("Sheet Goods"));

    QSignalSpy changes(widget.get(), &BoardWidgets::MaterialWidget::materialChanged);
    broadcastMaterial(ActionDetails::eDeleteAction, ids[1]);
    EXPECT_EQ(rows(), (std::vector<std::string>{"a, oiled"}));
    EXPECT_EQ(widget->materialId(), -1) << "no deleted id may reach a board";
    EXPECT_EQ(changes.count(), 0);
}

// A sheet bought by the millimetre, listed in an inch project, reads as it is bought; one kept in
// inches reads in inches.
TEST_F(Picker, AMillimetreSheetInAnInchProjectIsListedAsItIsBought)
{
    CProject::getCurrentProject()->setUnits(eUnits::eImperial);
    IMaterial* metric = model()->getTexture(ids[0]);
    metric->setUnits(eUnits::eMetric);
    metric->setWidth(1220);
    metric->setLength(2440);
    metric->setThickness(18);
    IMaterial* inches = model()->getTexture(ids[1]);
    inches->setUnits(eUnits::eImperial);
    storeRecent({ids[0], ids[1]});
    open();
    EXPECT_EQ(row(0)->findChild<QLabel*>(QStringLiteral("subTitleLabel"))->text(),
              QStringLiteral("Stock size: W1220 mm x L2440 mm x T18 mm"));
    EXPECT_EQ(row(1)->findChild<QLabel*>(QStringLiteral("subTitleLabel"))->text(),
              QStringLiteral("Stock size: W48 x L96 x T3/4"));
}

TEST_F(Picker, AllMaterialsPickOneOrCancelChangingNothing)
{
    storeRecent({ids[0]});
    open();
    QSignalSpy changes(widget.get(), &BoardWidgets::MaterialWidget::materialChanged);
    auto cancel = whenDialogUp<MaterialsDialog>([](MaterialsDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    widget->onViewAllMaterialsClicked();
    EXPECT_EQ(rows(), (std::vector<std::string>{"a*"}));
    EXPECT_EQ(changes.count(), 0);

    auto pick = whenDialogUp<MaterialsDialog>([this](MaterialsDialog& dialog) {
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("materialsTable"));
        for (int row = 0; row < table->model()->rowCount(); ++row)
            if (table->model()->index(row, 1).data().toString() == "c")
                table->setCurrentIndex(table->model()->index(row, 2));
        EXPECT_EQ(dialog.mSelectedMaterialId, ids[2]);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
    });
    widget->onViewAllMaterialsClicked();
    EXPECT_EQ(rows(), (std::vector<std::string>{"c*", "a"}));
    EXPECT_EQ(storedRecent().front(), ids[2]);
    EXPECT_EQ(changes.count(), 1) << "one pick, one announcement";
}
