// The material table model and its filter, the table-widget cell helpers and the combo-box
// names and icon cache, offscreen on a real database.

#include "TextureFolders.h"

#include "Materials/MaterialUtils.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "commands/CController.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/QTableWidgetUtility.h"
#include "ui/materials/Private/MaterialTableModel.h"
#include "ui/materials/Private/MaterialTableTypeProxyFilter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalMapper>
#include <QTableWidget>
#include <QTest>

#include <stdexcept>

namespace
{
class MaterialTables : public TextureFolders
{
protected:
    // Writes straight through the persistence functions, without a command or the controller.
    // Table models therefore have to be built, or refreshed, after the rows are stored.
    int store(const char* name, int type, const QString& file = QString())
    {
        CMaterial material;
        material.setName(name);
        material.setTextureType(type);
        // The same length for each material; the model test expects to read it back as "1250".
        material.setLength(1250);
        if (!file.isEmpty()) {
            CTextureImage image(picture(file, Qt::red));
            EXPECT_TRUE(persistence::insertTextureImage(image, false));
            material.setTextureImage(&image);
        }
        EXPECT_TRUE(persistence::insertMaterial(material));
        return material.getId();
    }

    // Takes the abstract model, so the same helper reads the table model and the filter on top of
    // it. Column 1 holds the title.
    static QStringList titles(const QAbstractItemModel& model)
    {
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.index(row, 1).data().toString();
        return shown;
    }
};

TEST_F(MaterialTables, ModelShowsEveryMaterialWithItsIdInEveryColumn)
{
    const int oak = store("Oak", 0, "oak.png");
    // Without a name the title comes from the picture file: maple.jpg is shown as "maple".
    store("", 1, "maple.jpg");
    MaterialTableModel model;
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 10);
    // The id is available from each cell, so a caller can find the material whichever column was
    // clicked.
    for (int column = 0; column < 10; ++column)
        EXPECT_EQ(model.index(0, column).data(MaterialTableModel::MaterialIdRole).toInt(), oak);
    EXPECT_EQ(model.index(0, 2).data().toString(), "Solid Lumber");
    EXPECT_EQ(model.index(0, 4).data().toString(), "1250") << "without a project, in inches";
    EXPECT_EQ(model.index(1, 1).data().toString(), "maple");
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
    // Column titles are given for the vertical orientation too: section 3 is a column number here,
    // although the model has just two rows.
    EXPECT_EQ(model.headerData(3, Qt::Vertical, Qt::DisplayRole).toString(), "Grain direction");
    EXPECT_EQ(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).toString(), "Delete");
}

// In an inch project the sizes read as every field writes inches: the sheet in inches whole or in
// fractions; the sheet bought by the millimetre as it is bought, not in inches to six decimals.
TEST_F(MaterialTables, InAnInchProjectSizesAreWrittenAsTheShopNamesThem)
{
    CMaterial ply;
    ply.setName("Birch Plywood 3/4 in");
    ply.setTextureType(1);
    ply.setUnits(eUnits::eImperial);
    ply.setLength(96);
    ply.setWidth(48);
    ply.setThickness(0.75);
    ASSERT_TRUE(persistence::insertMaterial(ply));
    CMaterial board;
    board.setName("Board 18 mm");
    board.setTextureType(1);
    board.setUnits(eUnits::eMetric);
    board.setLength(2440);
    board.setWidth(1220);
    board.setThickness(18);
    ASSERT_TRUE(persistence::insertMaterial(board));
    CController* controller = CController::getController();
    controller->newModel();
    auto* project = new CProject;
    // The units have to be set and the project made current before the table model is built,
    // because the format of the sizes depends on them.
    project->setUnits(eUnits::eImperial);
    static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    MaterialTableModel model;
    // Drops the project before the texts are read. They are still expected in the inch project's
    // form, so the units count when the model is built and not when a cell is read.
    controller->newModel();
    ASSERT_EQ(model.rowCount(), 2);
    // Length, width and thickness of a row, from columns 4, 5 and 6.
    const auto row = [&model](int r) {
        return QStringList{model.index(r, 4).data().toString(), model.index(r, 5).data().toString(),
                           model.index(r, 6).data().toString()};
    };
    // The imperial sheet has no unit after its numbers, and 0.75 becomes the fraction 3/4.
    EXPECT_EQ(row(0), (QStringList{"96", "48", "3/4"}));
    // Converted, 2440 mm would be about 96.063 inches. A sheet whose own units differ from the
    // project's keeps its millimetres and says so with "mm".
    EXPECT_EQ(row(1), (QStringList{"2440 mm", "1220 mm", "18 mm"})) << "as the sheet is bought";

    auto* metric = new CProject;
    metric->setUnits(eUnits::eMetric);
    static_cast<CModel*>(controller->accessModel())->setCurrentProject(metric);
    MaterialTableModel inMillimetres;
    controller->newModel();
    // The same 18 mm sheet in a metric project: its units now match the project's, so the text has
    // no "mm" and gets two decimals.
    EXPECT_EQ(inMillimetres.index(1, 6).data().toString(), "18.00") << "millimetres in two decimals";
}

