// The material picker with its icon table, the material and texture combo boxes, the smaller
// add-material dialog and the colour-picking combo box, on a real database with an open project.

#include "FieldEntries.h"
#include "DialogDriving.h"
#include "MaterialDialogsFixture.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/UpdateMaterialCommand.h"
#include "ui/materials/CAddNewMaterialDialog.h"
#include "ui/materials/IconTableItemDelegate.h"
#include "ui/materials/MaterialComboBox.h"
#include "ui/materials/MaterialPickerWidget.h"
#include "ui/materials/TextureComboBox.h"
#include "ui/widgets/TexturesCombobox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QTableWidget>

#include <tuple>

namespace
{
// Table reading and mouse helpers shared by the tests here and by the fixtures derived from this
// one. A picker is passed in by reference, so each test decides when it is built. That matters
// because several tests store materials or change the project first.
class Pickers : public MaterialDialogsFixture
{
protected:
    QTableWidget* tableOf(MaterialPickerWidget& picker) const
    {
        return child<QTableWidget>(&picker, "materialTblWgt");
    }

    // Reads column 0 from top to bottom, so a name's position in the list is also its table row.
    // The double click helper and the highlight checks rely on this to find a row by name.
    QStringList rowsOf(MaterialPickerWidget& picker) const
    {
        QStringList names;
        QTableWidget* table = tableOf(picker);
        for (int row = 0; row < table->rowCount(); ++row)
            names << table->item(row, 0)->text();
        return names;
    }

