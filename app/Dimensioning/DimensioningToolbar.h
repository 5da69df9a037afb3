#pragma once

#include "Dimensioning/DimensionSettingsDialog.h"
#include "Dimensioning/Ui_DimensioningToolbarUI.h"
#include "MainView/IDimensioningToolbar.h"

#include "Views/DimensionItem.h"

#include <vector>

class QPushButton;

// The column of buttons left of a view while a dimension drawing is open in it: picks the
// tool's mode, asks the tool to save, keeps track of unsaved changes and asks before they are
// dropped, and announces closing, printing and the wireframe toggle to the main view form.
class DimensioningToolbar : public IDimensioningToolbar
{
    Q_OBJECT

public:
    explicit DimensioningToolbar(QWidget* parent);

    // Once, right after construction; the tool's line changes count as unsaved changes.
    void setDimCoord(render::IDimensioningCoordinator* coordinator) override;
    // Read-only drawings keep only Print, Cancel, Settings and Wireframe.
    void enableShowMode(bool on) override;
    void setWireframeChecked(bool checked) override;
    // A QMessageBox::StandardButton: No at once when nothing changed, else the user's answer
    // (Yes saves first).
    int askToSaveDim() override;
    // The drawing closes: its changes are given up or saved by now.
    void close() override;
    void dimensionSaved() override;

    // What an accepted settings dialog does: the labels of this view only take the units and
    // the size, and the size is stored with the project as one undoable step.
    void applyDimensionSettings(const DimensionSettingsDialog::DimensionSettings& settings);

    const Ui_DimensioningToolbarUI& form() const { return mUi; }
    bool changesMade() const { return mChangesMade; }

private slots:
    void onOk();
    void onCancel();
    void onSave();
    void onSaveAs();
    void onPrint();
    void onSize();
    void onHSize();
    void onVSize();
    void onHVDimSize();
    void onAngle();
    void onDistance();
    void onSelect();
    void onShowDimensionSettings();
    void onChangesMade();
    void onDeleteLine();
    void onWireframe();

private:
    void connectButtons();
    std::vector<QPushButton*> modeButtons() const;
    // Sets the tool's mode and unchecks every mode button but the chosen one.
    void chooseMode(QPushButton* chosen, render::InternalSelectionMode mode);
    int viewNumber() const;

    Ui_DimensioningToolbarUI mUi;
    bool mChangesMade = false;
    render::IDimensioningCoordinator* mDimCoord = nullptr;
};
