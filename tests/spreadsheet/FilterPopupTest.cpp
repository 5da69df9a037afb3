#include "SheetFixture.h"
#include "Widgets/Spreadsheet/SHRowFilter.h"

#include "Widgets/Spreadsheet/SHFilterWidget.h"
#include "Widgets/Spreadsheet/SHHeaderView.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

constexpr int kWidthColumn = 2;
constexpr int kHiddenColumn = 10;

// Boards of widths 600, 450, 1200 and 450 in a tree view whose header is the spreadsheet's.
class FilterPopup : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        boardRow(0, "Side", 600, "glued");
        boardRow(1, "Shelf", 450);
        boardRow(2, "Top", 1200);
        boardRow(3, "Shelf 2", 450);
        view.setModel(sheet.get());
        header = new SHHeaderView(Qt::Horizontal, &view, sheet.get());
        view.setHeader(header);
        view.setWindowFlag(Qt::FramelessWindowHint); // window and widget coordinates agree
        view.resize(700, 220);
        view.move(0, 0);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        recordBroadcasts();
    }

    void TearDown() override
    {
        view.setModel(nullptr);
        SheetFixture::TearDown();
    }

    // Right-clicks the column's title through the window system, running the script while
    // the popup waits.
    void rightClickTitle(int column, std::function<void()> script)
    {
        popupSeen = false;
        view.horizontalScrollBar()->setValue(header->sectionPosition(column));
        QTimer::singleShot(0, &view, [this, script] {
            popupSeen = popup() && popup()->isVisible();
            if (popupSeen)
                script();
        });
        QTest::mouseClick(view.windowHandle(), Qt::RightButton, {}, titleInWindow(column));
        QCoreApplication::processEvents(); // the script's timer, when no popup waited
    }

    QPoint titleInWindow(int column) const
    {
        const QPoint inHeader(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                              header->height() / 2);
        return header->viewport()->mapTo(&view, inHeader);
    }

    SHFilterWidget* popup() const { return header->popup(); }
    QListWidget* list() const { return popup()->findChild<QListWidget*>("filterValuesList"); }
    QPushButton* button(const char* name) const { return popup()->findChild<QPushButton*>(name); }

    QStringList entries(int type) const
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            if (list()->item(row)->type() == type)
                texts << list()->item(row)->text();
        return texts;
    }

    QListWidgetItem* entry(const QString& text) const { return list()->findItems(text, Qt::MatchExactly).value(0); }

    // Clicks the entry's check box.
    void clickBox(const QString& text) const
    {
        QListWidgetItem* item = entry(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QStyleOptionViewItem option;
        option.initFrom(list());
        option.rect = list()->visualItemRect(item);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.text = item->text();
        const QRect box = list()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, box.center());
    }

    bool checked(const QString& text) const { return entry(text)->checkState() == Qt::Checked; }

    bool filtered(int row) const
    {
        return SHRowFilter::isFiltered(filter(), static_cast<ISHItem*>(sheet->item(row, 0)), eLevelSpreadsheet,
                                   SHFilter::eHiddenOrMatched);
    }

    QTreeView view;
    SHHeaderView* header = nullptr;
    bool popupSeen = false;
};

TEST_F(FilterPopup, UncheckingAValueAndApplyingFiltersItsRowsUndoably)
{
    QStringList listed;
    rightClickTitle(kWidthColumn, [&] {
        listed = entries(SHFilterWidget::kValueEntry);
        clickBox("450");
        QTest::mouseClick(button("applyButton"), Qt::LeftButton);
    });
    ASSERT_TRUE(popupSeen);
    EXPECT_EQ(listed, QStringList({"450", "600", "1200"}));
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(broadcasts, std::vector<std::string>{"3:3 "});
    EXPECT_EQ(std::vector<bool>({filtered(0), filtered(1), filtered(2), filtered(3)}),
              std::vector<bool>({false, true, false, true}));
    EXPECT_TRUE(header->isColumnMarked(kWidthColumn));
    EXPECT_TRUE(sheet->headerData(kWidthColumn, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());

    controller->Undo(false);
    EXPECT_FALSE(filtered(1) || filtered(3));

    controller->Redo();
    bool selectAllChecked = true;
    bool valueChecked = true;
    rightClickTitle(kWidthColumn, [&] {
        selectAllChecked = checked("(Select All)");
        valueChecked = checked("450");
        QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    });
    EXPECT_FALSE(selectAllChecked) << "a filtered column reopens with its values unchecked";
    EXPECT_FALSE(valueChecked);
    EXPECT_TRUE(checked("600"));
}

TEST_F(FilterPopup, SelectAllChecksAndUnchecksEveryValue)
{
    std::vector<QStringList> states;
    auto checkedValues = [this] {
        QStringList out;
        for (const QString& value : entries(SHFilterWidget::kValueEntry))
            if (checked(value))
                out << value;
        return out;
    };
    rightClickTitle(kWidthColumn, [&] {
        clickBox("600");
        states.push_back(checkedValues());
        states.push_back({checked("(Select All)") ? "all" : "some"});
        clickBox("(Select All)");
        states.push_back(checkedValues());
        clickBox("(Select All)");
        states.push_back(checkedValues());
        QTest::mouseClick(button("applyButton"), Qt::LeftButton);
    });
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], QStringList({"450", "1200"}));
    EXPECT_EQ(states[1], QStringList({"some"}));
    EXPECT_EQ(states[2], QStringList({"450", "600", "1200"}));
    EXPECT_EQ(states[3], QStringList());
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(filtered(row)) << row;
}

