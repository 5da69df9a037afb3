// The new material dialog on a real database: a material typed and clicked in, an edit that keeps
// the row and adds one picture row, the checks that refuse bad input without touching a row, and
// how opacity, units and textures are shown.

#include "DialogDriving.h"
#include "FieldEntries.h"
#include "MaterialDialogsFixture.h"

#include "NullBoardRenderSide.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/materials/NewMaterialDialog.h"
#include "ui/materials/Private/MaterialTableModel.h"
#include "ui/widgets/SwitchWidget.h"
#include "ui/widgets/TexturesCombobox.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <tuple>

namespace
{
// Records the boards redrawn, with the picture their material has then.
struct RecordingRenderSide : NullBoardRenderSide
{
    // The render side is set through a static call on CBoard, so an object of this type takes it
    // over for as long as it lives, and its destructor sets none. It is therefore kept in a narrow
    // scope, one at a time.
    RecordingRenderSide() { CBoard::setRenderSide(this); }
    ~RecordingRenderSide() override { CBoard::setRenderSide(nullptr); }
    void updateViewBoard(const CBoard& board, QStringList&) override;

    // The redraws in order: the board's name and the colour of the picture's first pixel, copied
    // at that moment, so a later change of the material does not alter the record.
    std::vector<std::pair<std::string, QColor>> redrawn;
};

// Fixture for the editor opened on its own, without the materials dialog. A test types, clicks and
// queues answers for the file and colour prompts, then reads the dialog's result, its messages and
// the rows in the database.
class NewMaterial : public MaterialDialogsFixture
{
protected:
    void TearDown() override
    {
        // The dialog was given the address of the table model and, when editing, of a material, so
        // it goes before the base takes down what lies behind them.
        dialog.reset();
        MaterialDialogsFixture::TearDown();
    }

    void open(IMaterial* material = nullptr)
    {
        // Without a material the dialog makes a new one, with one it edits that. It has no parent,
        // so the pointer here is its only owner.
        dialog = std::make_unique<NewMaterialDialog>(&tableModel, nullptr, material);
        dialog->show();
    }

    // The values of the example: a sheet of cherry plywood with a red picture, in inches.
    void fillCherryPly()
    {
        typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), "Cherry Ply");
        clickBox(child<QRadioButton>(dialog.get(), "sheetGoodsRadioButton"));
        // Left is inches. The unit is chosen before the sizes are typed, so that the figures are
        // read in it.
        dialog->findChild<SwitchWidget*>("unitSystemSwitcher")->activateLeft(false);
        typeInto(box("widthSpinbox"), "49");
        typeInto(box("lengthSpinbox"), "97");
        typeInto(box("thicknessSpinbox"), "0.75");
        clickBox(child<QRadioButton>(dialog.get(), "heightGrainDirectionButton"));
        typeInto(child<QDoubleSpinBox>(dialog.get(), "costPerUnitSpinbox"), "42.50");
        prompt->files = {picture("red.png", Qt::red)};
        click(dialog.get(), "addNewTexture");
    }

    CalculatorSpinBox* box(const char* name) const { return child<CalculatorSpinBox>(dialog.get(), name); }
    QPushButton* ok() const { return child<QPushButton>(dialog.get(), "okButton"); }
    QString messages() const { return child<QLabel>(dialog.get(), "baseDialogInfoLabel")->toolTip(); }
    QString percent() const { return child<QLabel>(dialog.get(), "opacityPercentLabel")->text(); }
    TexturesCombobox* textures() const { return child<TexturesCombobox>(dialog.get(), "selectTextureComboBox"); }

    // Runs the dialog through once and gives the new row's id. With no such row the query has no
    // number to give and toInt() returns 0, which the first test rules out before it goes on.
    int addCherryPly()
    {
        open();
        fillCherryPly();
        EXPECT_TRUE(ok()->isEnabled()) << messages().toStdString();
        click(dialog.get(), "okButton");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return query("select material_id from material where material_name = 'Cherry Ply'").toInt();
    }

    MaterialTableModel tableModel;
    std::unique_ptr<NewMaterialDialog> dialog;
};

