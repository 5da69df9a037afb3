// The shape panel's number fields over the table of typed texts, in a metric and an imperial
// setup: each takes the text whole, or refuses it at the field while Save and the section's
// Update wait, and nothing refused reaches the outline. The editor's own say over Save and
// Update stays: neither it nor the fields override the other.
#include "ShapeFixture.h"

#include "FieldEntries.h"

#include "FoldoutWidget.h"

#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"
#include "Forms/shape/ShapeForm.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// A triangle whose second point arrives and leaves curved, at 20 pixels a unit.
const std::vector<Ogre::Vector2> kTriangle{{0, 0}, {3, 4}, {0, 10}};
// Handles of the triangle's second point. open() passes their addresses to modifyPoint(), and
// kTangent1.y (3) is what a new selection must show in place of a refused text.
const Ogre::Vector2 kTangent1(2, 3);
const Ogre::Vector2 kTangent2(4, 5);
// Repeats the second point of kTriangle: a press selects the point only while the two agree.
const Ogre::Vector2 kCurvedPoint(3, 4);
// Halfway along the closing edge from (0, 10) back to (0, 0). The tangents belong to the second
// point, so this edge is straight, with length 10.
const Ogre::Vector2 kMiddleOfTheFarEdge(0, 5);

class ShapeFields : public ShapeEditing
{
protected:
    void open(bool imperial)
    {
        edit(kTriangle);
        // edit() has saved the triangle with straight edges, so once the tangents are added the
        // board is updated and the outline saved again.
        board->modifyPoint(1, kCurvedPoint, &kTangent1, &kTangent2);
        board->update(render::Object::AllPending);
        board->outline().saveContour();
        // The editor must exist by now, since aim() hands it the camera. The 400 pixels then span
        // 400 * 0.05 = 20 units.
        aim(0.05f);
        form = std::make_unique<ShapeForm>();
        form->init({imperial, editor.get()});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        // The form was given a plain pointer to the editor, so it goes first; the base then
        // destroys the editor with no form left listening.
        form.reset();
        ShapeEditing::TearDown();
    }

    FractionSpinBox* field(const char* name) const
    {
        return form->findChild<FractionSpinBox*>(QString::fromLatin1(name));
    }

    std::vector<render::ContourPoint> outline() const { return board->outline().getControlPointsCopy(); }

    const ShapeForm::Ui& ui() const { return form->ui(); }

    std::unique_ptr<ShapeForm> form;
};

// Groups the fields by what must be selected to show them, which is nothing, a point or an edge,
// and by the button that applies them.
enum Section
{
    GridSection,
    PointSection,
    LineSection
};

struct PanelField
{
    const char* name;
    Section section;
};

// One grid field, six point fields and eight line fields. Each name has to match the spin box's
// object name in the form.
const PanelField kFields[] = {{"gridSpacingSpinBox", GridSection},
                              {"pointCoordinateXSpinBox", PointSection},
                              {"pointCoordinateYSpinBox", PointSection},
                              {"tangent1CoordinateXSpinBox", PointSection},
                              {"tangent1CoordinateYSpinBox", PointSection},
                              {"tangent2CoordinateXSpinBox", PointSection},
                              {"tangent2CoordinateYSpinBox", PointSection},
                              {"lineLengthSpinBox", LineSection},
                              {"lineAngleSpinBox", LineSection},
                              {"firstLinePointCoordinateXSpinBox", LineSection},
                              {"firstLinePointCoordinateYSpinBox", LineSection},
                              {"secondLinePointCoordinateXSpinBox", LineSection},
                              {"secondLinePointCoordinateYSpinBox", LineSection},
                              {"lineDeltaCoordinateXSpinBox", LineSection},
                              {"lineDeltaCoordinateYSpinBox", LineSection}};

struct FieldRow
{
    PanelField field;
    FieldEntry entry;
    bool imperial;
};

std::vector<FieldRow> fieldRows()
{
    // Every field meets every entry of both setups: with 10 entries in each, that would be 2 * 15
    // * 10 = 300 rows.
    std::vector<FieldRow> rows;
    for (const bool imperial : {false, true})
        for (const PanelField& field : kFields)
            for (const FieldEntry& entry : fieldEntries(imperial))
                rows.push_back({field, entry, imperial});
    return rows;
}

