/*
 * Turns button clicks into calls on the view's dimensioning coordinator and into signals that
 * carry the view's number. The coordinator's notifier reports edits back, and these set one flag,
 * mChangesMade, which decides whether askToSaveDim has to ask at all. Saving is requested from the
 * coordinator, and dimensionSaved is the call that reports it done. The settings path is separate:
 * it applies units and size to the view and stores the size in the project through an undoable
 * command.
 */
#include "Dimensioning/DimensioningToolbar.h"

#include "Dimensioning/DimensioningResources.h"

#include "Model/CProject.h"
#include "Model/DALUtils.h"
#include "Model/IModel.h"
#include "Utils/ResourceLoader.h"
#include "commands/CController.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/IUserPrompt.h"
#include "commands/VerificationMessageBox.h"

#include "Views/DimensioningNotifier.h"
#include "Views/IDimensioningCoordinator.h"
#include "Views/OgreView.h"

#include <QMessageBox>
#include <QPushButton>

#include <list>
#include <memory>
#include <string>

namespace {

// The buttons of the closing question, in the order they are offered.
enum SaveAnswer { kSaveYes = 0, kSaveNo = 1, kSaveCancel = 2 };

// The project copy carries the chosen size into one undoable update of the project information.
void storeFontSize(int fontSize)
{
    CController* controller = CController::getController();
    const CProject* project = controller->accessModel()->getCurrentProject();
    // Without an open project there is nowhere to store the size; a view may already have taken
    // it.
    if (!project)
        return;
    // The copy is freed when this function returns, so the command must not rely on the pointer
    // after executeCommand.
    const std::unique_ptr<IProject> copy(project->clone(true, true));
    DALUtils::setDimensionFontSize(copy.get(), fontSize);
    std::list<std::string> messages;
    if (!controller->executeCommand(new CUpdateProjectInfoCommand(copy.get()), &messages))
        VerificationMessageBox::show(nullptr, messages);
}

} // namespace

DimensioningToolbar::DimensioningToolbar(QWidget* parent) : IDimensioningToolbar(parent)
{
    // Must come before the stylesheet is loaded, because its ":/styles" path resolves only once
    // the resources are registered.
    initDimensioningResources();
    mUi.setupUi(this);
    utilities::ResourceLoader::loadAndApplyStylesheet(this, QStringLiteral(":/styles/dimensioning-toolbar"));
    connectButtons();
    // Hiding is what keeps these modes out of reach: enableShowMode(false) enables three of them
    // again, all but the angle button.
    for (QPushButton* unused : {mUi.pushButtonAngle, mUi.pushButtonHVDimension, mUi.pushButtonHorizontal,
                                mUi.pushButtonVertical}) {
        unused->setEnabled(false);
        unused->hide();
    }
}

void DimensioningToolbar::connectButtons()
{
    // One table keeps each button beside its slot. The slots take no argument, so Qt drops the
    // checked state that clicked carries.
    const std::pair<QPushButton*, void (DimensioningToolbar::*)()> wiring[] = {
        {mUi.pushButtonSelect, &DimensioningToolbar::onSelect},
        {mUi.pushButtonSize, &DimensioningToolbar::onSize},
        {mUi.pushButtonLocation, &DimensioningToolbar::onDistance},
        {mUi.pushButtonHorizontal, &DimensioningToolbar::onHSize},
        {mUi.pushButtonVertical, &DimensioningToolbar::onVSize},
        {mUi.pushButtonHVDimension, &DimensioningToolbar::onHVDimSize},
        {mUi.pushButtonAngle, &DimensioningToolbar::onAngle},
        {mUi.pushButtonDeleteDim, &DimensioningToolbar::onDeleteLine},
        {mUi.pushButtonProperties, &DimensioningToolbar::onShowDimensionSettings},
        {mUi.pushButtonWireframe, &DimensioningToolbar::onWireframe},
        {mUi.pushButtonPrint, &DimensioningToolbar::onPrint},
        {mUi.pushButtonSave, &DimensioningToolbar::onSave},
        {mUi.pushButtonSaveAs, &DimensioningToolbar::onSaveAs},
        {mUi.pushButtonOK, &DimensioningToolbar::onOk},
        {mUi.pushButtonCancel, &DimensioningToolbar::onCancel},
    };
    for (const auto& [button, slot] : wiring)
        connect(button, &QPushButton::clicked, this, slot);
}

