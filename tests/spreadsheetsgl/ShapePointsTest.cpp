// The shape control points sheet: its headers by the board's thickness direction, the rows of
// the outline points, the edits it announces in the model's order of coordinates and the
// refusals, and the board-details panel's dialog that hosts it.

#include "DetailsFixture.h"
#include "FieldEntries.h"

#include "Forms/BoardDetailsForm.h"
#include "ui/help/CHelpDialog.h"
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetForm.h"
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetWidget.h"
#include "Model/CProject.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/PendingEdits.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

using namespace sheets;

namespace {

// Shows the sheet in a window of its own over a loaded shop project. A test first calls showBoard
// to fill the sheet, then reads its cells or drives it with mouse and keys.
class ShapePoints : public DetailsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because openShop needs its controller, and the shop is loaded
        // before the form exists, so each test starts from a sheet that has not yet been told of a
        // board.
        DetailsFixture::SetUp();
        openShop();
        form = std::make_unique<ShapeSpreadsheetForm>(nullptr);
        form->resize(800, 300);
        form->show();
        form->activateWindow();
        // openEditor finds the editor through QApplication::focusWidget(), which is null while no
        // window of the application is active, so the wait must succeed before any test types.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        // The form goes before the base takes its own parts down, so no sheet is left to react to
        // that.
        form.reset();
        DetailsFixture::TearDown();
    }

    // Into the board's level; the sheet reloads as surface-edit mode is switched on.
    void showBoard(const ItemIdentifier& board)
    {
        enter(eBoardInAssemblyLevel, board);
        controller->emitModelChanged({CActionInfo(eSurfaceEditMode, nullptr)});
        QCoreApplication::processEvents();
    }

    ShapeSpreadsheetWidget* sheet() const { return form->widget(); }
    QStringList headers() const
    {
        QStringList texts;
        for (int c = 0; c < sheet()->columnCount(); ++c)
            texts << sheet()->horizontalHeaderItem(c)->text();
        return texts;
    }
    // item() gives null for a cell outside the table, so a test has to know that the row exists
    // before it reads one.
    QString text(int row, int column) const { return sheet()->item(row, column)->text(); }

    void doubleClick(int row, int column)
    {
        // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not
        // to the sheet itself.
        const QRect cell = sheet()->visualItemRect(sheet()->item(row, column));
        // A double click is the press of a click followed by the second press.
        QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(sheet()->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }

    // The cell's editor: the length entry, which takes the focus as it opens.
    FractionSpinBox* openEditor(int row, int column)
    {
        doubleClick(row, column);
        return qobject_cast<FractionSpinBox*>(QApplication::focusWidget());
    }

    void typeInto(int row, int column, const QString& value)
    {
        FractionSpinBox* editor = openEditor(row, column);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, and its
        // own check of the edits then fails as well.
        ASSERT_TRUE(editor) << "an editor opened";
        commit(*editor, value);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ShapeSpreadsheetForm> form;
};

// The four rows are the corners of a plain rectangle. The Index column counts from 1, while rows,
// and the point numbers in the signals, count from 0.
TEST_F(ShapePoints, AFlatBoardGivesFourRowsWithEmptyGreyTangents)
{
    showBoard(kSide);
    EXPECT_EQ(headers(), QStringList({"Index", "Point Left", "Point Front", "Tangent1 Left", "Tangent1 Front",
                                      "Tangent2 Left", "Tangent2 Front"}));
    ASSERT_EQ(sheet()->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(text(r, 0), QString::number(r + 1));
        // Columns 3 to 6 are the two tangents. They stay in the table for a straight outline, but
        // are greyed out and cannot be edited.
        for (int c = 3; c < 7; ++c) {
            EXPECT_TRUE(text(r, c).isEmpty());
            EXPECT_EQ(sheet()->item(r, c)->background().color(), QColor(200, 200, 200));
            EXPECT_FALSE(sheet()->item(r, c)->flags() & Qt::ItemIsEditable);
        }
    }
}

// One thickness direction with the two axis words expected in the headers, in column order. The
// axis the board is thick along is the one left out: thick in height leaves Left and Front.
struct HeaderRow
{
    const char* name;
    eDimensionNames thickness;
    const char* a;
    const char* b;
};

class ShapePointHeaders : public ShapePoints, public ::testing::WithParamInterface<HeaderRow>
{
};

TEST_P(ShapePointHeaders, NameTheFaceAxes)
{
    // Set before showBoard, because the headers are built from the direction the board has when
    // the sheet loads.
    boardOf(kSide)->setBoardThicknessDirection(GetParam().thickness);
    showBoard(kSide);
    const QString a = GetParam().a;
    const QString b = GetParam().b;
    EXPECT_EQ(headers(), QStringList({"Index", "Point " + a, "Point " + b, "Tangent1 " + a, "Tangent1 " + b,
                                      "Tangent2 " + a, "Tangent2 " + b}));
}

INSTANTIATE_TEST_SUITE_P(Thickness, ShapePointHeaders,
                         ::testing::Values(HeaderRow{"Height", eHeight, "Left", "Front"},
                                           HeaderRow{"Width", eWidth, "Front", "Bottom"},
                                           HeaderRow{"Depth", eDepth, "Left", "Bottom"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty model still leaves all seven columns. Each header keeps the space after its first word,
// so "Point " with nothing behind it is the exact text expected.
TEST_F(ShapePoints, WithoutABoardTheHeadersCarryNoAxisWords)
{
    controller->newModel();
    controller->emitModelChanged({CActionInfo(eSurfaceEditMode, nullptr)});
    EXPECT_EQ(sheet()->rowCount(), 0);
    EXPECT_EQ(headers(), QStringList({"Index", "Point ", "Point ", "Tangent1 ", "Tangent1 ", "Tangent2 ", "Tangent2 "}));
}

// Adds a receiver that stores every announced coordinate. The connection also makes editing
// possible at all: without a receiver the sheet opens no editor, as WithoutAReceiverNoEditorOpens
// shows.
class RecordedEdits : public ShapePoints
{
protected:
    void SetUp() override
    {
        ShapePoints::SetUp();
        CBoard* side = boardOf(kSide);
        // A board thick in width shows its axes in the opposite order to the model's, so column 1
        // belongs to param 2 and column 2 to param 1. The first point gets different values, 10
        // and 20, so that swapped columns would show.
        side->setBoardThicknessDirection(eWidth);
        side->setDimensions({100, 18, 400});
        side->getContourPointByIndex(0)->setLocationX(10);
        side->getContourPointByIndex(0)->setLocationY(20);
        showBoard(kSide);
        // The form is the context object, so the connection ends when TearDown destroys it and the
        // lambda cannot run afterwards.
        QObject::connect(sheet(), &ShapeSpreadsheetWidget::manualChangeOfContour, form.get(),
                         [this](int point, int param, double value) { edits.push_back({point, param, value}); });
    }

    struct Edit
    {
        int point;
        int param;
        double value;
        // Values are compared exactly, without a tolerance, so an expected number has to be the
        // very double that the sheet announces.
        bool operator==(const Edit& o) const { return point == o.point && param == o.param && value == o.value; }
    };
    std::vector<Edit> edits;
};

// The two columns differ in conversion as well as in order. On a board of height 100, 25 typed in
// column 1 comes out as param 2 with 100 - 25 = 75, while 12 typed in column 2 comes out as param
// 1 unchanged.
TEST_F(RecordedEdits, AWidthThickBoardShowsYThenXAndAnnouncesInModelOrder)
{
    EXPECT_EQ(text(0, 1), "20") << "Point Front is the model's Y";
    EXPECT_EQ(text(0, 2), "10") << "Point Bottom is the model's X";
    typeInto(0, 1, "25");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0], (Edit{0, 2, 75})) << "the height less the value, as the model's Y";
    typeInto(0, 2, "12");
    ASSERT_EQ(edits.size(), 2u);
    EXPECT_EQ(edits[1], (Edit{0, 1, 12}));
}

// A cell's editor over the table of every numeric field's texts, in a metric and an imperial
// project: a coordinate taken whole is announced; a refused one keeps the editor open with its
// reason, announces nothing, and Escape gives the old text back.
struct CellRow
{
    FieldEntry entry;
    bool imperial;
};

// Called while the tests are being registered, before any fixture is set up, so it can use neither
// the controller nor a widget.
std::vector<CellRow> cellRows()
{
    std::vector<CellRow> rows;
    for (const bool imperial : {false, true})
        for (const FieldEntry& entry : fieldEntries(imperial))
            rows.push_back({entry, imperial});
    return rows;
}

class CellEntry : public RecordedEdits, public ::testing::WithParamInterface<CellRow>
{
};

TEST_P(CellEntry, IsAnnouncedWholeOrRefusedInTheOpenEditor)
{
    const CellRow& row = GetParam();
    if (row.imperial) {
        controller->accessModel()->getCurrentProject()->setUnits(eUnits::eImperial);
        // SetUp has already loaded the sheet in the project's first units; loading it again makes
        // the editor follow the new ones.
        showBoard(kSide);
    }
    // Column 2 is announced as typed, so the entry's meaning can be compared directly, without the
    // subtraction that column 1 would need.
    FractionSpinBox* editor = openEditor(0, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->isImperial(), row.imperial);
    EXPECT_DOUBLE_EQ(editor->value(), 10);
    // The view deletes a closed editor later, from the event loop. The guarded pointer turns null
    // at that moment, so waiting for null is how the test sees that the editor has closed.
    const QPointer<FractionSpinBox> open(editor);
    commit(*editor, QString::fromUtf8(row.entry.typed));
    // Asked before the wait, because it takes the editor by reference and a taken text leads to
    // the editor's deletion.
    if (fieldTakes(row.entry, *editor)) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(edits[0], (Edit{0, 1, *row.entry.meaning}));
        return;
    }
    ASSERT_FALSE(open.isNull()) << "the editor stays open with the reason";
    EXPECT_FALSE(editor->refusal().isEmpty());
    EXPECT_FALSE(editor->findChild<QLineEdit*>()->toolTip().isEmpty());
    EXPECT_TRUE(edits.empty());
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
    EXPECT_EQ(text(0, 2), "10");
    EXPECT_TRUE(edits.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, CellEntry, ::testing::ValuesIn(cellRows()),
                         [](const ::testing::TestParamInfo<CellRow>& info) {
                             // The prefix keeps test names unique, since an entry of the same name
                             // may occur in both unit systems.
                             return std::string(info.param.imperial ? "Imperial_" : "Metric_") + info.param.entry.name;
                         });

TEST_F(RecordedEdits, ARefusedMoveGivesTheOldTextBack)
{
    typeInto(0, 1, "25");
    ASSERT_EQ(text(0, 1), "25");
    // Param 2 leads back to column 1. The 20 is shown as given, without the subtraction an
    // announced edit goes through.
    sheet()->slot_movePointManuallyFails(0, 2, 20);
    EXPECT_EQ(text(0, 1), "20") << "the refusal names the model's Y, shown first";
}

// A save or a leave with a cell's editor open takes its length as Return takes it, or stops with
// the editor's reason and keeps it open.
TEST_F(RecordedEdits, TheCellBeingTypedIsTakenOrRefusedBeforeTheProjectIsWritten)
{
    struct Row
    {
        const char* name;
        QString keys;
        bool taken;
    };
    // The order matters little to the result: the edits are cleared for each row, and selectAll
    // makes the keys replace whatever the cell held.
    const Row rows[] = {{"a length", "12", true}, {"not a length", "abc", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        edits.clear();
        FractionSpinBox* editor = openEditor(0, 2);
        ASSERT_NE(editor, nullptr);
        const QPointer<FractionSpinBox> open(editor);
        editor->selectAll();
        // Typed without Return and without leaving the cell, so nothing is committed yet and any
        // edit recorded below comes from applyFocused, which works on the widget that has the
        // focus.
        QTest::keyClicks(editor, row.keys);
        QString reason;
        EXPECT_EQ(PendingEdits::applyFocused(reason), row.taken) << reason.toStdString();
        if (row.taken) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); })) << "the editor closes";
            ASSERT_EQ(edits.size(), 1u);
            EXPECT_EQ(edits[0], (Edit{0, 1, 12}));
            continue;
        }
        EXPECT_TRUE(reason.contains(row.keys)) << reason.toStdString();
        ASSERT_FALSE(open.isNull()) << "the editor stays open with the reason";
        EXPECT_TRUE(edits.empty());
        // Drops the refused text, so no editor is left open at the end.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// A single click on a cell that cannot be edited still selects: row 2, whose Index reads 3, is