class ShapeFieldEntry : public ShapeFields, public ::testing::WithParamInterface<FieldRow>
{
protected:
    // The section's Update; Save for the grid, which has none.
    QPushButton* update(Section section) const
    {
        // There is no default: a new Section value without a case would leave the switch and get
        // Save, as the grid does.
        switch (section) {
        case PointSection:
            return ui().updatePointPropertiesButton;
        case LineSection:
            return ui().updateLinePropertiesButton;
        case GridSection:
            break;
        }
        return ui().saveButton;
    }
};

TEST_P(ShapeFieldEntry, IsTakenWholeOrRefusedWithSaveAndUpdateWaitingAndTheOutlineUntouched)
{
    const FieldRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(row.imperial));
    if (row.field.section == PointSection)
        press(kCurvedPoint, OgreContourEditor::Select);
    else if (row.field.section == LineSection)
        press(kMiddleOfTheFarEdge, OgreContourEditor::Select);
    FractionSpinBox* typedInto = field(row.field.name);
    ASSERT_NE(typedInto, nullptr);
    ASSERT_TRUE(typedInto->isVisible()) << "the selection shows the field";
    QPushButton* apply = update(row.field.section);
    ASSERT_TRUE(apply->isEnabled());
    ASSERT_TRUE(ui().saveButton->isEnabled());
    // Taken after the selection and before the typing, like the spies below, so that only the
    // typing and the clicks are measured.
    const std::vector<render::ContourPoint> before = outline();
    QSignalSpy edits(editor.get(), &OgreContourEditor::contourChanged);
    QSignalSpy finished(form.get(), &ShapeForm::finished);

    // True means the text was taken, and then no button has to wait. The field's value from before
    // the typing goes in as the last argument.
    if (expectFieldEntry(row.entry, *typedInto, *apply, typedInto->value())) {
        EXPECT_TRUE(apply->isEnabled());
        EXPECT_TRUE(ui().saveButton->isEnabled());
        return;
    }
    EXPECT_FALSE(ui().saveButton->isEnabled());
    // A disabled button ignores the click, so neither click may have an effect. In a grid row both
    // land on Save.
    QTest::mouseClick(apply, Qt::LeftButton);
    QTest::mouseClick(ui().saveButton, Qt::LeftButton);
    EXPECT_EQ(edits.count(), 0) << "nothing reached the editor";
    EXPECT_EQ(outline(), before);
    EXPECT_EQ(finished.count(), 0) << "the setup is still open";
}

INSTANTIATE_TEST_SUITE_P(Panel, ShapeFieldEntry, ::testing::ValuesIn(fieldRows()),
                         [](const ::testing::TestParamInfo<FieldRow>& info) {
                             // Names begin like Metric_lineAngleSpinBox_ and end with the entry's
                             // name. GoogleTest wants them unique and made of letters, digits and
                             // underscores, which binds the entries' names too.
                             return std::string(info.param.imperial ? "Imperial_" : "Metric_") +
                                    info.param.field.name + "_" + info.param.entry.name;
                         });

TEST_F(ShapeFields, TheAngleIsDegreesInAnImperialSetupWhileTheLengthsAreFractions)
{
    open(true);
    press(kMiddleOfTheFarEdge, OgreContourEditor::Select);
    ASSERT_FALSE(ui().linePropertiesFoldoutWidget->isHidden());
    EXPECT_TRUE(ui().lineAngleSpinBox->isPlainNumber());
    // The closing edge runs from (0, 10) to (0, 0), so the angle is atan2(-10, 0) = -90 degrees.
    EXPECT_EQ(ui().lineAngleSpinBox->text(), QStringLiteral("-90"));
    commit(*ui().lineAngleSpinBox, QStringLiteral("22.5"));
    EXPECT_DOUBLE_EQ(ui().lineAngleSpinBox->value(), 22.5);
    EXPECT_EQ(ui().lineAngleSpinBox->text(), QStringLiteral("22.5"));
    commit(*ui().lineLengthSpinBox, QStringLiteral("4 1/2"));
    EXPECT_DOUBLE_EQ(ui().lineLengthSpinBox->value(), 4.5);
    EXPECT_EQ(ui().lineLengthSpinBox->text(), QStringLiteral("4 1/2"));
    // The plain field still works out a typed quotient: 1/2 is read as 0.5.
    commit(*ui().lineAngleSpinBox, QStringLiteral("1/2"));
    EXPECT_DOUBLE_EQ(ui().lineAngleSpinBox->value(), 0.5) << "a sum of degrees";
}

