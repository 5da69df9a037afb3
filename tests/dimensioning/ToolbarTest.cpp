#include "DimensioningFixture.h"

#include "Dimensioning/DimensionSettingsDialog.h"
#include "Dimensioning/DimensioningToolbar.h"

#include "Model/DALUtils.h"

#include "Views/DimensioningNotifier.h"
#include "Views/IDimensioningCoordinator.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// The view number the tool reports, which the toolbar's close, print and wireframe signals are
// expected to carry.
constexpr int kView = 2;

// The tool of view 2 without a view: keeps the modes it is set to and the saves asked for,
// which it passes on as the tool does.
class ModeTool : public render::IDimensioningCoordinator
{
public:
    void setCamera(Ogre::Camera*) override {}
    void setOgreViewTitle(Ogre::RenderTargetListener*) override {}
    Ogre::RenderTargetListener* getOgreViewTitle() const override { return nullptr; }
    Ogre::AxisAlignedBox getAABB() const override { return {}; }
    float getCharHeight() const override { return 16; }
    bool notifyMouseClick(const Ogre::Ray&, const Ogre::Vector2&) override { return false; }
    bool notifyMouseMove(const Ogre::Ray&) override { return false; }
    bool notifyMouseRelease() override { return false; }
    bool notifyKeyPress(int) override { return false; }
    bool notifyKeyRelease(int) override { return false; }
    void enableDimensioningMode(bool) override {}
    void setReadOnlyMode(bool) override {}
    bool isReadOnlyMode() const override { return false; }
    void setParentObjectType(int) override {}
    int getParentObjectType() const override { return 0; }
    void insertDimension(int, const render::DimensionItem&, int, int, double, render::DimensionItem::LineOrientation,
                         bool) override
    {
    }
    void deleteDimension(int) override {}
    void updateDimension(int, double, render::DimensionItem::LineOrientation) override {}
    void setSelfNum(int) override {}
    int getSelfNum() const override { return kView; }
    render::OgreView* getOgreView() const override { return nullptr; }
    // Expected again as the first argument of notifyPrintDim.
    int getType() const override { return 3; }
    // Keeps every mode in order of arrival; tests that click more than once look at the last one.
    void setDimensioningMode(render::InternalSelectionMode chosen) override { modes.push_back(chosen); }
    void saveDimension() override { save(false); }
    void saveDimensionAs() override { save(true); }
    render::DimensioningNotifier& notifier() override { return notifications; }
    void copyElements(const render::IDimensioningCoordinator*) override {}
    const std::vector<render::DimensionItem>& getItems() const override { return items; }
    const render::DimensionHoveringData& getHoveringData() const override { return hover; }

    void save(bool saveAs)
    {
        // Recorded before the signal goes out, so the request is kept whether or not a listener
        // stores the drawing.
        saves.push_back(saveAs);
        // The connected slot runs inside this emit, in the same thread, so dimensionSaved() has
        // been called by the time the toolbar's call to save returns.
        emit notifications.notifySaveDimension(kView, saveAs);
    }

    std::vector<render::InternalSelectionMode> modes;
    std::vector<bool> saves;
    std::vector<render::DimensionItem> items;
    render::DimensionHoveringData hover;
    render::DimensioningNotifier notifications;
};

class Toolbar : public DimensioningFixture
{
protected:
    // Answers are positions in the question's button list "Yes/No/Cancel", counted from 0.
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;
    static constexpr int kCancel = 2;

    void SetUp() override
    {
        // This override replaces the fixture's own SetUp, which would not run without the explicit
        // call.
        DimensioningFixture::SetUp();
        toolbar = std::make_unique<DimensioningToolbar>(nullptr);
        toolbar->setDimCoord(&tool);
        toolbar->show();
        // The form stores every save it is asked for, unless the test gives it up.
        QObject::connect(&tool.notifications, &render::DimensioningNotifier::notifySaveDimension, toolbar.get(),
                         [this](int, bool) {
                             // Read at each save, not when connecting, so a test can still change
                             // it after SetUp.
                             if (storesSaves)
                                 toolbar->dimensionSaved();
                         });
    }

    // Sends a real mouse event, which a disabled button ignores; the read-only test relies on
    // that.
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Stands for a line drawn in the view: the toolbar learns of it only through the notifier's
    // signal.
    void drawLine() { emit tool.notifications.notifyInsertDimension(kView, render::DimensionItem()); }
    const Ui_DimensioningToolbarUI& ui() const { return toolbar->form(); }
    // Runs the action while the modal settings dialog it opens is handled by the script.
    void withSettingsDialog(const std::function<void(DimensionSettingsDialog&)>& script)
    {
        // Must be queued before the click below, which does not return while the modal dialog is
        // open; the timer fires inside the dialog's own event loop. The script has to end with
        // accept() or reject(), or the click never comes back.
        QTimer::singleShot(0, toolbar.get(), [script] {
            auto* dialog = qobject_cast<DimensionSettingsDialog*>(QApplication::activeModalWidget());
            // Leaves only this lambda, not the test that called withSettingsDialog.
            ASSERT_NE(dialog, nullptr);
            script(*dialog);
        });
        click(ui().pushButtonProperties);
    }