// announced as point 2.
TEST_F(RecordedEdits, AClickOnAnEmptyTangentSelectsThePoint)
{
    QSignalSpy selections(sheet(), &ShapeSpreadsheetWidget::manualChangeOfSelection);
    const QRect cell = sheet()->visualItemRect(sheet()->item(2, 4));
    QTest::mouseClick(sheet()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(selections.size(), 1);
    EXPECT_EQ(selections[0][0].toInt(), 2);
    EXPECT_EQ(selections[0][1].toInt(), 1);
}

TEST_F(ShapePoints, WithoutAReceiverNoEditorOpens)
{
    showBoard(kSide);
    doubleClick(0, 1);
    // The search covers hidden line edits too, so visibility is tested for each one found instead
    // of expecting none.
    for (const QLineEdit* editor : sheet()->findChildren<QLineEdit*>())
        EXPECT_FALSE(editor->isVisible()) << "no editor for a sheet whose edits reach nothing";
    EXPECT_EQ(sheet()->editState(), ShapeSpreadsheetWidget::eEditing) << "the edit state still follows the click";
}

TEST_F(ShapePoints, TheBoardDetailsPanelShowsTheSheetInItsDialog)
{
    BoardDetailsForm panel(eBoardInAssembly, nullptr);
    ASSERT_NE(panel.shapeSpreadsheetDialog(), nullptr);
    EXPECT_FALSE(panel.shapeSpreadsheetDialog()->isVisible());
    // Returns with the dialog still shown. If it waited for the dialog to be closed, the checks
    // below would never be reached.
    panel.onShapeSpreadsheet();
    EXPECT_TRUE(panel.shapeSpreadsheetDialog()->isVisible());
    EXPECT_EQ(panel.shapeSpreadsheetDialog()->windowTitle(), "Shape control points");
    EXPECT_EQ(panel.shapeSpreadsheetDialog()->helpTopic(), "shapecontrolpoints.html");
    EXPECT_EQ(panel.shapeSpreadsheet()->parentWidget(), panel.shapeSpreadsheetDialog());
    panel.shapeSpreadsheetDialog()->close();
}

} // namespace
