#pragma once

#include "ShapeGUI/LineProperties.h"
#include "ShapeGUI/PointProperties.h"
#include "ShapeGUI/ShapeFieldLimits.h"

#include <QDockWidget>

#include <map>

class OgreContourEditor;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Widgets {
class FractionSpinBoxRW;
}

// A dockable front end of one outline editor beside the shape panel: tool buttons, the tool
// description, the editor view's grid options and the values of the selected edge or point.
// It learns of a selection only through its report operations and does not own the editor;
// the editor that made it destroys it.
class ShapeToolBar : public QDockWidget
{
    Q_OBJECT

public:
    // The fields take the bounds the creator gives from the program's table of limits.
    ShapeToolBar(OgreContourEditor* editor, const ShapeFieldLimits& limits);

    // Reports of the editor.
    void setPoint();
    void setLine(int index);
    void setSpline(int index);
    void unselectAll();
    void updateData();
    void syncGridOptions();
    void setFractionalInfo(bool fractional);
    void showPointProperties();
    void showLineProperties();

public slots:
    void onLineLengthChanged();
    void onLineAngleChanged();
    void onLineFirstChanged();
    void onLineSecondChanged();
    void onLineDeltaChanged();
    void onLineUpdate();
    void onPointLocationChanged();
    void onPointTangent1Changed();
    void onPointTangent2Changed();
    void onPointUpdate();
    void onConvertToInscribedCircle();
    void onConvertToInscribedOval();
    void onDeletePointSelected();
    void onSelectModeActivated();
    void onPointFilletToggled();
    void onConvertToCurveToggled();
    void onConvertToSegmentToggled();
    void onConvertToSplineToggled();
    void onInsertPointToggled();
    void onCancelClicked();
    void onExitShapeClicked();
    void onShowHideBtnClicked();
    void onGridSpacingChanged();
    void onSnapToGridToggled(bool checked);

private:
    struct Field
    {
        QLabel* label = nullptr;
        Widgets::FractionSpinBoxRW* box = nullptr;
    };

    void buildUi();
    QPushButton* addToolButton(const char* name, const QString& text, const QString& tip, bool checkable);
    Field addField(QWidget* group, int row, const char* labelName, const char* boxName, const QString& caption);
    // A checkable tool button changed: the editor's tool follows it, the others uncheck.
    void toolToggled(const QString& name);
    // In-circle, in-oval and Cancel: no tool, then the editor operation.
    void runOnce(void (OgreContourEditor::*operation)());
    void uncheckToolsBut(QPushButton* kept);
    void hideGroups();
    void updatePointUI();
    void updateLineUI();
    void blockChildrenSignals(bool block);
    void hideTangents();
    void showTangent1();
    void showTangent2();
    void updateShowHideBtn();
    static void write(const Field& x, const Field& y, const Ogre::Vector2& value);
    static Ogre::Vector2 read(const Field& x, const Field& y);

    QWidget* m_content = nullptr;
    OgreContourEditor* m_editor = nullptr;
    ShapeFieldLimits m_limits;
    int m_selection = 0;
    int m_edgeIndex = -1;
    PointProperties m_point;
    LineProperties m_line;

    std::map<QPushButton*, int> m_toolActions;
    QPushButton* m_exitShape = nullptr;
    QPushButton* m_inCircle = nullptr;
    QPushButton* m_inOval = nullptr;
    QPushButton* m_cancel = nullptr;
    QTextEdit* m_description = nullptr;
    QGroupBox* m_gridGroup = nullptr;
    QPushButton* m_showHideGrid = nullptr;
    QCheckBox* m_snapToGrid = nullptr;
    QLabel* m_spacingLabel = nullptr;
    Widgets::FractionSpinBoxRW* m_spacing = nullptr;
    QGroupBox* m_lineGroup = nullptr;
    QGroupBox* m_pointGroup = nullptr;
    Field m_length, m_angle, m_firstX, m_firstY, m_secondX, m_secondY, m_deltaX, m_deltaY;
    Field m_pointX, m_pointY, m_tangent1X, m_tangent1Y, m_tangent2X, m_tangent2Y;
};