    // Declared before the toolbar and so destroyed after it, because the toolbar is given this
    // object's address.
    ModeTool tool;
    std::unique_ptr<DimensioningToolbar> toolbar;
    // False plays a user who gives up naming the drawing: the save is asked for, but
    // dimensionSaved() is never called.
    bool storesSaves = true;
};

TEST_F(Toolbar, CancelOnAnUnchangedDrawingClosesWithoutAQuestion)
{
    // A spy records only what is emitted after its construction, so it is set up before the click.
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    click(ui().pushButtonCancel);
    EXPECT_TRUE(prompt->questions.isEmpty());
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.front().front().toInt(), kView);
}

TEST_F(Toolbar, CancelAfterALineAsksAndCancelKeepsTheDrawingOpenAndAsksAgain)
{
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    drawLine();
    // One answer for each click. The second question shows that answering Cancel leaves the
    // drawing marked as changed.
    prompt->answers = {kCancel, kCancel};
    click(ui().pushButtonCancel);
    click(ui().pushButtonCancel);
    ASSERT_EQ(prompt->questions.size(), 2);
    EXPECT_EQ(prompt->questions.front().toStdString(),
              "Dimensions closing confirmation: The dimensions has been modified.\nDo you want to save your changes? "
              "[Yes/No/Cancel default 0]");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(tool.saves.empty());
}

TEST_F(Toolbar, NoClosesWithoutSavingAndYesSavesThenCloses)
{
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    drawLine();
    prompt->answers = {kNo};
    click(ui().pushButtonCancel);
    EXPECT_EQ(closed.count(), 1);
    // The changes are dropped, not stored: the toolbar closes without asking the tool for a save.
    EXPECT_TRUE(tool.saves.empty());

    // The same toolbar is used on after closing, and the updated line gives the next Cancel
    // something to ask about. The spy keeps counting, hence 2 closings below.
    emit tool.notifications.notifyUpdateDimension(kView, 0, 10.0, render::DimensionItem::LO_ALIGNED);
    prompt->answers = {kYes};
    click(ui().pushButtonCancel);
    EXPECT_EQ(closed.count(), 2);
    // One element, false: a single plain save, not a copy.
    EXPECT_EQ(tool.saves, std::vector<bool>{false});
}

TEST_F(Toolbar, EveryKindOfLineChangeCountsAsUnsaved)
{
    const std::vector<std::function<void()>> changes = {
        [this] { drawLine(); },
        [this] { emit tool.notifications.notifyDeleteDimLine(kView, 0); },
        [this] { emit tool.notifications.notifyDeleteDimension(kView, 0); },
        [this] { emit tool.notifications.notifyUpdateDimension(kView, 0, 1.0, render::DimensionItem::LO_VERTICAL); },
    };
    for (const auto& change : changes) {
        // Clears the mark left by the previous change, so that each kind has to set it by itself.
        toolbar->dimensionSaved();
        change();
        EXPECT_TRUE(toolbar->changesMade());
    }
}

TEST_F(Toolbar, SaveThenCancelClosesWithoutAQuestion)
{
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    drawLine();
    // The whole round trip, from the tool's save to dimensionSaved(), is over when this click
    // returns, so the Cancel that follows finds nothing unsaved.
    click(ui().pushButtonSave);
    click(ui().pushButtonCancel);
    EXPECT_TRUE(prompt->questions.isEmpty());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(Toolbar, ASaveOrPrintWhoseNamingIsGivenUpLeavesTheChangesToAskAbout)
{
    storesSaves = false;
    QSignalSpy printed(toolbar.get(), &IDimensioningToolbar::notifyPrintDim);
    drawLine();
    click(ui().pushButtonSave);
    click(ui().pushButtonPrint);
    // Print asks for a plain save as well, which gives the second false.
    EXPECT_EQ(tool.saves, (std::vector<bool>{false, false}));
    // The print request goes out even though its save was not stored.
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.front().at(0).toInt(), 3);
    EXPECT_EQ(printed.front().at(1).toInt(), kView);
    prompt->answers = {kCancel};
    click(ui().pushButtonCancel);
    // Neither the save nor the print cleared the changes, so Cancel still asks.
    EXPECT_EQ(prompt->questions.size(), 1);
}