TEST_F(MaterialTables, UnknownTypeShowsNoNameAndRefreshDoesNotDuplicate)
{
    // 7 lies outside the known types. The row must still be listed, with an empty type text
    // instead of an exception.
    store("Odd", 7);
    store("Ash", 2);
    MaterialTableModel model;
    EXPECT_EQ(model.index(0, 2).data().toString(), "");
    // Counts resets so that refresh is seen to replace the rows in one reset; two rows afterwards
    // show that they were not appended to the old ones.
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    model.refresh();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(titles(model), QStringList{"Ash"});
}

TEST_F(MaterialTables, FilterNarrowsByTypeAndTitlePattern)
{
    store("Oak", 0);
    store("Red OAK", 1);
    store("Smoked oak veneer", 1);
    store("Birch", 1);
    store("Soak", 2);
    MaterialTableModel model;
    MaterialTableTypeProxyFilter filter;
    filter.setSourceModel(&model);
    // Type 1 alone, with no name filter yet: Oak (0) and Soak (2) drop out and the order of the
    // source model is kept.
    filter.setAllowedTextureType(1);
    EXPECT_EQ(titles(filter), (QStringList{"Red OAK", "Smoked oak veneer", "Birch"}));
    // -1 lifts the type filter, so the name checks below run over all five materials.
    filter.setAllowedTextureType(-1);
    // The pattern is searched anywhere in the title and without regard to case, so Soak and Red
    // OAK match. With "^oak" the match has to start the title, which leaves Oak.
    filter.setNameFilter("oak");
    EXPECT_EQ(titles(filter), (QStringList{"Oak", "Red OAK", "Smoked oak veneer", "Soak"}));
    filter.setNameFilter("^oak");
    EXPECT_EQ(titles(filter), QStringList{"Oak"});
    // An unclosed bracket is no valid pattern. It matches nothing, rather than letting every row
    // through.
    filter.setNameFilter("(");
    EXPECT_EQ(filter.rowCount(), 0);
}

TEST(MaterialTitle, NameOrFileNameUpToItsFirstDot)
{
    CMaterial walnut;
    walnut.setName("Walnut");
    // Two dots in the file name tell the first from the last: the title is "oak", not "oak.board".
    CTextureImage anything(3, "oak.board.jpg", "1", false, false, QImage());
    walnut.setTextureImage(&anything);
    EXPECT_EQ(materialUtils::title(&walnut), "Walnut");
    CMaterial unnamed;
    unnamed.setTextureImage(&anything);
    EXPECT_EQ(materialUtils::title(&unnamed), "oak");
    // With neither name nor picture the title is empty, so callers need no check of their own
    // before asking for it.
    const CMaterial colourOnly;
    EXPECT_EQ(materialUtils::title(&colourOnly), "");
}

// Editing widgets report their row, also after a row went in above them and the columns were
// remapped; a remap of another kind leaves a column alone.
TEST(CellHelpers, WidgetsReportTheirRowAfterAnInsertAndRemap)
{
    QTableWidget table(2, 3);
    QSignalMapper mapper;
    std::vector<int> reported;
    QObject::connect(&mapper, qOverload<int>(&QSignalMapper::mapped), [&](int row) { reported.push_back(row); });
    std::vector<QPushButton*> buttons;
    std::vector<QComboBox*> combos;
    for (int row = 0; row < 2; ++row) {
        // The helpers return the widget they put in the cell, which lets the test drive it
        // directly after its row has moved.
        buttons.push_back(QTableWidgetUtility::setButtonItem(&table, row, 0, &mapper, "Go"));
        combos.push_back(QTableWidgetUtility::setComboBoxItem(&table, row, 1, &mapper));
        combos.back()->addItems({"a", "b"});
        QTableWidgetUtility::setLineEditItem(&table, row, 2, &mapper);
    }
    // A button cell has no table item behind it, while a combo cell has a sortable one.
    EXPECT_EQ(table.item(0, 0), nullptr);
    EXPECT_NE(dynamic_cast<QTableWidgetUtility::QTableWidgetSortableItem*>(table.item(0, 1)), nullptr);
    // Filling an empty combo box moves its current index from -1 to 0, which can already report a
    // row; such reports are not part of the test.
    reported.clear();
    // Moves both rows down by one: the second button and combo now stand in row 2 but are still
    // mapped to 1.
    table.insertRow(0);
    QTableWidgetUtility::remapButtons(&table, 0, &mapper);
    // Column 1 holds combo boxes, so remapping line edits there must change nothing. The button
    // then reports 2, its new row, and the combo still reports its old 1.
    QTableWidgetUtility::remapLineEdits(&table, 1, &mapper);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    combos[1]->setCurrentIndex(1);
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
    QTableWidgetUtility::remapComboBoxes(&table, 1, &mapper);
    reported.clear();
    // Back to index 0, because setting the index it already has would emit no change and report
    // nothing.
    combos[1]->setCurrentIndex(0);
    EXPECT_EQ(reported, std::vector<int>{2});
}