// The material is looked up when the redraw is asked for, so the recorded colour shows whether the
// model already had the new picture by then. A board whose material is not found is recorded with
// an invalid colour.
void RecordingRenderSide::updateViewBoard(const CBoard& board, QStringList&)
{
    const CMaterial* material = CController::getController()->accessModel()->getTexture(board.getTextureId());
    redrawn.emplace_back(board.getName(), material ? material->getFullImage().pixelColor(0, 0) : QColor());
}

TEST_F(NewMaterial, TypedAndClickedMaterialIsStoredWithItsPictureInTheUserFolder)
{
    const int id = addCherryPly();
    ASSERT_GT(id, 0);
    // In order: sheet goods as 1, the three sizes as typed in inches, the height grain direction
    // as 2, the cost, then opacity and unit. A fully opaque material is stored with 0, because the
    // column counts transparency; the 1 in the last place means inches.
    EXPECT_EQ(query(QString("select material_type, width, length, thickness, grain_direction, cost_per_unit, "
                            "material_texture_opacity, imperial_units from material where material_id = %1")
                        .arg(id)),
              "1|49.0|97.0|0.75|2|42.5|0|1");
    EXPECT_EQ(query("select count(*) from images"), "1");
    const QString path = query(QString("select path from images where id = (select image_id from material where "
                                       "material_id = %1)")
                                   .arg(id));
    EXPECT_TRUE(QFile::exists(QDir(userFolder()).filePath(path))) << path.toStdString();
    ASSERT_NE(model()->getTexture(id), nullptr) << "the model's list was read again";
    EXPECT_TRUE(prompt->warnings.empty());
}

TEST_F(NewMaterial, EditChangesTheSameRowAndAddsOnePictureRowKeepingTheOld)
{
    const int id = addCherryPly();
    int key = -1;
    CBoard* side = loadedBase()->getBoardByNumber(0, key);
    side->setTextureId(id);
    // Installed after the board got its material, so that only redraws caused by the edit are
    // recorded.
    RecordingRenderSide views;
    const QString oldImage = query("select image_id from material");
    EXPECT_EQ(query("select count(*) from material"), "1");
    // The table model was built with the fixture, before the material existed, so it reads the
    // list again before row 0 is asked for.
    tableModel.refresh();
    IMaterial* material = tableModel.textureByIndex(tableModel.index(0, 0));
    ASSERT_NE(material, nullptr);
    open(material);
    EXPECT_EQ(dialog->windowTitle(), "Edit Material \"Cherry Ply\"");
    // The unit cannot be changed when editing, so the 0.7 typed below is in inches like the stored
    // 0.75.
    EXPECT_FALSE(child<SwitchWidget>(dialog.get(), "unitSystemSwitcher")->isEnabled());
    typeInto(child<QDoubleSpinBox>(dialog.get(), "costPerUnitSpinbox"), "39.99");
    typeInto(box("thicknessSpinbox"), "0.7");
    prompt->files = {picture("blue.png", Qt::blue)};
    click(dialog.get(), "addNewTexture");
    ASSERT_TRUE(ok()->isEnabled()) << messages().toStdString();
    click(dialog.get(), "okButton");

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // There is no where clause: had the edit inserted a row, a second line would show up and the
    // comparison would fail.
    EXPECT_EQ(query("select material_id, thickness, cost_per_unit, material_name from material"),
              QString("%1|0.7|39.99|Cherry Ply").arg(id));
    EXPECT_EQ(query("select count(*) from images"), "2");
    EXPECT_EQ(query("select count(*) from images where id = " + oldImage), "1") << "the old picture row stays";
    EXPECT_NE(query("select image_id from material"), oldImage);
    EXPECT_EQ(side->getTextureId(), id) << "the board keeps its material";
    ASSERT_EQ(views.redrawn.size(), 1u);
    EXPECT_EQ(views.redrawn.front().first, "Side");
    EXPECT_EQ(views.redrawn.front().second, QColor(Qt::blue)) << "redrawn with the new picture";
}

// Each case leaves the material and picture rows exactly as they were.
struct BadInput
{
    const char* name;
    const char* materialName;
    const char* length;
    const char* pictureFile; // "" for none, "text" for a text file, "huge" for 20,000 x 20
    const char* message;
    // True when the refusal is a warning raised while the picture is picked; false when it is a
    // message in the dialog and Ok is disabled.
    bool warned;
};