TEST_F(Toolbar, OkSavesAndClosesEvenWhenTheNamingIsGivenUp)
{
    storesSaves = false;
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    drawLine();
    // Unlike Cancel, OK asks no question: it requests the save and closes without waiting to learn
    // whether the drawing was stored.
    click(ui().pushButtonOK);
    EXPECT_EQ(tool.saves, std::vector<bool>{false});
    EXPECT_EQ(closed.count(), 1);
    // The next drawing opened here starts without changes.
    EXPECT_FALSE(toolbar->changesMade());
}

TEST_F(Toolbar, SaveAsAsksForACopy)
{
    // Nothing has been drawn, so a copy can be asked for from an unchanged drawing too.
    click(ui().pushButtonSaveAs);
    EXPECT_EQ(tool.saves, std::vector<bool>{true});
}

struct ModeRow
{
    const char* name;
    // A pointer to member, since the rows are built before any toolbar exists; the test applies it
    // to the form of its own toolbar.
    QPushButton* Ui_DimensioningToolbarUI::*button;
    render::InternalSelectionMode mode;
};

class ModeButton : public Toolbar, public ::testing::WithParamInterface<ModeRow>
{
};

TEST_P(ModeButton, SetsItsModeAndUnchecksTheOthers)
{
    // Leaves another button checked first, so the test sees it being unchecked. In the "Select"
    // row the tested click is thereby the second one, and the button must stay checked.
    click(ui().pushButtonSelect);
    QPushButton* button = ui().*(GetParam().button);
    // Some of the tested buttons are hidden or disabled by the toolbar and would not take the
    // click otherwise.
    button->setEnabled(true);
    button->show();
    click(button);
    // The first click has already recorded ISM_SELECT, so only the last entry belongs to the
    // tested button.
    EXPECT_EQ(tool.modes.back(), GetParam().mode);
    for (QPushButton* other : {ui().pushButtonSelect, ui().pushButtonSize, ui().pushButtonLocation,
                               ui().pushButtonHorizontal, ui().pushButtonVertical, ui().pushButtonHVDimension,
                               ui().pushButtonAngle, ui().pushButtonDeleteDim})
        EXPECT_EQ(other->isChecked(), other == button) << other->objectName().toStdString();
}

