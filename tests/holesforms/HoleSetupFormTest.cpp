// The hole setup form, constructed as a caller would, on surface 0 of the board: its starting
// depth, its live check, and what OK and Cancel leave in the model and the undo list.

#include "HoleFormsFixture.h"
#include "SpinBoxTyping.h"

#include "ui/holes/HoleSetupDialog.h"
#include "ui/holes/HoleSetupForm.h"

#include "Widgets/FractionSpinBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class HoleSetup : public HoleFormsFixture
{
protected:
    void makeNew(HoleType type)
    {
        form = std::make_unique<HoleSetupForm>(identifierOf<FaceIdentifier>(*surface(0)), false, type, nullptr, 3);
        form->show();
    }

    template <class Widget>
    Widget* child(const char* name) const
    {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    FractionSpinBox* box(const char* name) const { return child<FractionSpinBox>(name); }
    void type(const char* name, const QString& value) { commit(*box(name), value); }
    void clickOk() { QTest::mouseClick(child<QPushButton>("btnOk"), Qt::LeftButton); }

    // A 10 by 20 rectangle at A 40, B 50.
    void typeRectangle()
    {
        type("spinBottom", "40");
        type("spinLeft", "50");
        type("spinHeight", "10");
        type("spinWidth", "20");
    }

    void TearDown() override
    {
        form.reset();
        HoleFormsFixture::TearDown();
    }

    std::unique_ptr<HoleSetupForm> form;
};

TEST_F(HoleSetup, ANewSurfaceHoleStartsThroughTheBoard)
{
    makeNew(eRectangularHole);
    EXPECT_EQ(box("spinDepth")->value(), kThickness);
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled());
    EXPECT_EQ(child<QLineEdit>("editHoleName")->text(), "Hole 1");
}

TEST_F(HoleSetup, ADepthAboveTheThicknessWarnsAndSavesNothingUntilOkAgain)
{
    makeNew(eRectangularHole);
    typeRectangle();
    type("spinDepth", "25");
    ASSERT_TRUE(child<QPushButton>("btnOk")->isEnabled());
    clickOk();
    EXPECT_EQ(prompt->boxes,
              QStringList{"Hole depth: Hole depth is larger than board thickness. Using board thickness instead."});
    EXPECT_EQ(box("spinDepth")->value(), kThickness);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    QSignalSpy ok(form.get(), &HoleSetupForm::ok);
    clickOk();
    EXPECT_EQ(ok.count(), 1);
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getDepthVal(), kThickness);
}

TEST_F(HoleSetup, AnOverlapShowsTheBoardsReasonAndLeavesTheModel)
{
    addHole(*surface(0), eRoundHole, {45, 60, 0}, {10, 10, 8}, "Hole 7");
    makeNew(eRectangularHole);
    typeRectangle();
    EXPECT_FALSE(child<QPushButton>("btnOk")->isEnabled()) << "the live check refuses it";
    EXPECT_EQ(child<QLabel>("lableMessage")->text(), "Hole intersects another hole.");
    EXPECT_TRUE(child<QLabel>("lableMessage")->isVisibleTo(form.get()));
    form->on_btnOk();
    EXPECT_EQ(prompt->boxes, QStringList{"Warning: Hole intersects another hole."});
    EXPECT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, AValidOkInsertsOneHoleInOneUndoStep)
{
    makeNew(eRectangularHole);
    typeRectangle();
    type("spinDepth", "6");
    EXPECT_TRUE(child<QLabel>("lableMessage")->isHidden());
    clickOk();
    ASSERT_EQ(holesOf(*surface(0)).size(), 1u);
    EXPECT_EQ(holesOf(*surface(0))[0]->getCoordinates(), (geometry::Vec3{40, 50, 0}));
    EXPECT_EQ(holesOf(*surface(0))[0]->getDimensions(), (geometry::Vec3{10, 20, 6}));
    controller->Undo(false);
    EXPECT_TRUE(holesOf(*surface(0)).empty());
    EXPECT_FALSE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, CancelLeavesTheUndoListAsItWas)
{
    CHole* before = addHole(*surface(0), eRoundHole, {150, 200, 0}, {10, 10, 8}, "Cup");
    makeNew(eRoundHole);
    type("spinWidth", "8");
    type("spinBottom", "40");
    type("spinLeft", "50");
    clickOk();
    ASSERT_EQ(holesOf(*surface(0)).size(), 2u);
    form.reset();
    // The dialog owns the form it frames.
    HoleSetupDialog dialog;
    auto* edit =
        new HoleSetupForm(identifierOf<AttributeIdentifier>(*before), false, before, eRoundHole, nullptr, false, 5);
    dialog.setForm(edit);
    EXPECT_EQ(dialog.windowTitle(), "Round hole");
    EXPECT_EQ(edit->findChild<QLineEdit*>(QStringLiteral("editHoleName"))->text(), "Cup");
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::mouseClick(edit->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(holesOf(*surface(0)).size(), 2u) << "the user's own step stays";
    EXPECT_TRUE(controller->isUndoAvailable());
}

TEST_F(HoleSetup, ContourEdgeSaysItIsNotInThisVersion)
{
    makeNew(eRectangularHole);
    QTest::mouseClick(child<QPushButton>("btnContouring"), Qt::LeftButton);
    ASSERT_EQ(prompt->boxes.size(), 1);
    EXPECT_TRUE(prompt->boxes[0].contains("not in this version")) << prompt->boxes[0].toStdString();
}

} // namespace