class RefusedInput : public NewMaterial, public ::testing::WithParamInterface<BadInput>
{
};

TEST_P(RefusedInput, IsNamedAndChangesNoRow)
{
    // Gives the case of the repeated name something to clash with: the same name in type 1, the
    // type a new dialog starts with.
    storeMaterial("Oak", 1);
    const QString before = materialTables();
    open();
    const BadInput& row = GetParam();
    typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), row.materialName);
    typeInto(box("widthSpinbox"), "48");
    typeInto(box("lengthSpinbox"), row.length);
    typeInto(box("thicknessSpinbox"), "18");
    const int entries = textures()->count();
    const QString picked = QString::fromLatin1(row.pictureFile);
    if (picked == "text") {
        // The name ends like a picture's and only the content is wrong, so the refusal must come
        // from reading the file.
        const QString path = QDir(folders.filePath("picked")).filePath("oak.png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture at all\n");
        file.close();
        prompt->files = {path};
        click(dialog.get(), "addNewTexture");
    } else if (picked == "huge") {
        // 20000 by 20 is only 400,000 pixels in all, so it is the length of one side that is
        // refused.
        prompt->files = {picture("wide.png", Qt::green, {20000, 20})};
        click(dialog.get(), "addNewTexture");
    }
    if (row.warned) {
        ASSERT_EQ(prompt->warnings.size(), 1u);
        EXPECT_TRUE(prompt->warnings.front().text.contains(row.message)) << prompt->warnings.front().text.toStdString();
        EXPECT_EQ(textures()->count(), entries) << "the chooser stays as it was";
    } else {
        EXPECT_FALSE(ok()->isEnabled());
        EXPECT_TRUE(messages().contains(row.message)) << messages().toStdString();
        click(dialog.get(), "okButton");
    }
    EXPECT_EQ(materialTables(), before);
}

// Each case breaks a single rule with everything else valid, so the expected message cannot come
// from another one. Walnut and 96 are the valid name and length.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(BadInput{"EmptyName", "", "96", "", "Material name can not be empty", false},
                      BadInput{"SameNameAndType", "Oak", "96", "", "Material name is not unique", false},
                      BadInput{"ZeroLength", "Walnut", "0", "", "Width, length and height must be greater than zero",
                               false},
                      BadInput{"TextFileNamedPng", "Walnut", "96", "text", "\"oak.png\"", true},
                      BadInput{"PictureTooWide", "Walnut", "96", "huge", "20000 x 20", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NewMaterial, ANameMayRepeatInAnotherTypeAndSpacesPassTheEmptyCheck)
{
    storeMaterial("Oak", 1);
    open();
    typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), "Oak");
    typeInto(box("widthSpinbox"), "48");
    typeInto(box("lengthSpinbox"), "96");
    typeInto(box("thicknessSpinbox"), "18");
    // Refused at first, because a new dialog starts with the type of the stored Oak. Choosing
    // another type checks the name again without its being typed anew.
    EXPECT_FALSE(ok()->isEnabled());
    clickBox(child<QRadioButton>(dialog.get(), "solidLumberRadioButton"));
    EXPECT_TRUE(ok()->isEnabled()) << messages().toStdString();
    // Three spaces count as a name: the check looks only for an empty text and does not trim.
    typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), "   ");
    EXPECT_TRUE(ok()->isEnabled()) << messages().toStdString();
}

TEST_F(NewMaterial, ANewMaterialStartsWithBothMessagesAndFullOpacity)
{
    open();
    EXPECT_FALSE(ok()->isEnabled());
    EXPECT_EQ(messages(), "Material name can not be empty\nWidth, length and height must be greater than zero");
    auto* line = child<QLabel>(dialog.get(), "refusalReasonLine");
    EXPECT_TRUE(line->isVisibleTo(dialog.get())) << "said in the dialog, not only in the sign's tip";
    EXPECT_EQ(line->text(), messages());
    typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), "Oak");
    EXPECT_EQ(line->text(), "Width, length and height must be greater than zero");
    EXPECT_EQ(percent(), "100 %");
    EXPECT_EQ(child<QSlider>(dialog.get(), "opacitySlider")->value(), 100);
}