void DimensioningToolbar::setDimCoord(render::IDimensioningCoordinator* coordinator)
{
    // Null is accepted, and the handlers test mDimCoord before using it. Nothing is disconnected
    // here, so a replaced coordinator would go on reporting its edits to this bar.
    mDimCoord = coordinator;
    if (!coordinator)
        return;
    render::DimensioningNotifier* notifier = &coordinator->notifier();
    connect(notifier, &render::DimensioningNotifier::notifyInsertDimension, this, &DimensioningToolbar::onChangesMade);
    connect(notifier, &render::DimensioningNotifier::notifyDeleteDimension, this, &DimensioningToolbar::onChangesMade);
    connect(notifier, &render::DimensioningNotifier::notifyDeleteDimLine, this, &DimensioningToolbar::onChangesMade);
    connect(notifier, &render::DimensioningNotifier::notifyUpdateDimension, this, &DimensioningToolbar::onChangesMade);
}

std::vector<QPushButton*> DimensioningToolbar::modeButtons() const
{
    // chooseMode and close uncheck the buttons in this list. A new mode button has to be added
    // here, or it stays checked beside the next chosen one.
    return {mUi.pushButtonSelect,      mUi.pushButtonSize,     mUi.pushButtonLocation,
            mUi.pushButtonHorizontal,  mUi.pushButtonVertical, mUi.pushButtonHVDimension,
            mUi.pushButtonAngle,       mUi.pushButtonDeleteDim};
}

void DimensioningToolbar::enableShowMode(bool on)
{
    // The flag means read-only, hence the negation: true disables these buttons and false enables
    // them.
    for (QPushButton* button : {mUi.pushButtonSelect, mUi.pushButtonSize, mUi.pushButtonHorizontal,
                                mUi.pushButtonVertical, mUi.pushButtonHVDimension, mUi.pushButtonLocation,
                                mUi.pushButtonOK, mUi.pushButtonSave, mUi.pushButtonSaveAs,
                                mUi.pushButtonDeleteDim})
        button->setEnabled(!on);
}

void DimensioningToolbar::setWireframeChecked(bool checked)
{
    mUi.pushButtonWireframe->setChecked(checked);
}

int DimensioningToolbar::viewNumber() const
{
    return mDimCoord ? mDimCoord->getSelfNum() : -1;
}

void DimensioningToolbar::close()
{
    // No mode stays checked for the next drawing that is opened in this view.
    for (QPushButton* button : modeButtons())
        button->setChecked(false);
    // Whatever was not saved by now is dropped by the form's closing.
    mChangesMade = false;
    // The flag is cleared before this signal, so a call to askToSaveDim while the signal is
    // handled returns No without a question.
    emit notifyCloseDimMode(viewNumber());
}

void DimensioningToolbar::dimensionSaved()
{
    // The save requests in this class leave the flag set. Only this report clears it after a save,
    // so a save that was not carried out does not count as one.
    mChangesMade = false;
}

int DimensioningToolbar::askToSaveDim()
{
    if (!mChangesMade)
        return QMessageBox::No;
    // The answer is matched against SaveAnswer, so the order of the labels and the enum values
    // must change together.
    const int answer = CController::getController()->prompt().ask(
        tr("Dimensions closing confirmation"),
        tr("The dimensions has been modified.") + QLatin1Char('\n') + tr("Do you want to save your changes?"),
        {tr("Yes"), tr("No"), tr("Cancel")}, kSaveYes, kSaveCancel);
    switch (answer) {
    case kSaveYes:
        // Yes asks for the save but does not clear the flag itself; dimensionSaved or close does
        // that.
        if (mDimCoord)
            mDimCoord->saveDimension();
        return QMessageBox::Yes;
    case kSaveNo:
        // The user gave the changes up, so a second call does not ask again.
        mChangesMade = false;
        return QMessageBox::No;
    // Any answer other than Yes or No counts as Cancel, which keeps the drawing open.
    default:
        return QMessageBox::Cancel;
    }
}

// ---- Save and close ----

