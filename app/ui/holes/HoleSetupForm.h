#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"
#include "Model/HoleType.h"
#include "ui/holes/HoleContouringHandler.h"

#include "Vec3.h"

#include <QStringList>

#include <memory>
#include <vector>

class CBoard;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class CContouring;
class CHole;
class EntryGuard;
class FractionSpinBox;
class NumberSpinBox;
class IEntity;
class IUserPrompt;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Widgets {
class HolePreview;
} // namespace Widgets

// One form for one hole of a board face: a new hole, an existing one to edit, or an existing one
// to clone in a spaced row, with its sizes, position, notes and a drawing of the face with its
// other holes, named by the views around it. Every change is checked at once; OK saves the hole
// (or Clone its copies) as one undo step, and only positions the board accepts reach the model.
// Nothing in the program opens it; it is built for a caller that constructs it (HoleSetupDialog
// frames it).
class HoleSetupForm : public CAbstractForm
{
    Q_OBJECT
public:
    // A new hole. The undo count is not used: Cancel never undoes the user's own steps.
    HoleSetupForm(const FaceIdentifier& face, bool edge, HoleType type, QWidget* parent, int cancelUndoCount);
    // An existing hole to edit, or with clone to copy in a row.
    HoleSetupForm(const AttributeIdentifier& hole, bool edge, CHole* edited, HoleType type, QWidget* parent, bool clone,
                  int cancelUndoCount);
    ~HoleSetupForm() override;

    virtual bool isHoleEditor() const { return true; }
    HoleType holeType() const { return m_type; }
    const ContouringHandler& contouringHandler() const { return m_handler; }

signals:
    void cancel();
    void ok();

public slots:
    void on_btnCancel();
    void on_btnOk();
    void on_btnContouring();
    // Checks the accepted profile against the depth; false, with a warning, when it does not fit.
    bool onContourAccepted();
    bool validate();
    void onMetricsChanged(bool imperial);
    void onHole2DPositionDimensionsChanged();
    void onCloneAndSpaceSettingsChanged();
    bool validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions, double depth,
                              double diameter, QStringList& messages);
    // Places and checks every copy; with save, adds them when all fit. True when they were added.
    bool validateAndSaveClonedHoles(bool save = false);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;
    void onBlinking(QColor* color) override;

private:
    void setUp();
    void buildWidgets();
    QGroupBox* buildUnitsGroup();
    QGroupBox* buildCloneGroup();
    void setFaceLabels();
    void enterCloneMode();
    void enableSpacingControls();
    std::vector<FractionSpinBox*> lengthBoxes() const;
    void setControlsValues();
    void set2DPreview();
    bool checkName(bool ask);
    void faceValues(geometry::Vec3& coordinates, geometry::Vec3& dimensions) const;
    std::unique_ptr<CHole> createUpdatedHole(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                             double depth, double diameter) const;
    bool execute(ICommand* command);
    bool isEditing() const;
    CHole* editedHole() const;
    CBoard* board() const;
    IEntity* face() const;
    double thickness() const;
    IUserPrompt& prompt() const;

    FaceIdentifier m_face;
    AttributeIdentifier m_holeId;
    bool m_edge = false;
    bool m_clone = false;
    HoleType m_type = eRoundHole;
    int m_faceIndex = -1;
    // The profile chosen for the hole's wall.
    HoleContouringHandler m_handler;

    QLineEdit* m_name = nullptr;
    QGroupBox* m_dimensions = nullptr;
    QGroupBox* m_units = nullptr;
    QRadioButton* m_metric = nullptr;
    QRadioButton* m_imperial = nullptr;
    QGroupBox* m_location = nullptr;
    QLabel* m_viewName = nullptr;
    QLabel* m_topHint = nullptr;
    QLabel* m_rightHint = nullptr;
    QLabel* m_bottomHint = nullptr;
    QLabel* m_leftHint = nullptr;
    QLabel* m_notesLabel = nullptr;
    QCheckBox* m_flipX = nullptr;
    QCheckBox* m_flipY = nullptr;
    QGroupBox* m_cloneGroup = nullptr;
    QLabel* m_countLabel = nullptr;
    NumberSpinBox* m_clonesCount = nullptr;
    QRadioButton* m_determineSpacing = nullptr;
    FractionSpinBox* m_lastA = nullptr;
    FractionSpinBox* m_lastB = nullptr;
    QLabel* m_lastBLabel = nullptr;
    QLabel* m_lastALabel = nullptr;
    QRadioButton* m_fixedSpace = nullptr;
    FractionSpinBox* m_gap = nullptr;
    QLabel* m_gapLabel = nullptr;
    QRadioButton* m_fromLeft = nullptr;
    QRadioButton* m_fromBottom = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    FractionSpinBox* m_height = nullptr;
    FractionSpinBox* m_width = nullptr;
    FractionSpinBox* m_depth = nullptr;
    FractionSpinBox* m_pointA = nullptr;
    FractionSpinBox* m_pointB = nullptr;
    Widgets::HolePreview* m_preview = nullptr;
    QLineEdit* m_notes = nullptr;
    QString m_notesShownInPart; // the whole note while the field shows it in part
    QPushButton* m_contouringButton = nullptr;
    QLineEdit* m_contouringText = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
    EntryGuard* m_entries = nullptr;
    QPushButton* m_cancel = nullptr;
};