TEST_F(ShapeFields, TheEditorStillDecidesSaveAndUpdateWhileEveryFieldTakesItsText)
{
    open(false);
    EXPECT_TRUE(ui().saveButton->isEnabled());
    EXPECT_FALSE(ui().updatePointPropertiesButton->isEnabled()) << "no point captured";
    form->onEnableSaving(false);
    EXPECT_FALSE(ui().saveButton->isEnabled());
    // A refusal and then a text taken leave Save where the editor wants it.
    commit(*ui().gridSpacingSpinBox, QStringLiteral("abc"));
    commit(*ui().gridSpacingSpinBox, QStringLiteral("5"));
    EXPECT_FALSE(ui().saveButton->isEnabled());
    form->onEnableSaving(true);
    EXPECT_TRUE(ui().saveButton->isEnabled());
    // The editor allowing Save does not release a refused field.
    commit(*ui().gridSpacingSpinBox, QStringLiteral("0"));
    form->onEnableSaving(true);
    // Save needs two things at once: the editor's permission and no refused field. Here the first
    // holds and the 0 in the grid spacing fails the second.
    EXPECT_FALSE(ui().saveButton->isEnabled());
    commit(*ui().gridSpacingSpinBox, QStringLiteral("2"));
    // The permission given while the field was refused has been kept, so a good text is enough to
    // enable Save.
    EXPECT_TRUE(ui().saveButton->isEnabled());

    press(kCurvedPoint, OgreContourEditor::Select);
    EXPECT_TRUE(ui().updatePointPropertiesButton->isEnabled());
    commit(*ui().pointCoordinateXSpinBox, QStringLiteral("1/0"));
    EXPECT_FALSE(ui().updatePointPropertiesButton->isEnabled());
    // Nothing selected: Update stays disabled once the refused text is let go of.
    emit editor->unselectAll();
    // Update also needs a captured point: with the selection gone, dropping the refusal does not
    // enable it.
    EXPECT_FALSE(ui().updatePointPropertiesButton->isEnabled());
    EXPECT_TRUE(ui().saveButton->isEnabled()) << "the hidden field's refusal was let go of";
}

TEST_F(ShapeFields, ARefusedTextIsLetGoOfWhenAnotherSelectionFillsTheFields)
{
    open(false);
    press(kCurvedPoint, OgreContourEditor::Select);
    commit(*ui().tangent1CoordinateYSpinBox, QStringLiteral("12abc"));
    ASSERT_FALSE(ui().tangent1CoordinateYSpinBox->refusal().isEmpty());
    ASSERT_FALSE(ui().saveButton->isEnabled());
    press(kMiddleOfTheFarEdge, OgreContourEditor::Select);
    ASSERT_FALSE(ui().linePropertiesFoldoutWidget->isHidden());
    EXPECT_TRUE(ui().saveButton->isEnabled());
    EXPECT_TRUE(ui().updateLinePropertiesButton->isEnabled());
    press(kCurvedPoint, OgreContourEditor::Select);
    EXPECT_TRUE(ui().tangent1CoordinateYSpinBox->refusal().isEmpty());
    EXPECT_TRUE(ui().tangent1CoordinateYSpinBox->findChild<QLineEdit*>()->toolTip().isEmpty());
    // Back to 3, the outline's own value, and not the 12 that the refused text began with.
    EXPECT_DOUBLE_EQ(ui().tangent1CoordinateYSpinBox->value(), kTangent1.y);
    EXPECT_TRUE(ui().updatePointPropertiesButton->isEnabled());
}

} // namespace

// A point's coordinates reach as far either way as a position does in the table of limits.
TEST_F(ShapeFields, ThePointsCoordinatesTakeThePositionsOfTheTableOfLimits)
{
    ASSERT_NO_FATAL_FAILURE(open(false));
    for (const PanelField& panelField : kFields) {
        // Keeps 12 of the 15 fields: the grid spacing and the line's length and angle have no
        // "Coordinate" in their names and are left out.
        if (!QByteArray(panelField.name).contains("Coordinate"))
            continue;
        SCOPED_TRACE(panelField.name);
        FractionSpinBox* box = field(panelField.name);
        ASSERT_NE(box, nullptr);
        // The limit depends on how many decimals a box shows, so it is worked out for each box;
        // the lower bound is its negative.
        const double farthest = EditLimits::highestShown(EditLimits::kPosition, box->decimals());
        EXPECT_DOUBLE_EQ(box->minimum(), -farthest);
        EXPECT_DOUBLE_EQ(box->maximum(), farthest);
    }
}
