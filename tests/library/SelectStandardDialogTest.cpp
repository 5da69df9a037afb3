/*
 * Drives the dialog that lists the library objects of one kind: its table and preview, the data a
 * row carries into a drag, and the rename and delete buttons. Each test stores its objects, opens
 * the dialog, then selects rows and clicks as a user would. Questions go to the fixture's prompt,
 * which must be given its answers before the click and keeps the texts for checking afterwards.
 * The table hands out entities that belong to its provider, so a pointer coming back from a drag
 * is checked against that provider before use.
 */
#include "LibraryFixture.h"
#include "KeptNote.h"
#include "Utils/EditLimits.h"

#include "Library/StandardDataProviderFactory.h"
#include "ui/library/CSelectStandardDialog.h"
#include "ui/library/StandardsTableWidget.h"

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class SelectStandard : public LibraryTest
{
protected:
    // Call it after storing, as loadData fills the table here. The wait is for tests that send
    // mouse events, which need a window on screen. A failed assertion ends only this method, not
    // the test that called it.
    void open(int type)
    {
        dialog = std::make_unique<CSelectStandardDialog>(type, QString());
        dialog->loadData(true);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
    QLabel* preview() const { return dialog->findChild<QLabel*>("labelPreview"); }
    QStringList rows() const
    {
        QStringList found;
        for (int row = 0; row < dialog->table()->rowCount(); ++row)
            found << dialog->table()->item(row, 0)->text();
        return found;
    }

    std::unique_ptr<CSelectStandardDialog> dialog;
};

TEST_F(SelectStandard, ListsTheKindWithPositionsSizesAndNotesAndItsHelpPage)
{
    storeAssembly("Base Cabinet", {700, 600, 500});
    storeAssembly("Fridge", {1800, 600, 600}, 1, true);
    open(StandardDataProviderFactory::kAssemblies);
    EXPECT_EQ(dialog->windowTitle(), "Library");
    EXPECT_EQ(dialog->helpTopic(), "standardassemblies.html");
    // Appliances too: the table lists every library object of the kind.
    EXPECT_EQ(rows(), QStringList({"Base Cabinet", "Fridge"}));
    // Columns 1 to 3 are the position, 4 to 6 the sizes and 7 the notes, which is where the
    // numbers in the checks below come from.
    const QStringList headers{"Name", "Bottom", "Left", "Front", "Height", "Width", "Depth", "Notes"};
    for (int column = 0; column < headers.size(); ++column)
        EXPECT_EQ(dialog->table()->horizontalHeaderItem(column)->text(), headers[column]);
    EXPECT_EQ(dialog->table()->item(0, 4)->text(), "700");
    EXPECT_EQ(dialog->table()->item(0, 7)->text(), "Base Cabinet notes");
    // Only the name cell can start a drag; the other cells of the row cannot.
    EXPECT_TRUE(dialog->table()->item(0, 0)->flags() & Qt::ItemIsDragEnabled);
    EXPECT_FALSE(dialog->table()->item(0, 1)->flags() & Qt::ItemIsDragEnabled);

    CSelectStandardDialog doors(StandardDataProviderFactory::kDoors, "Library Doors");
    EXPECT_EQ(doors.windowTitle(), "Library Doors");
    EXPECT_EQ(doors.helpTopic(), "standarddrawers.html");
}

TEST_F(SelectStandard, TheSelectedPreviewFitsTheLabelAndAnObjectWithoutOneClearsIt)
{
    storeItem<CDoor>("Plain");
    CDoor pictured;
    pictured.setName("Pictured");
    // Larger than the label on purpose. At a width of 247 the height would be 200 * 247 / 400 =
    // 123.5, and the fraction is dropped, which gives 247 by 123.
    pictured.setPreviewImage(picture(Qt::blue, 400, 200));
    ASSERT_TRUE(persistence::makeStandard(pictured, false));
    open(StandardDataProviderFactory::kDoors);

    dialog->table()->selectRow(1);
    const QPixmap shown = preview()->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shown.size(), QSize(247, 123));
    // Goes from the pictured door to the plain one, because the preview of the previous row must
    // not stay behind.
    dialog->table()->selectRow(0);
    EXPECT_TRUE(preview()->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(SelectStandard, AHardwareRowDragsItsKindAndTheEntityWithItsChildren)
{
    CHardware hinge;
    hinge.setName("Hinge");
    auto* plate = new CBoard;
    plate->setName("Plate");
    hinge.insertBoard(plate, -1);
    ASSERT_TRUE(persistence::makeStandard(hinge, false));
    open(StandardDataProviderFactory::kHardware);
    StandardsTableWidget* table = dialog->table();
    table->selectRow(0);

    // The caller owns the returned object, hence the unique_ptr. With no items the result is null,
    // as checked further down.
    std::unique_ptr<QMimeData> data(table->mimeData(table->selectedItems()));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data("text/command"), QByteArray("Hardware"));
    // The entity travels as a pointer inside a property. vouchedEntity gives it back only if the
    // provider holds it; a foreign pointer or a value that is no pointer, such as 12, gives null.
    auto* entity = dynamic_cast<CHardware*>(table->vouchedEntity(data->property("data")));
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->getName(), "Hinge");
    EXPECT_EQ(entity->boards().size(), 1);
    EXPECT_EQ(table->mimeData({}), nullptr);

    // A pointer the table's provider does not hold is not vouched for.
    CHardware stranger;
    EXPECT_EQ(table->vouchedEntity(StandardsTableWidget::entityData(&stranger)), nullptr);
    EXPECT_EQ(table->vouchedEntity(QVariant(12)), nullptr);
}

