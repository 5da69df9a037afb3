#pragma once

#include "ui/dialogs/BaseDialog.h"

#include "Vec3.h"

#include <QButtonGroup>

#include <array>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class FractionSpinBox;
class NumberSpinBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class SwitchWidget;

// The parameters of clone and space: how many copies, from which side of the item they start,
// and either the gap between neighbours or the location of the last copy. The caller reads
// them after exec() and before the dialog goes.
class CloneDialog : public BaseDialog
{
    Q_OBJECT
public:
    // endPointMode starts on the "Equally distributed" side.
    CloneDialog(bool endPointMode, QWidget* parent);
    ~CloneDialog() override;

    // The name field, the containers' offset and the location boxes from the item.
    void setObject(CAssembly* assembly);
    void setObject(CBoard* board);
    void setObject(CDoor* door);
    void setObject(CHardware* hardware);
    void setObject(CDrawer* drawer);
    // Every length box shows imperial fractions when true, decimals when false.
    void setFractionalInfo(bool fractional);

    // The dialog's own vectors, valid while it lives.
    geometry::Vec3* directionVector();
    geometry::Vec3* endPointVector();
    double distance() const;
    int clonesCount() const;
    bool endPointMethodUse() const;
    QString name() const;

public slots:
    void accepted();
    void setLocation(const geometry::Vec3* location, const geometry::Vec3* size);
    void onAbsoluteCoords(bool relativeToProject);
    void onLastClonePosChanged();
    void onLastClonePosEndChanged();
    void onSpaceSwitchToggled();

private:
    void setupUi();
    QWidget* directionRow();
    QWidget* locationRow();
    QWidget* gapPage();
    QWidget* endPointPage();
    void setObjectOf(const std::string& name, const geometry::Vec3& location, const geometry::Vec3& size,
                     const geometry::Vec3& parentOffset);
    geometry::Vec3 shownOffset() const;

    QString m_name;
    geometry::Vec3 m_direction;
    geometry::Vec3 m_endPoint;
    geometry::Vec3 m_objectSize;
    double m_distance = 0.0;
    int m_count = 0;
    // Height, width and depth of the containers' place in the project.
    geometry::Vec3 m_parentOffset;
    bool m_relativeToProject = false;

    QLineEdit* m_lineEditName = nullptr;
    std::array<QPushButton*, 6> m_directionButtons{};
    QButtonGroup m_directionGroup;
    // Left, Top, Front, Right, Bottom, Back.
    std::array<FractionSpinBox*, 6> m_originBoxes{};
    NumberSpinBox* m_spinClonesCount = nullptr;
    SwitchWidget* m_spaceTypeSwitch = nullptr;
    QStackedWidget* m_spaceStackWidget = nullptr;
    FractionSpinBox* m_fractDistance = nullptr;
    FractionSpinBox* m_fractEndX1 = nullptr;
    FractionSpinBox* m_fractEndY1 = nullptr;
    FractionSpinBox* m_fractEndZ1 = nullptr;
    FractionSpinBox* m_fractEndX2 = nullptr;
    FractionSpinBox* m_fractEndY2 = nullptr;
    FractionSpinBox* m_fractEndZ2 = nullptr;
};