TEST(CellHelpers, SpinBoxesAreRemappedByBothSpinBoxKinds)
{
    QTableWidget table(2, 1);
    QSignalMapper mapper;
    int reported = -1;
    QObject::connect(&mapper, qOverload<int>(&QSignalMapper::mapped), [&](int row) { reported = row; });
    CalculatorSpinBox* spin = QTableWidgetUtility::setCalculatorSpinBoxItem(&table, 1, 0, &mapper);
    // Each pass adds a row on top, so the spin box goes from row 1 to 2 and then to 3. The second
    // function starts from a stale mapping again and has to correct it by itself.
    for (auto remap : {QTableWidgetUtility::remapSpinBoxes, QTableWidgetUtility::remapQDoubleSpinBoxes}) {
        table.insertRow(0);
        remap(&table, 0, &mapper);
        // The signal is emitted directly, so the test depends on neither focus nor key events.
        emit spin->editingFinished();
        EXPECT_EQ(reported, table.rowCount() - 1);
    }
}

TEST(CellHelpers, ItemsCarryIdsAndReadOnlyItemsCannotBeEdited)
{
    QTableWidget table(2, 3);
    QTableWidgetUtility::setTextItem(&table, 0, 0, std::string("Oak"), 7, 1.0);
    EXPECT_EQ(table.item(0, 0)->text(), "Oak");
    EXPECT_EQ(table.item(0, 0)->data(Qt::UserRole + 1).toString(), "Oak");
    EXPECT_EQ(QTableWidgetUtility::getId(&table, 0, 0), 7);
    // A cell without an item gives 0, and so does an id that is not a number, as checked next.
    EXPECT_EQ(QTableWidgetUtility::getId(&table, 1, 2), 0);
    QTableWidgetUtility::setTextItem(&table, 1, 0, QVariant("x"), QVariant("not a number"), QVariant(), 0);
    EXPECT_EQ(QTableWidgetUtility::getId(&table, 1, 0), 0);
    QTableWidgetItem* image = QTableWidgetUtility::setImageItem(&table, 0, 2, QPixmap(), 9);
    EXPECT_TRUE(image->icon().isNull());
    EXPECT_EQ(QTableWidgetUtility::getId(image), 9);

    QTableWidgetItem* fixed = QTableWidgetUtility::setTextItemReadonly(&table, 0, 1, "Fixed", 3, 0);
    // 33 is selectable (1) plus enabled (32); the editable flag (2) is not set. Typing therefore
    // changes nothing, while the cell can still be selected.
    EXPECT_EQ(int(fixed->flags()), 33);
    table.show();
    table.setCurrentCell(0, 1);
    QTest::keyClicks(table.viewport(), "abc");
    QTest::keyClick(table.viewport(), Qt::Key_Return);
    EXPECT_EQ(fixed->text(), "Fixed");
    EXPECT_TRUE(fixed->isSelected());
}

TEST(CellHelpers, RemovingSelectedRowsTakesEachRowOnceAndRecordsStoredIds)
{
    QTableWidget table(4, 2);
    for (int row = 0; row < 4; ++row) {
        // The ids by row are 10, 11, 0 and 13. Row 2 with its 0 stands for an entry that was never
        // stored.
        for (int column = 0; column < 2; ++column)
            QTableWidgetUtility::setTextItem(&table, row, column, QVariant(row), row == 2 ? 0 : 10 + row, QVariant(), 0);
    }
    // Holds an entry beforehand to show that the function adds to the map and does not clear it.
    // With nothing selected, neither map nor table changes.
    QMap<int, int> removed{{99, 99}};
    QTableWidgetUtility::removeSelectedRows(&table, removed);
    EXPECT_EQ(table.rowCount(), 4);
    EXPECT_EQ(removed.size(), 1);
    // Row 1 is selected in both columns but may be removed just once, or a neighbour would go with
    // it. Row 2 goes without being recorded because its id is 0, and row 3 is found through its
    // second column alone.
    table.item(1, 0)->setSelected(true);
    table.item(1, 1)->setSelected(true);
    table.item(2, 0)->setSelected(true);
    table.item(3, 1)->setSelected(true);
    QTableWidgetUtility::removeSelectedRows(&table, removed);
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), "0");
    EXPECT_EQ(removed, (QMap<int, int>{{11, 11}, {13, 13}, {99, 99}}));
}