    // Void because the ASSERT below needs it. A name that is not in the table gives row -1 and
    // ends this helper, but not the calling test.
    void doubleClickRow(MaterialPickerWidget& picker, const QString& name)
    {
        QTableWidget* table = tableOf(picker);
        const int row = rowsOf(picker).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        // The rectangle is in viewport coordinates, and an item view takes mouse events on its
        // viewport, so both clicks go there and not to the table itself.
        const QPoint centre = table->visualItemRect(table->item(row, 0)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    }

    // A stored picture row of a file, not tied to any material.
    int storeTexture(const QString& file, QColor colour)
    {
        // The id is read after the insert, so a test can compare it with the id a combo box
        // reports. EXPECT is used because ASSERT cannot appear in a function that returns a value.
        CTextureImage image(picture(file, colour));
        EXPECT_TRUE(persistence::insertTextureImage(image, false));
        return image.getId();
    }
};

// With no rows there is no current material, so OK must emit nothing and the getter must return
// null. The name lookup for an id without a row gives an empty string; QString comparison treats
// null and empty as equal.
TEST_F(Pickers, AnEmptyDatabaseGivesAnEmptyTableThatPicksNothing)
{
    MaterialPickerWidget picker;
    picker.show();
    QSignalSpy picked(&picker, &MaterialPickerWidget::materialSelected);
    EXPECT_EQ(tableOf(picker)->rowCount(), 0);
    click(&picker, "okBtn");
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(picker.getCurrentMaterial(), nullptr);
    EXPECT_EQ(picker.getMatName(5), QString());
}

TEST_F(Pickers, TheTableIsSortedNamesFallBackToTheFileAndTypesFilterIt)
{
    storeMaterial("Walnut", 0);
    storeMaterial("Birch", 1);
    // Stored without a name, so the table has to take its text from the picture's file. The
    // picture is inserted before the material that points to it.
    CMaterial unnamed;
    unnamed.setTextureType(1);
    // Two dots on purpose: the expected text is "oak", so the name is cut at the first dot.
    // Cutting at the last one would give "oak.board".
    CTextureImage image(picture("oak.board.png", Qt::darkYellow));
    ASSERT_TRUE(persistence::insertTextureImage(image, false));
    unnamed.setTextureImage(&image);
    ASSERT_TRUE(persistence::insertMaterial(unnamed));

    MaterialPickerWidget picker;
    // The order ignores case. Compared by character code, the lower-case "oak" would come after
    // "Walnut".
    EXPECT_EQ(rowsOf(picker), (QStringList{"Birch", "oak", "Walnut"}));
    // The first row is current without any click, so a picker that has rows starts with a
    // selection.
    EXPECT_EQ(tableOf(picker)->currentRow(), 0);
    EXPECT_NE(dynamic_cast<IconTableItemDelegate*>(tableOf(picker)->itemDelegate()), nullptr);
    EXPECT_EQ(tableOf(picker)->horizontalHeaderItem(0)->text(), "Material Name");
    EXPECT_EQ(tableOf(picker)->horizontalHeaderItem(0)->foreground().color(), QColor(Qt::darkBlue));
    EXPECT_EQ(tableOf(picker)->columnWidth(0), 152);

    // The rows are compared after the reload, which applies the type just set. Type 1 leaves Birch
    // and the unnamed material; Walnut has type 0.
    picker.setMatType(1);
    picker.reloadMaterials();
    EXPECT_EQ(rowsOf(picker), (QStringList{"Birch", "oak"}));
    picker.show();
    // The radio button filters the rows at once to type 0, but does not replace the type given to
    // setMatType. The next reload therefore brings the type 1 rows back.
    clickBox(child<QRadioButton>(&picker, "solidLumberRdBtn"));
    EXPECT_EQ(rowsOf(picker), QStringList{"Walnut"});
    picker.reloadMaterials();
    EXPECT_EQ(rowsOf(picker), (QStringList{"Birch", "oak"})) << "the type set last stays";
}

TEST_F(Pickers, TheOpenProjectsMaterialsAreHighlighted)
{
    const int oak = storeMaterial("Oak");
    storeMaterial("Pine");
    int id = -1;
    // The board is changed in the open project before the picker is built, so the picker finds Oak
    // in use while filling its table. Nothing is saved in between.
    loadedBase()->getBoardByNumber(0, id)->setTextureId(oak);
    MaterialPickerWidget picker;
    QTableWidget* table = tableOf(picker);
    EXPECT_EQ(table->item(rowsOf(picker).indexOf("Oak"), 0)->background().color(), QColor(225, 255, 255));
    // NoBrush means that no background was set on the item at all, which is different from a white
    // one.
    EXPECT_EQ(table->item(rowsOf(picker).indexOf("Pine"), 0)->background().style(), Qt::NoBrush);
    controller->newModel();
    MaterialPickerWidget withoutProject;
    // Row 0 is Oak by sort order, the same row that was coloured above. After newModel its board
    // is gone, so the highlight has to be gone too.
    EXPECT_EQ(tableOf(withoutProject)->item(0, 0)->background().style(), Qt::NoBrush);
}

TEST_F(Pickers, ADoubleClickPicksAndAnUnknownIdKeepsTheSelection)
{
    storeMaterial("Oak");
    const int pine = storeMaterial("Pine");
    MaterialPickerWidget picker;
    picker.show();
    picker.setCurrentMat(pine);
    // Just two materials are stored, so 9999 matches no row. The call must leave Pine current and
    // neither clear the selection nor move it to the first row.
    picker.setCurrentMat(9999);
    ASSERT_NE(picker.getCurrentMaterial(), nullptr);
    EXPECT_EQ(picker.getCurrentMaterial()->getId(), pine);
    QSignalSpy picked(&picker, &MaterialPickerWidget::materialSelected);
    doubleClickRow(picker, "Oak");
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.front().at(0).toString(), "Oak");
    // The lookup goes by id and not by the current row, which is Oak after the double click.
    EXPECT_EQ(picker.getMatName(pine), "Pine");
}

// Both combo boxes use one picker as their popup. Opening a popup connects that combo box to the
// picker, and closing one disconnects every combo box, so a pick reaches a combo box after it has
// been opened again.
TEST_F(Pickers, TheSharedPickerIsDisconnectedFromEveryComboWhenOneCloses)
{
    const int oak = storeMaterial("Oak");
    MaterialPickerWidget picker;
    QTableWidget table(2, 1);
    QSignalMapper mapper;
    // mapped is overloaded, so the int version must be named. It carries the table row of the
    // combo box that changed.
    QSignalSpy rows(&mapper, qOverload<int>(&QSignalMapper::mapped));
    MaterialComboBox* first = QTableWidgetUtility::setMaterialComboBox(&table, 0, 0, &picker, &mapper);
    MaterialComboBox* second = QTableWidgetUtility::setMaterialComboBox(&table, 1, 0, &picker, &mapper);
    table.show();
    EXPECT_EQ(first->accessibleName(), "styledCombo");
    EXPECT_NE(dynamic_cast<QTableWidgetUtility::QTableWidgetSortableItem*>(table.item(1, 0)), nullptr);

    // The first popup is opened and not closed before the second. Closing the second then has to
    // cut the first one's connection as well, so the double click that follows changes neither,
    // and both stay at -1, meaning no material.
    first->showPopup();
    second->showPopup();
    second->hidePopup();
    doubleClickRow(picker, "Oak");
    EXPECT_EQ(first->getMaterialId(), -1) << "the other combo box was disconnected too";
    EXPECT_EQ(second->getMaterialId(), -1);

    second->showPopup();
    EXPECT_TRUE(picker.isVisible());
    doubleClickRow(picker, "Oak");
    EXPECT_EQ(second->getMaterialId(), oak);
    EXPECT_EQ(second->currentText(), "Oak");
    EXPECT_FALSE(picker.isVisible());
    // The count covers the whole test: the pick made while disconnected sent nothing, and the
    // later one sent row 1, where the second combo box sits.
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.front().front().toInt(), 1);