TEST_F(FilterPopup, EscapeAndAClickOutsideCancelAndChangeNothing)
{
    filter().setValuesList({"Top"}, 0);
    const std::function<void()> cancels[] = {
        [this] { QTest::keyClick(popup(), Qt::Key_Escape); },
        [this] { QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, QPoint(650, 200)); },
    };
    for (const auto& cancel : cancels) {
        rightClickTitle(0, [&] {
            clickBox("Side");
            cancel();
        });
        ASSERT_TRUE(popupSeen);
        EXPECT_FALSE(popup()->isVisible());
        QStringList values;
        filter().valuesList(values, 0);
        EXPECT_EQ(values, QStringList({"Top"}));
    }
    EXPECT_TRUE(broadcasts.empty());
    EXPECT_TRUE(header->isColumnMarked(0)) << "the column was filtered before";
}

TEST_F(FilterPopup, OpensBelowTheMouseOrAboveItNearTheScreensBottom)
{
    const QRect screen = view.screen()->geometry();
    for (int top : {0, screen.height() - 150}) {
        view.move(0, top);
        QTest::qWait(1);
        QPoint mouse;
        QRect at;
        rightClickTitle(kWidthColumn, [&] {
            mouse = view.mapToGlobal(titleInWindow(kWidthColumn));
            at = popup()->geometry();
            QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
        });
        ASSERT_TRUE(popupSeen);
        // The test platform may add a frame of a few pixels around the popup.
        if (top > 0) {
            EXPECT_LE(at.bottom(), mouse.y() + 2) << "above the mouse";
        } else {
            EXPECT_GE(at.top(), mouse.y()) << "below the mouse";
            EXPECT_LE(at.top(), mouse.y() + 2);
        }
        EXPECT_LE(at.bottom(), screen.bottom());
        EXPECT_LE(std::abs(at.left() - mouse.x()), 2);
    }
}

TEST_F(FilterPopup, TheHiddenColumnOffersHiddenAndShown)
{
    static_cast<SHItem*>(sheet->item(2, 0))->setHidden(true);
    QStringList listed;
    rightClickTitle(kHiddenColumn, [&] {
        listed = entries(SHFilterWidget::kValueEntry);
        clickBox("Shown");
        QTest::mouseClick(button("applyButton"), Qt::LeftButton);
    });
    EXPECT_EQ(listed, QStringList({"Hidden", "Shown"}));
    EXPECT_EQ(std::vector<bool>({filtered(0), filtered(1), filtered(2), filtered(3)}),
              std::vector<bool>({true, true, false, true}));
}

TEST_F(FilterPopup, NotesAreListedInCaseSensitiveOrderAndNothingOpensWithoutAProject)
{
    static_cast<SHItem*>(sheet->item(2, 0))->notesCell()->setText("ash");
    QStringList listed;
    rightClickTitle(15, [&] {
        listed = entries(SHFilterWidget::kValueEntry);
        QTest::mouseClick(button("cancelButton"), Qt::LeftButton);
    });
    EXPECT_EQ(listed, QStringList({"Notes", "ash", "glued"}));

    model()->setCurrentProject(nullptr);
    rightClickTitle(15, [] {});
    EXPECT_FALSE(popupSeen);
}

} // namespace