struct NameCase
{
    QString (*name)(int);
    int value;
    const char* text;
};

TEST(ComboNames, TablesAndOutOfRange)
{
    for (const NameCase& c : {NameCase{QComboBoxUtility::getMaterialTypeName, 4, "All"},
                              NameCase{QComboBoxUtility::getMaterialTypeName, 1, "Sheet Goods"},
                              NameCase{QComboBoxUtility::getMaterialGroupName, 3, "Miscellaneous Material"},
                              NameCase{QComboBoxUtility::getGrainDirectionName, 2, "Length"},
                              NameCase{QComboBoxUtility::getUnitsMaterialName, 2, "Sheets"},
                              NameCase{QComboBoxUtility::getAcceptanceName, 1, "Accepted"}})
        EXPECT_EQ(c.name(c.value), c.text);
    // Caught by hand because the text of the exception is checked too, which EXPECT_THROW cannot
    // do.
    try {
        QComboBoxUtility::getGrainDirectionName(3);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Out of range.");
    }
    EXPECT_THROW(QComboBoxUtility::getMaterialTypeName(-1), std::out_of_range);
    QComboBox combo;
    combo.addItem("old");
    QComboBoxUtility::populateMaterialType(&combo);
    // The old entry is gone and types 0 to 3 are offered. "All" (4) has a name but is not among
    // the entries.
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), "Objects");
    EXPECT_EQ(combo.itemData(3).toInt(), 3);
}

TEST_F(MaterialTables, IconCacheIsReadAgainOnlyAfterItWasMarkedStale)
{
    // The cache is shared by all callers in the process, so it is marked stale before the test,
    // and again at the end so that these icons do not reach later code.
    QComboBoxUtility::invalidateTextures();
    QComboBox combo;
    QComboBoxUtility::populateTextures(&combo, 40, 40);
    // With no material stored there is still one entry, with id 0. Unknown ids fall back to its
    // index and indexes past the end to its id.
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.iconSize(), QSize(40, 40));
    EXPECT_EQ(QComboBoxUtility::getIndexById(12), 0);
    EXPECT_EQ(QComboBoxUtility::getIdByIndex(5), 0);

    const int oak = store("Oak", 0, "oak.png");
    EXPECT_EQ(QComboBoxUtility::getIndexById(oak), 0) << "still the old list";
    EXPECT_TRUE(QComboBoxUtility::getTextureById(oak).isNull());
    QComboBoxUtility::invalidateTextures();
    // Marking reads nothing by itself; this call is the first to ask again and so finds the
    // material, at index 1 behind the entry with id 0.
    EXPECT_EQ(QComboBoxUtility::getIndexById(oak), 1);
    EXPECT_EQ(QComboBoxUtility::getIdByIndex(1), oak);
    EXPECT_FALSE(QComboBoxUtility::getTextureById(oak).isNull());
    QComboBoxUtility::invalidateTextures();
}

// The bounding box of the red picture's pixels; the frame is drawn in black.
QRect pictureArea(const QImage& framed)
{
    // Starts as a null rectangle, which a union ignores, so the first red pixel sets the area.
    // With no red pixel it stays empty.
    QRect area;
    for (int y = 0; y < framed.height(); ++y) {
        for (int x = 0; x < framed.width(); ++x) {
            if (qRed(framed.pixel(x, y)) > 200)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST(FramedThumbnail, PictureIsFittedAndCentredInTheFrame)
{
    // 200 x 100 is scaled down to 66 x 33, so its left edge is (80 - 66) / 2 = 7 and its top (80 -
    // 33) / 2 = 23, rounded down. 40 x 40 already fits and is not enlarged, just centred at (80 -
    // 40) / 2 = 20.
    for (const auto& [size, placed] : {std::pair{QSize(200, 100), QRect(7, 23, 66, 33)},
                                       std::pair{QSize(40, 40), QRect(20, 20, 40, 40)}}) {
        QPixmap picture(size);
        picture.fill(Qt::red);
        const QImage framed = QComboBoxUtility::resizeTexturePixmap(picture).toImage();
        EXPECT_EQ(framed.size(), QSize(80, 80));
        EXPECT_EQ(pictureArea(framed), placed);
        // x = 6 lies just left of the widest picture, so this pixel belongs to the frame for both
        // sizes. The corner at (2, 2) is outside it and transparent.
        EXPECT_EQ(qAlpha(framed.pixel(6, 40)), 255) << "frame";
        EXPECT_EQ(qAlpha(framed.pixel(2, 2)), 0);
    }
    // A null pixmap must be accepted and leave no red pixel.
    EXPECT_TRUE(pictureArea(QComboBoxUtility::resizeTexturePixmap(QPixmap()).toImage()).isEmpty());
}
}