    // Built with a null argument and never given a picker, this combo box stays at -1 even though
    // the id belongs to a stored material.
    MaterialComboBox alone(nullptr);
    alone.setMaterialId(oak);
    EXPECT_EQ(alone.getMaterialId(), -1);
}

TEST_F(Pickers, EqualPixelsGiveOneEntryThatKeepsItsDatabaseId)
{
    const int stored = storeTexture("red.png", Qt::red);
    storeTexture("green.png", Qt::green);
    TexturesCombobox combo;
    combo.loadTextures();
    ASSERT_EQ(combo.count(), 2);
    // A different file name with the same pixels gives the same hash, so the existing entry is
    // reused. Selecting by that hash must lead to the stored row's id and not to a new image
    // without one.
    const QString hash = combo.addNewTexture(picture("same-red.png", Qt::red));
    EXPECT_EQ(combo.count(), 2);
    ASSERT_TRUE(combo.setCurrentImage(hash));
    EXPECT_EQ(combo.currentImage()->getId(), stored);

    // A colour's hash is its hex name: 255, 128, 0 becomes ff, 80, 00. Adding it twice returns the
    // same hash and adds one entry, which takes the count from 2 to 3.
    EXPECT_EQ(combo.addNewTexture(QColor(255, 128, 0)), "#ff8000");
    EXPECT_EQ(combo.addNewTexture(QColor(255, 128, 0)), "#ff8000");
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.indexForImage("#ff8000"), 0) << "a new texture is listed at the top";
    EXPECT_FALSE(combo.setCurrentImage("#000001"));
}

// Loading makes one entry per stored row, unlike addNewTexture, which reuses the entry of a known
// hash. The texture behind an entry is looked up by hash, and there the row loaded last wins.
TEST_F(Pickers, TwoStoredTexturesOfOneHashGiveTwoEntriesForTheOneLoadedLast)
{
    storeTexture("red.png", Qt::red);
    const int second = storeTexture("red-again.png", Qt::red);
    TexturesCombobox combo;
    combo.loadTextures();
    EXPECT_EQ(combo.count(), 2);
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.currentImage()->getId(), second);
}