TEST_F(SelectStandard, OnlyALeftButtonMoveOfTheStartDistanceStartsADrag)
{
    storeItem<CBoard>("Shelf");
    open(StandardDataProviderFactory::kBoards);
    StandardsTableWidget* table = dialog->table();
    table->selectRow(0);
    QWidget* viewport = table->viewport();
    const QPoint start = table->visualItemRect(table->item(0, 0)).center();
    const int distance = QApplication::startDragDistance();
    int drags = 0;
    // Presses at the start, moves by the given number of pixels and releases. The move is built by
    // hand: no button changed during it, so the held one goes into the argument after NoButton.
    const auto move = [&](Qt::MouseButton button, int by) {
        QTest::mousePress(viewport, button, {}, start);
        QMouseEvent moved(QEvent::MouseMove, start + QPoint(by, 0), viewport->mapToGlobal(start + QPoint(by, 0)),
                          Qt::NoButton, button, Qt::NoModifier);
        // Must be queued before the move is sent. A drag runs its own event loop inside sendEvent,
        // and this timer fires there, counts the drag and cancels it; without it the call would
        // not return. If no drag starts, the timer fires in processEvents and finds nothing to
        // count. The count relies on the drag being a child of the table.
        QTimer::singleShot(0, table, [&] {
            if (table->findChild<QDrag*>())
                ++drags;
            QDrag::cancel();
        });
        QApplication::sendEvent(viewport, &moved);
        QTest::mouseRelease(viewport, button, {}, start + QPoint(by, 0));
        QApplication::processEvents();
    };
    // One pixel short of the distance is too little, and the right button does not drag even
    // beyond it. Exactly the distance is enough.
    move(Qt::LeftButton, distance - 1);
    move(Qt::RightButton, distance + 5);
    EXPECT_EQ(drags, 0);
    move(Qt::LeftButton, distance);
    EXPECT_EQ(drags, 1);
}

TEST_F(SelectStandard, RenamingAsksWithTheLibraryAssemblyTextAndAgainForATakenName)
{
    storeItem<CBoard>("Shelf");
    storeItem<CBoard>("Top");
    open(StandardDataProviderFactory::kBoards);
    dialog->table()->selectRow(0);
    // The first answer is taken by the other board, so a second question must follow, and "Bottom"
    // answers that one.
    prompt->texts = {QString("Top"), QString("Bottom")};
    QTest::mouseClick(button("pushRenameButton"), Qt::LeftButton);

    ASSERT_EQ(prompt->textQuestions.size(), 2u);
    EXPECT_EQ(prompt->textQuestions[0].title, "Plankvane");
    EXPECT_EQ(prompt->textQuestions[0].text, "Rename library assembly.");
    EXPECT_EQ(prompt->textQuestions[1].text, "Name 'Top' already in use. Please provide a different name.");
    // The renamed board keeps its place in row 0; the row is not added again at the end.
    EXPECT_EQ(rows(), QStringList({"Bottom", "Top"}));
    EXPECT_EQ(names("board", "board_board_name"), QStringList({"Bottom", "Top"}));
}

TEST_F(SelectStandard, DeletingTheLastRowDisablesTheButtonsAndARefusedDeletionKeepsTheRow)
{
    storeItem<CDrawer>("Box");
    storeItem<CDrawer>("Tray");
    open(StandardDataProviderFactory::kDrawers);
    // Already enabled after loading, before the test selects a row.
    EXPECT_TRUE(button("pushDeleteButton")->isEnabled());
    dialog->table()->selectRow(0);
    // Answer 0 is the one that confirms. It is set again before every click that asks.
    prompt->answers = {0};
    QTest::mouseClick(button("pushDeleteButton"), Qt::LeftButton);
    EXPECT_EQ(prompt->questions.back().text, "Are you sure you want to permanently delete 'Box' from your database?");
    EXPECT_EQ(rows(), QStringList({"Tray"}));

    refuse("DELETE", "drawer");
    dialog->table()->selectRow(0);
    prompt->answers = {0};
    QTest::mouseClick(button("pushDeleteButton"), Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList({"Tray"}));
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(names("drawer", "drawer_drawer_name"), QStringList({"Tray"}));

    // The trigger is named after the operation and the table given to refuse(). Once it is gone,
    // the same deletion can succeed.
    execute("DROP TRIGGER refuse_DELETE_drawer");
    prompt->answers = {0};
    // No row is selected anew here: the refused deletion has left Tray selected, and this click
    // acts on it.
    QTest::mouseClick(button("pushDeleteButton"), Qt::LeftButton);
    EXPECT_EQ(dialog->table()->rowCount(), 0);
    EXPECT_FALSE(button("pushDeleteButton")->isEnabled());
    EXPECT_FALSE(button("pushRenameButton")->isEnabled());
    EXPECT_EQ(count("drawer"), 0);
}

} // namespace

// A note an older version let in, as the file holds it: the list shows its start.
TEST_F(SelectStandard, AKeptNoteIsListedInPart)
{
    storeAssembly("Base Cabinet", {700, 600, 500});
    ASSERT_EQ(kept_note::store(databasePath(), "assembly", "assembly_assembly_notes",
                               "assembly_assembly_name = 'Base Cabinet'"),
              1);
    open(StandardDataProviderFactory::kAssemblies);
    ASSERT_EQ(rows(), QStringList({"Base Cabinet"}));
    const QString shown = dialog->table()->item(0, 7)->text();
    // The limit lies above the cut text so that the words after it fit, yet well below the length
    // of a note shown in full.
    EXPECT_LT(shown.size(), EditLimits::kMaxShownNoteLength + 200);
    EXPECT_TRUE(shown.startsWith(QString(EditLimits::kMaxShownNoteLength, 'N') + "…"));
}