// Size and Angle share ISM_SIZE, so the mode alone does not tell which button was clicked; the
// check marks do.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeButton,
    ::testing::Values(ModeRow{"Select", &Ui_DimensioningToolbarUI::pushButtonSelect, render::ISM_SELECT},
                      ModeRow{"Delete", &Ui_DimensioningToolbarUI::pushButtonDeleteDim, render::ISM_DELETE_LINE},
                      ModeRow{"Size", &Ui_DimensioningToolbarUI::pushButtonSize, render::ISM_SIZE},
                      ModeRow{"Angle", &Ui_DimensioningToolbarUI::pushButtonAngle, render::ISM_SIZE},
                      ModeRow{"Horizontal", &Ui_DimensioningToolbarUI::pushButtonHorizontal,
                              render::ISM_HORIZONTAL_SIZE},
                      ModeRow{"Vertical", &Ui_DimensioningToolbarUI::pushButtonVertical, render::ISM_VERTICAL_SIZE},
                      ModeRow{"Location", &Ui_DimensioningToolbarUI::pushButtonLocation, render::ISM_DISTANCE},
                      ModeRow{"Projections", &Ui_DimensioningToolbarUI::pushButtonHVDimension,
                              render::ISM_HV_DISTANCE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Toolbar, SizeTwiceEndsUncheckedInSizeModeSelectTwiceChecked)
{
    click(ui().pushButtonSize);
    click(ui().pushButtonSize);
    // The second click takes the check mark off but does not leave the mode, whereas Select keeps
    // its mark when clicked again.
    EXPECT_FALSE(ui().pushButtonSize->isChecked());
    EXPECT_EQ(tool.modes.back(), render::ISM_SIZE);
    click(ui().pushButtonSelect);
    click(ui().pushButtonSelect);
    EXPECT_TRUE(ui().pushButtonSelect->isChecked());
    EXPECT_EQ(tool.modes.back(), render::ISM_SELECT);
}

TEST_F(Toolbar, TheFourUnusedButtonsAreHiddenAndStayHiddenWhenEnabled)
{
    // False means editing is allowed, the call that enables buttons; it must not bring these four
    // back.
    toolbar->enableShowMode(false);
    for (QPushButton* unused : {ui().pushButtonHorizontal, ui().pushButtonVertical, ui().pushButtonHVDimension,
                                ui().pushButtonAngle})
        EXPECT_FALSE(unused->isVisible()) << unused->objectName().toStdString();
    EXPECT_FALSE(ui().pushButtonAngle->isEnabled());
}

TEST_F(Toolbar, ReadOnlyLetsOnlyPrintCancelSettingsAndWireframeAct)
{
    // True puts the toolbar in read-only mode.
    toolbar->enableShowMode(true);
    QSignalSpy printed(toolbar.get(), &IDimensioningToolbar::notifyPrintDim);
    QSignalSpy wireframe(toolbar.get(), &IDimensioningToolbar::notifyWireframeToggled);
    QSignalSpy closed(toolbar.get(), &IDimensioningToolbar::notifyCloseDimMode);
    for (QPushButton* refused : {ui().pushButtonSelect, ui().pushButtonSize, ui().pushButtonLocation,
                                 ui().pushButtonDeleteDim, ui().pushButtonSave, ui().pushButtonSaveAs,
                                 ui().pushButtonOK})
        click(refused);
    // Clicks on the refused buttons must not reach the tool at all, so both records are empty
    // rather than merely unchanged.
    EXPECT_TRUE(tool.modes.empty());
    EXPECT_TRUE(tool.saves.empty());
    EXPECT_EQ(closed.count(), 0);

    click(ui().pushButtonPrint);
    click(ui().pushButtonWireframe);
    EXPECT_EQ(printed.count(), 1);
    ASSERT_EQ(wireframe.count(), 1);
    EXPECT_EQ(wireframe.front().front().toInt(), kView);
    // Settings stay reachable in read-only mode: the script asserts that the dialog opened before
    // rejecting it.
    withSettingsDialog([](DimensionSettingsDialog& dialog) { dialog.reject(); });
    click(ui().pushButtonCancel);
    EXPECT_EQ(closed.count(), 1);

    toolbar->enableShowMode(false);
    click(ui().pushButtonSize);
    // Exactly one mode: the Size click refused earlier was not kept and replayed once editing was
    // allowed again.
    EXPECT_EQ(tool.modes, std::vector<render::InternalSelectionMode>{render::ISM_SIZE});
}

TEST_F(Toolbar, EveryButtonHasItsIcon)
{
    // Takes in every push button below the toolbar, so a newly added one without an icon fails
    // here.
    for (QPushButton* button : toolbar->findChildren<QPushButton*>())
        EXPECT_FALSE(button->icon().pixmap(20, 20).isNull()) << button->objectName().toStdString();
    EXPECT_FALSE(ui().pushButtonWireframe->icon().pixmap(20, 20, QIcon::Normal, QIcon::On).isNull());
}

TEST_F(Toolbar, WireframeStateIsSetWithoutASignal)
{
    QSignalSpy wireframe(toolbar.get(), &IDimensioningToolbar::notifyWireframeToggled);
    // Setting the state from code must stay silent, in contrast to a click, which emits
    // notifyWireframeToggled.
    toolbar->setWireframeChecked(true);
    EXPECT_TRUE(ui().pushButtonWireframe->isChecked());
    EXPECT_EQ(wireframe.count(), 0);
}

TEST_F(Toolbar, SettingsAcceptedWithoutChangeAreOneUndoStepThatStoresTheSize)
{
    const int before = controller->undoCount();
    withSettingsDialog([](DimensionSettingsDialog& dialog) {
        // This test stores no size beforehand, yet the dialog opens at 16.
        EXPECT_EQ(dialog.getSettings().fontSize, 16);
        dialog.accept();
    });
    // Accepting counts as one undo step even when the size is the one shown at opening.
    EXPECT_EQ(controller->undoCount(), before + 1);
    // Reads the project's entry by its key, to see that the value itself was written.
    EXPECT_EQ(project->getAuxiliaryData(DALUtils::kProjectDimensionFontSize).toInt(), 16);
}

TEST_F(Toolbar, ASizeChosenIsStoredWithTheProjectAndUndoTakesItBack)
{
    // A start value other than 16, so that the undo below is seen to restore the stored size: 24,
    // then 36, then 24 again.
    DALUtils::setDimensionFontSize(project, 24);
    withSettingsDialog([](DimensionSettingsDialog& dialog) {
        EXPECT_EQ(dialog.getSettings().fontSize, 24);
        dialog.setSettings({false, 36});
        dialog.accept();
    });
    EXPECT_EQ(DALUtils::getDimensionFontSize(project), 36);
    controller->Undo(false);
    EXPECT_EQ(DALUtils::getDimensionFontSize(project), 24);
}

TEST_F(Toolbar, SettingsRejectedChangeNothing)
{
    const int before = controller->undoCount();
    withSettingsDialog([](DimensionSettingsDialog& dialog) {
        // Values are changed before the rejection, so the test shows that they are dropped and
        // that no undo step is made.
        dialog.setSettings({true, 40});
        dialog.reject();
    });
    EXPECT_EQ(controller->undoCount(), before);
    EXPECT_EQ(DALUtils::getDimensionFontSize(project), 16);
}

} // namespace