TEST_F(Pickers, TheSmallerDialogNamesWhatIsMissingAndRefusesDuplicates)
{
    storeMaterial("Oak", 0);
    CAddNewMaterialDialog dialog;
    dialog.show();
    auto* error = child<QLabel>(&dialog, "labelError");
    auto* ok = child<QPushButton>(&dialog, "okButton");
    // Texture and name are both missing here, and the texture is reported first. The name message
    // can show once a texture is set.
    EXPECT_EQ(error->text(), "Texture is empty");
    EXPECT_FALSE(ok->isEnabled());
    dialog.setTexturePathById(model()->getMaterials().begin()->first);
    // Spaces alone count as an empty name, so the check works on the trimmed text.
    typeInto(child<QLineEdit>(&dialog, "materialNameLineEdit"), "   ");
    EXPECT_EQ(error->text(), "Name is empty");
    EXPECT_FALSE(ok->isEnabled());
    // The trailing space passes the field check and OK is enabled. The clash with the stored name
    // is found on the click, after trimming, which is why the warning quotes 'Oak' without the
    // space.
    typeInto(child<QLineEdit>(&dialog, "materialNameLineEdit"), "Oak ");
    ASSERT_TRUE(ok->isEnabled());
    click(&dialog, "okButton");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Duplicate name");
    EXPECT_EQ(prompt->warnings.front().text, "Texture with name 'Oak' already exists!");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.getTextureType(), 0) << "Solid Lumber is on at first";
}

TEST_F(Pickers, NewMaterialInEditModeStoresAColourThroughTheCommand)
{
    MaterialPickerWidget picker;
    picker.setEditMode(true);
    picker.show();
    EXPECT_FALSE(child<QPushButton>(&picker, "okBtn")->isVisible());
    // Set up before the click below, because that click returns after the dialog has been closed.
    // The returned object must stay in scope until then.
    auto step = whenDialogUp<CAddNewMaterialDialog>([this](CAddNewMaterialDialog& dialog) {
        typeInto(child<QLineEdit>(&dialog, "materialNameLineEdit"), "Teal");
        // The colour and the answer are queued before the button is clicked, since the prompt is
        // asked during the click.
        prompt->colours = {QColor(0, 128, 128)};
        prompt->answers = {0};
        click(&dialog, "addColorTexBtn");
        dialog.setOpacity(40);
        click(&dialog, "okButton");
    });
    click(&picker, "newMaterialBtn");
    EXPECT_EQ(rowsOf(picker), QStringList{"Teal"});
    // The joined row shows that a colour is kept as an image row with is_color set and its hex
    // name as hash: 0, 128, 128 gives #008080. Opacity 40 is stored as given.
    EXPECT_EQ(query("select m.material_name, m.material_texture_opacity, i.is_color, i.hash from material m join "
                    "images i on i.id = m.image_id"),
              "Teal|40|1|#008080");
    EXPECT_FALSE(QDir(userFolder()).entryList(QDir::Files).contains("color_#008080.jpg")) << "no colour file";
}

// editMaterial fills the command with the accepted values. The command is not executed here, so
// its fields are checked and not the database. What the dialog showed is copied into locals,
// because the dialog is closed by the time of the checks.
TEST_F(Pickers, TheSmallerDialogAsMaterialEditorShowsTheEditedMaterialAndReturnsTheAcceptedValues)
{
    const int id = storeMaterial("Oak", 0);
    UpdateMaterialCommand command(id);
    QString shownName;
    int shownType = -1;
    auto step = whenDialogUp<CAddNewMaterialDialog>([&](CAddNewMaterialDialog& dialog) {
        shownName = child<QLineEdit>(&dialog, "materialNameLineEdit")->text();
        shownType = dialog.getTextureType();
        typeInto(child<QLineEdit>(&dialog, "materialNameLineEdit"), "Elm");
        click(&dialog, "okButton");
    });
    ASSERT_TRUE(CAddNewMaterialDialog::editMaterial(nullptr, command, id));
    EXPECT_EQ(shownName, "Oak");
    EXPECT_EQ(shownType, 0);
    EXPECT_EQ(command.m_name, "Elm");
    EXPECT_EQ(command.m_type, 0);
    EXPECT_EQ(command.m_width, 48) << "an edit keeps the material's sizes";
}