TEST_F(NewMaterial, EditingShowsItsOwnNameAndOpacityAsAPercentOfOpaque)
{
    const int oak = storeMaterial("Oak", 1);
    CMaterial* material = model()->getTexture(oak);
    // The material holds transparency, so 0.25 is shown as 1 - 0.25, that is 75 percent.
    material->setOpacity(0.25);
    open(material);
    EXPECT_EQ(child<QSlider>(dialog.get(), "opacitySlider")->value(), 75);
    EXPECT_EQ(percent(), "75%");
    // The name matches only the material's own row, which must not count as a clash.
    EXPECT_FALSE(messages().contains("not unique")) << messages().toStdString();
    child<QSlider>(dialog.get(), "opacitySlider")->setValue(60);
    EXPECT_EQ(percent(), "60 %");
}

TEST_F(NewMaterial, TheUnitsSwitchChangesOnlyTheNotation)
{
    open();
    auto* units = child<SwitchWidget>(dialog.get(), "unitSystemSwitcher");
    EXPECT_TRUE(units->isEnabled());
    units->activateRight(false);
    // 25.4 mm is exactly 1 inch, so a conversion would show at once as 1. The figure stays at 25.4
    // both ways: the switch changes the unit it is read in, not the number.
    typeInto(box("widthSpinbox"), "25.4");
    units->activateLeft(false);
    EXPECT_DOUBLE_EQ(box("widthSpinbox")->value(), 25.4);
    units->activateRight(false);
    EXPECT_DOUBLE_EQ(box("widthSpinbox")->value(), 25.4);
    EXPECT_EQ(box("widthSpinbox")->text(), "25.4");
}

TEST_F(NewMaterial, TheSameFileOrColourTwiceGivesOneEntry)
{
    open();
    const int entries = textures()->count();
    const QString red = picture("red.png", Qt::red);
    // Two answers for the two clicks. The second click finds the file listed already and adds
    // nothing, so the count rises by 1; the pair of equal colours below brings it to 2.
    prompt->files = {red, red};
    click(dialog.get(), "addNewTexture");
    click(dialog.get(), "addNewTexture");
    EXPECT_EQ(textures()->count(), entries + 1);
    prompt->colours = {QColor(0, 128, 255), QColor(0, 128, 255)};
    click(dialog.get(), "addNewColorButton");
    click(dialog.get(), "addNewColorButton");
    EXPECT_EQ(textures()->count(), entries + 2);
    ASSERT_NE(textures()->currentImage(), nullptr);
    // The last pick is current even though it was a repeat, and a colour's hash is its hexadecimal
    // name: 0, 128, 255 gives 00, 80, ff.
    EXPECT_EQ(textures()->currentImage()->hash(), "#0080ff");
    EXPECT_EQ(prompt->fileCaptions.front(), "Locate file for the texture");
}

TEST_F(NewMaterial, ARefusedCommandKeepsTheDialogOpenWithItsMessage)
{
    open();
    fillCherryPly();
    ASSERT_TRUE(ok()->isEnabled());
    const QString before = materialTables();
    // Only the insert into material is refused. The picture chosen before must not leave a row
    // behind either, which the equal tables at the end show.
    query("CREATE TRIGGER refuse BEFORE INSERT ON material BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    click(dialog.get(), "okButton");
    EXPECT_TRUE(dialog->isVisible()) << "not accepted";
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().text, "The material could not be saved.");
    EXPECT_EQ(child<QLineEdit>(dialog.get(), "materialNameLineEdit")->text(), "Cherry Ply");
    EXPECT_EQ(materialTables(), before);
}

// Every numeric field of the dialog over the one table of typed texts, in both units: taken
// whole and stored as typed, or refused at the field with Ok disabled and no row changed,
// also after Ok is clicked and after Cancel.
struct MaterialField
{
    const char* name;
    const char* column;
};

const MaterialField kMaterialFields[] = {{"widthSpinbox", "width"},
                                         {"lengthSpinbox", "length"},
                                         {"thicknessSpinbox", "thickness"},
                                         {"horizontalScaleDoubleSpinBox", "material_texture_scale_x"},
                                         {"verticalScaleDoubleSpinBox", "material_texture_scale_y"},
                                         {"costPerUnitSpinbox", "cost_per_unit"}};