void DimensioningToolbar::onSave()
{
    if (mDimCoord)
        mDimCoord->saveDimension();
}

void DimensioningToolbar::onSaveAs()
{
    if (mDimCoord)
        mDimCoord->saveDimensionAs();
}

void DimensioningToolbar::onOk()
{
    // Saves without asking, even when nothing changed. The save has to come first, as close clears
    // the flag and announces the end of the drawing.
    onSave();
    close();
}

void DimensioningToolbar::onCancel()
{
    // Yes and No both lead to closing; by then the save has been requested or the changes given
    // up.
    if (askToSaveDim() != QMessageBox::Cancel)
        close();
}

void DimensioningToolbar::onPrint()
{
    // The save is requested before the print signal goes out. Without a coordinator the signal
    // still goes out, with type 0 and view -1.
    onSave();
    emit notifyPrintDim(mDimCoord ? mDimCoord->getType() : 0, viewNumber());
}

void DimensioningToolbar::onChangesMade()
{
    mChangesMade = true;
}

void DimensioningToolbar::onWireframe()
{
    // Sends the view's number but not the button's state; setWireframeChecked lets the receiver
    // set the button to match.
    emit notifyWireframeToggled(viewNumber());
}

// ---- Modes ----

void DimensioningToolbar::chooseMode(QPushButton* chosen, render::InternalSelectionMode mode)
{
    if (mDimCoord)
        mDimCoord->setDimensioningMode(mode);
    // Exclusive choice is done by hand here. The chosen button is skipped, so it keeps the state
    // its own click gave it.
    for (QPushButton* button : modeButtons())
        if (button != chosen)
            button->setChecked(false);
}

void DimensioningToolbar::onSelect()
{
    chooseMode(mUi.pushButtonSelect, render::ISM_SELECT);
    // Clicking a checkable button that is already down releases it, so Select is checked again to
    // stay down while its mode is set.
    mUi.pushButtonSelect->setChecked(true);
}

void DimensioningToolbar::onDeleteLine()
{
    chooseMode(mUi.pushButtonDeleteDim, render::ISM_DELETE_LINE);
}

void DimensioningToolbar::onSize()
{
    chooseMode(mUi.pushButtonSize, render::ISM_SIZE);
}

void DimensioningToolbar::onAngle()
{
    chooseMode(mUi.pushButtonAngle, render::ISM_SIZE);
}

void DimensioningToolbar::onHSize()
{
    chooseMode(mUi.pushButtonHorizontal, render::ISM_HORIZONTAL_SIZE);
}

void DimensioningToolbar::onVSize()
{
    chooseMode(mUi.pushButtonVertical, render::ISM_VERTICAL_SIZE);
}

void DimensioningToolbar::onDistance()
{
    chooseMode(mUi.pushButtonLocation, render::ISM_DISTANCE);
}

void DimensioningToolbar::onHVDimSize()
{
    chooseMode(mUi.pushButtonHVDimension, render::ISM_HV_DISTANCE);
}

// ---- Settings ----

void DimensioningToolbar::onShowDimensionSettings()
{
    // The two values come from different places: the units from this view, the font size from the
    // project. Without a view the dialog starts with metric.
    render::OgreView* view = mDimCoord ? mDimCoord->getOgreView() : nullptr;
    DimensionSettingsDialog dialog(this);
    CProject* project = CController::getController()->accessModel()->getCurrentProject();
    DimensionSettingsDialog::DimensionSettings settings;
    settings.imperial = view && view->fractionsForDimLines();
    settings.fontSize = DALUtils::getDimensionFontSize(project);
    dialog.setSettings(settings);
    if (dialog.exec() == QDialog::Accepted)
        applyDimensionSettings(dialog.getSettings());
}

void DimensioningToolbar::applyDimensionSettings(const DimensionSettingsDialog::DimensionSettings& settings)
{
    // The units go to the view alone, while the size goes both to the view and to the project.
    // Without a view only the project's size is updated.
    if (render::OgreView* view = mDimCoord ? mDimCoord->getOgreView() : nullptr) {
        view->showFractionsForDimLines(settings.imperial);
        view->setDimensionFontSize(settings.fontSize);
    }
    storeFontSize(settings.fontSize);
}