TEST_F(Pickers, TheSmallerDialogRefusesAPictureThatIsNone)
{
    CAddNewMaterialDialog dialog;
    dialog.show();
    auto* combo = child<QComboBox>(&dialog, "TextureComboBox");
    const int entries = combo->count();
    const QString path = QDir(folders.filePath("picked")).filePath("oak.png");
    QFile file(path);
    // The name ends in .png but the content is plain text, so the refusal must come from reading
    // the file and not from its extension. Closing it writes the bytes out before the dialog opens
    // it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    prompt->files = {path};
    auto step = whenDialogUp<QDialog>([](QDialog& chooser) {
        // The callback accepts any QDialog, and the material dialog is already on screen, so the
        // chooser is told apart by its object name.
        if (chooser.objectName() != "addTextureDialog")
            return;
        click(&chooser, "browseButton");
        EXPECT_EQ(child<QLineEdit>(&chooser, "pathLineEdit")->text(), "oak.png");
        click(&chooser, "okButton");
    });
    click(&dialog, "addTexturePushButton");
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings.front().text.contains("\"oak.png\"")) << prompt->warnings.front().text.toStdString();
    EXPECT_EQ(combo->count(), entries);
}

class ColourCombo : public Pickers
{
protected:
    // Chooses the last entry as a user does: the colour entry.
    static void chooseLast(TextureComboBox& combo)
    {
        combo.setCurrentIndex(combo.count() - 1);
        // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so it is
        // sent by hand. Without it the combo box would not ask for a colour.
        emit combo.activated(combo.count() - 1);
    }
};

// Entry 0 is none and entry 1 comes before the colour entry at the end. Activating them must
// neither ask a question nor add a material.
TEST_F(ColourCombo, NoneOrAnEarlierEntryOnlySelects)
{
    storeMaterial("Oak");
    storeMaterial("Pine");
    auto combo = std::make_unique<TextureComboBox>();
    QComboBoxUtility::populateTextures(combo.get(), 80, 80);
    emit combo->activated(0);
    emit combo->activated(1);
    EXPECT_TRUE(prompt->questions.empty());
    EXPECT_EQ(query("select count(*) from material"), "2");
}

TEST_F(ColourCombo, ACancelledColourSelectsNoneAndStillAnnouncesIt)
{
    storeMaterial("Oak");
    TextureComboBox combo;
    QComboBoxUtility::populateTextures(&combo, 80, 80);
    // Created after the filling, so the signals of populateTextures are not counted. Selecting the
    // last entry may itself signal, hence at least one change, and the final one must be to 0.
    QSignalSpy changed(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    // No colour is queued in the prompt, which makes this choice a cancelled one.
    chooseLast(combo);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(changed.last().front().toInt(), 0);
    EXPECT_EQ(query("select count(*) from material"), "1");
}

// One case of the removal question. The name becomes part of the test's name, so it must be unique
// and free of spaces. The remaining text lists the colour hashes left in the database, in order of
// material id.
struct LeftColours
{
    const char* name;
    int answer; // 0 Ok, 1 Cancel
    bool usedByProject;
    const char* remaining;
};

class UnusedColours : public ColourCombo, public ::testing::WithParamInterface<LeftColours>
{
};

TEST_P(UnusedColours, AreOfferedForRemovalWhenTheLastComboGoes)
{
    storeMaterial("Oak");
    auto kept = std::make_unique<TextureComboBox>();
    auto dropped = std::make_unique<TextureComboBox>();
    QComboBoxUtility::populateTextures(kept.get(), 80, 80);
    QComboBoxUtility::populateTextures(dropped.get(), 80, 80);
    prompt->colours = {QColor(Qt::red), QColor(Qt::blue)};
    chooseLast(*kept);
    chooseLast(*dropped);
    ASSERT_EQ(query("select count(*) from material"), "3");
    // Red is still chosen in the first combo box, while blue is now chosen nowhere. That makes
    // blue the one candidate for removal.
    dropped->setCurrentIndex(0);
    if (GetParam().usedByProject) {
        int id = -1;
        // The list holds the ids in the order they were added, so the last is blue. Giving it to a
        // board makes it used by the project.
        loadedBase()->getBoardByNumber(0, id)->setTextureId(TextureComboBox::addedCustomColors().back());
    }
    // Queued before the combo boxes go, because the question is asked while the last one is
    // destroyed.
    prompt->answers = {GetParam().answer};
    kept.reset();
    EXPECT_TRUE(prompt->questions.empty()) << "another combo box is still open";
    dropped.reset();
    ASSERT_EQ(prompt->questions.size(), 1u);
    EXPECT_EQ(prompt->questions.front().title, "Delete Unwanted Colors");
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Ok", "Cancel"}));
    EXPECT_EQ(query("select i.hash from material m join images i on i.id = m.image_id where i.is_color = 1 "
                    "order by m.material_id")
                  .replace('\n', ' '),
              GetParam().remaining);
    // The list is shared by all combo boxes and is emptied whatever the answer was, so a later
    // combo box does not ask about these colours again.
    EXPECT_TRUE(TextureComboBox::addedCustomColors().isEmpty());
}

// Traced for blue: Ok deletes it, Cancel keeps it, and in the third case Ok is answered too but
// the board's use protects it.
INSTANTIATE_TEST_SUITE_P(Cases, UnusedColours,
                         ::testing::Values(LeftColours{"OkRemovesTheUnchosen", 0, false, "#ff0000"},
                                           LeftColours{"CancelKeepsThem", 1, false, "#ff0000 #0000ff"},
                                           LeftColours{"OneAProjectUsesStays", 0, true, "#ff0000 #0000ff"}),
                         [](const auto& info) { return std::string(info.param.name); });
}

