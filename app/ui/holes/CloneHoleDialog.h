#pragma once

#include "ui/dialogs/BaseDialog.h"
#include "ui/holes/HoleTemplateData.h"

#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"

#include "Vec3.h"

#include <QStringList>

#include <memory>
#include <vector>

class CBoard;
class CEdge;
class CHole;
class CSurface;
class FocusTrackerEventFilter;
class EntryGuard;
class FractionSpinBox;
class NumberSpinBox;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
namespace Widgets {
class HolePreview;
} // namespace Widgets

// The next length on the woodworking grid (halves to 64ths) below the value, with the
// denominator nearest the value's own fraction; whole numbers and values already on the grid
// stay. A positive value no more than one grid step above its whole part gives the whole part;
// a negative value is rounded as its magnitude.
double convertToNextFraction(double value);

// Why a surface hole may not stand where it is on the face, beyond the board's own check: a
// round hole (as the source's type says) touching the face's border, a through hole cutting a
// strip off the board or splitting it. Empty when it may.
QString faceBorderFailure(const CBoard& board, const CHole& hole, int surfaceNumber, bool round);

// The checks of a hole not in the model yet (its parent set to its face): the board's check
// with leftOut out of the overlap test, its profile against its depth, and on a surface the
// face's border rules. Adds one message and answers false at the first that fails.
bool checkHoleOnFace(const CHole& candidate, const CHole* leftOut, int faceIndex, bool round, QStringList& messages);

// Makes copies of one hole on the same face or edge, spaced by a fixed gap to the right or
// upward, or evenly up to a given position of the last copy. Every change re-places and
// re-checks every copy; "Clone" adds them all in one undo step.
class CloneHoleDialog : public BaseDialog
{
    Q_OBJECT
public:
    struct HoleData
    {
        AttributeIdentifier holeId;
        FaceIdentifier faceId;
        ItemIdentifier boardId;
        CHole* hole = nullptr;
        CEdge* edge = nullptr;
        CSurface* surface = nullptr;
        CBoard* board = nullptr;
        int index = -1;
        bool isEdge = false;
        HoleTemplateData holeTemplate;
    };

    CloneHoleDialog(const AttributeIdentifier& hole, QWidget* parent);
    ~CloneHoleDialog() override;

public slots:
    void onClone();
    void onCancel();
    void onCloningDirectionChanged(QAbstractButton* button, bool checked);
    void onSpacingApproachChanged(QAbstractButton* button);
    void onCloneCountChanged();
    void onSpacingParameterChanged(double value);
    // Places and checks every copy; with save, adds them when all fit. True when they were added.
    bool validateAndSaveClonedHoles(bool save);
    bool validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions, double depth,
                              double diameter, QStringList& messages);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setupHoleData(const AttributeIdentifier& hole);
    void setupUserInterface();
    void buildForm();
    QWidget* buildExistingHoleColumn(QWidget* parent);
    QWidget* buildCloningColumn(QWidget* parent);
    void updateUIFromExistingHole();
    void setupPreview();
    void addExistingHolesToPreview();
    void showInformation(const QString& type, const QStringList& messages, bool append);
    void clearAndHideInformationView();
    double faceAspectRatio() const;

    HoleData m_data;
    int m_spacingApproach = 0;
    int m_cloningDirection = 1;
    std::unique_ptr<FocusTrackerEventFilter> m_focusTracker;

    QLineEdit* m_name = nullptr;
    QLabel* m_diameterLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    FractionSpinBox* m_diameter = nullptr;
    FractionSpinBox* m_height = nullptr;
    FractionSpinBox* m_width = nullptr;
    FractionSpinBox* m_depth = nullptr;
    FractionSpinBox* m_pointA = nullptr;
    FractionSpinBox* m_pointB = nullptr;
    QWidget* m_sizePlaceholder = nullptr;
    NumberSpinBox* m_cloneCount = nullptr;
    // Holds Clone back while a field refuses what was typed.
    EntryGuard* m_entries = nullptr;
    QRadioButton* m_fixedSpacing = nullptr;
    QRadioButton* m_equalSpacing = nullptr;
    QButtonGroup* m_spacingGroup = nullptr;
    QWidget* m_fixedSettings = nullptr;
    QPushButton* m_toTheRight = nullptr;
    QPushButton* m_toTheTop = nullptr;
    QButtonGroup* m_directionGroup = nullptr;
    QLabel* m_fixedSpaceLabel = nullptr;
    FractionSpinBox* m_fixedSpace = nullptr;
    QWidget* m_equalSettings = nullptr;
    QLabel* m_lastLeftLabel = nullptr;
    FractionSpinBox* m_lastLeft = nullptr;
    QLabel* m_lastBottomLabel = nullptr;
    FractionSpinBox* m_lastBottom = nullptr;
    Widgets::HolePreview* m_preview = nullptr;
    QListWidget* m_information = nullptr;
    QCheckBox* m_rounding = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_clone = nullptr;
};