// The field, the text, and whether the material is kept in inches.
using MaterialFieldRow = std::tuple<MaterialField, FieldEntry, bool>;

// The unit is not in the name: the suite's prefix, Metric or Imperial, keeps the two apart.
std::string materialFieldName(const ::testing::TestParamInfo<MaterialFieldRow>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

class MaterialFieldEntry : public NewMaterial, public ::testing::WithParamInterface<MaterialFieldRow>
{
protected:
    // Fills in a material that is valid in the given unit, so that Ok starts enabled and only the
    // field under test can disable it later.
    void fillWalnut(bool imperial)
    {
        typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), "Walnut");
        auto* units = child<SwitchWidget>(dialog.get(), "unitSystemSwitcher");
        if (imperial)
            units->activateLeft(false);
        else
            units->activateRight(false);
        typeInto(box("widthSpinbox"), imperial ? "48" : "1220");
        typeInto(box("lengthSpinbox"), imperial ? "96" : "2440");
        typeInto(box("thicknessSpinbox"), imperial ? "3/4" : "18");
        typeInto(child<QDoubleSpinBox>(dialog.get(), "costPerUnitSpinbox"), "42.5");
        QTest::keyClick(child<QDoubleSpinBox>(dialog.get(), "costPerUnitSpinbox"), Qt::Key_Tab);
    }
};

TEST_P(MaterialFieldEntry, IsStoredAsTypedOrRefusedWithOkDisabledAndNoRowChanged)
{
    const auto& [materialField, entry, imperial] = GetParam();
    const QString before = databaseDump();
    open();
    // Keyboard focus needs an active window; without one, Tab might not take the focus out of the
    // field and so end the entry.
    QApplication::setActiveWindow(dialog.get());
    fillWalnut(imperial);
    ASSERT_TRUE(ok()->isEnabled()) << messages().toStdString();
    auto* field = child<FractionSpinBox>(dialog.get(), materialField.name);
    const double held = field->value();
    // True means that the field took the text. The material may still not allow the value: sizes
    // have to be greater than zero, so a 0 that passes the field disables Ok with a message, and
    // there is nothing stored to compare.
    if (expectFieldEntry(entry, *field, *ok(), held, Qt::Key_Tab)) {
        if (!ok()->isEnabled()) {
            EXPECT_FALSE(messages().isEmpty()) << "a value the material cannot have is named";
            return;
        }
        click(dialog.get(), "okButton");
        ASSERT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(query(QString("select %1 from material where material_name = 'Walnut'")
                                   .arg(materialField.column))
                             .toDouble(),
                         *entry.meaning);
        return;
    }
    EXPECT_TRUE(messages().contains(field->refusal())) << messages().toStdString();
    // Both ways out are tried after a refusal: Ok must neither accept nor store, and Cancel must
    // not store either.
    click(dialog.get(), "okButton");
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(databaseDump(), before) << "a refusal changes no row";
    click(dialog.get(), "cancelButton");
    EXPECT_EQ(databaseDump(), before) << "Cancel changes no row";
}

// Each field is run with each text of the table. The flag given to fieldEntries() and the one in
// Values() must agree: the first picks the texts, the second the unit the dialog is set to.
INSTANTIATE_TEST_SUITE_P(Metric, MaterialFieldEntry,
                         ::testing::Combine(::testing::ValuesIn(kMaterialFields),
                                            ::testing::ValuesIn(fieldEntries(false)), ::testing::Values(false)),
                         materialFieldName);

INSTANTIATE_TEST_SUITE_P(Imperial, MaterialFieldEntry,
                         ::testing::Combine(::testing::ValuesIn(kMaterialFields),
                                            ::testing::ValuesIn(fieldEntries(true)), ::testing::Values(true)),
                         materialFieldName);
}

namespace {
// A material's width and length stop where the optimizer's and the exchange check's do: beyond
// the largest sheet the field refuses, naming the limit under the fields; the limit itself is
// taken.
class LargestSheet : public MaterialFieldEntry
{
};

TEST_F(LargestSheet, SizesBeyondItAreRefusedNamingIt)
{
    open();
    QApplication::setActiveWindow(dialog.get());
    fillWalnut(false);
    for (const char* name : {"widthSpinbox", "lengthSpinbox", "thicknessSpinbox"}) {
        SCOPED_TRACE(name);
        FractionSpinBox* field = box(name);
        const double held = field->value();
        field->setFocus();
        typeInto(*field, QStringLiteral("99999999"));
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(field->value(), held);
        EXPECT_EQ(field->refusal(), QStringLiteral("The length must be at most 4000000."));
        EXPECT_EQ(shownReason(*field), field->refusal());
        EXPECT_FALSE(ok()->isEnabled());
        // The same field is then given the limit itself, which is allowed. The reason must vanish
        // and Ok come back without the dialog being opened again.
        field->setFocus();
        typeInto(*field, QStringLiteral("4000000"));
        QTest::keyClick(field, Qt::Key_Tab);
        // Ties the figure typed as text to the constant, so a changed limit makes this check fail.
        EXPECT_DOUBLE_EQ(field->value(), IMaterial::kLargestSheetLength);
        EXPECT_TRUE(shownReason(*field).isEmpty());
        EXPECT_TRUE(ok()->isEnabled()) << messages().toStdString();
    }
}
} // namespace

namespace {
// The material editor's fields stop exactly at the table of limits, which the import holds the
// same columns to: each bound typed is taken and stored as typed, one step past it is refused.
class MaterialEditorLimits : public MaterialFieldEntry
{
protected:
    // True when the typed text was saved, under a name of its own.
    bool saved(const char* name, const QString& typed, const char* column, double expected)
    {
        open();
        QApplication::setActiveWindow(dialog.get());
        fillWalnut(false);
        // The number gives each material a name of its own; a repeated one in the same type would
        // be refused for the name and not for the value. It rises for refused attempts too.
        const QString material = QString("Walnut %1").arg(++m_saves);
        typeInto(child<QLineEdit>(dialog.get(), "materialNameLineEdit"), material);
        auto* field = child<FractionSpinBox>(dialog.get(), name);
        field->setFocus();
        typeInto(*field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        // A value can be stopped in the field itself or by the checks that disable Ok; either
        // counts as refused, and Ok is then not clicked.
        if (!field->refusal().isEmpty() || !ok()->isEnabled())
            return false;
        click(dialog.get(), "okButton");
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(
            query(QString("select %1 from material where material_name = '%2'").arg(column, material)).toDouble(),
            expected);
        return true;
    }

    int m_saves = 0;
};

TEST_F(MaterialEditorLimits, EachFieldTakesTheTablesRangeAndNoMore)
{
    const struct
    {
        const char* name;
        const char* column;
        EditLimits::Range range;
        double step;
    } fields[] = {
        {"widthSpinbox", "width", EditLimits::kSheetSize, 0.000001},
        {"lengthSpinbox", "length", EditLimits::kSheetSize, 0.000001},
        {"thicknessSpinbox", "thickness", EditLimits::kSheetSize, 0.000001},
        {"horizontalScaleDoubleSpinBox", "material_texture_scale_x", EditLimits::kScale, 0.01},
        {"verticalScaleDoubleSpinBox", "material_texture_scale_y", EditLimits::kScale, 0.01},
        {"costPerUnitSpinbox", "cost_per_unit", EditLimits::kCost, 0.01},
    };
    // Written out with six decimals, because the default notation would turn 4000000 into 4e+06
    // and lose a step of 0.000001.
    const auto text = [](double value) { return QString::number(value, 'f', 6); };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(saved(field.name, text(field.range.lowest), field.column, field.range.lowest));
        EXPECT_TRUE(saved(field.name, text(field.range.highest), field.column, field.range.highest));
        EXPECT_FALSE(saved(field.name, text(field.range.lowest - field.step), field.column, 0));
        EXPECT_FALSE(saved(field.name, text(field.range.highest + field.step), field.column, 0));
    }
}

TEST_F(MaterialEditorLimits, TheNameTakesWhatTheImportTakes)
{
    open();
    auto* name = child<QLineEdit>(dialog.get(), "materialNameLineEdit");
    // One letter too many is typed. The field cuts the text at the limit, so its length ends up as
    // exactly the maximum.
    typeInto(name, QString(EditLimits::kMaxMaterialNameLength + 1, QChar('n')));
    EXPECT_EQ(name->text().size(), EditLimits::kMaxMaterialNameLength);
}
} // namespace