namespace
{
// The smaller dialog's opacity and scales over the table of every numeric field's texts:
// taken whole, or refused at the field, named in the dialog's error line with OK disabled and
// no row changed.
using SmallerDialogRow = std::tuple<const char*, FieldEntry>;

// The first part of the parameter is the object name of the spin box to type into, the second the
// text and what is expected of it.
class SmallerDialogField : public Pickers, public ::testing::WithParamInterface<SmallerDialogRow>
{
};
} // namespace

TEST_P(SmallerDialogField, IsTakenWholeOrRefusedWithOkDisabled)
{
    const auto& [name, entry] = GetParam();
    storeMaterial("Oak", 0);
    const QString before = databaseDump();
    CAddNewMaterialDialog dialog;
    dialog.show();
    // The entry is finished with the Tab key, and keyboard focus needs an active window.
    QApplication::setActiveWindow(&dialog);
    dialog.setTexturePathById(model()->getMaterials().begin()->first);
    typeInto(child<QLineEdit>(&dialog, "materialNameLineEdit"), "Walnut");
    auto* ok = child<QPushButton>(&dialog, "okButton");
    // Texture and name are valid at this point, so if OK is disabled later, the numeric field is
    // the cause.
    ASSERT_TRUE(ok->isEnabled());
    auto* field = child<FractionSpinBox>(&dialog, name);
    // A true result means the text was taken and the helper has checked it. The lines after it
    // apply to a refused text.
    if (expectFieldEntry(entry, *field, *ok, field->value(), Qt::Key_Tab))
        return;
    EXPECT_EQ(child<QLabel>(&dialog, "labelError")->text(), field->refusal());
    // OK is disabled, so the click must do nothing: the dialog is not accepted and the dump equals
    // the one taken before it opened.
    click(&dialog, "okButton");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(databaseDump(), before);
}

INSTANTIATE_TEST_SUITE_P(Texts, SmallerDialogField,
                         ::testing::Combine(::testing::Values("TransparencySpinBox", "scaleXSpnBx", "scaleYSpnBx"),
                                            ::testing::ValuesIn(fieldEntries(false))),
                         [](const ::testing::TestParamInfo<SmallerDialogRow>& info) {
                             // The first part is made a std::string because two character pointers
                             // cannot be joined with +. A name looks like scaleXSpnBx_ followed by
                             // the entry's name.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });
