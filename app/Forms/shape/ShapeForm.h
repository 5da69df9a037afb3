/*
 * Declares the panel's whole surface: the widget table, the tool list, the slots and the state
 * kept between calls. Input arrives as slots, some taking a value from a control, others a bare
 * notice or an edge index, and the private methods turn that into a current tool, a shown point or
 * line and the state of the buttons. The manual-update flag is public, so code outside the class
 * can bracket its own changes with it. The hooks inherited from the panel base do nothing here.
 */
#pragma once

#include "Forms/IShapeSetupForm.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/misc/FocusTrackerEventFilter.h"

#include "ShapeGUI/LineProperties.h"
#include "ShapeGUI/PointProperties.h"

#include <QHash>

// Forward declarations are enough because the header only holds or passes pointers to these types.
// PointProperties, LineProperties and FocusTrackerEventFilter are members by value, so their
// headers have to be included above.
class EntryGuard;
class FoldoutWidget;
class FractionSpinBox;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class SwitchWidget;

// The dock panel of a board's shape setup. It drives the outline editor of the top-left view:
// chooses its tool, starts the inscribed circle and oval, shows the selected point or straight
// edge and applies typed values through the editor, and carries the view's grid options. Its
// changes reach the model only through the editor, each accepted edit one command; Save joins
// those commands into one undo step, Cancel has the editor restore the starting outline.
class ShapeForm : public AbstractDockablePanelForm, public IShapeSetupForm
{
    Q_OBJECT

public:
    // The enum is unscoped, so a Tool converts to int without a cast and can be used directly as a
    // key of m_toolButtons and m_toolDescriptions. A new tool needs a number of its own, since a
    // repeated one would share its hash entry with the other.
    enum Tool
    {
        NoTool = 0,
        SelectTool = 1,
        AddPointTool = 2,
        DeletePointTool = 3,
        CircleTool = 4,
        OvalTool = 5,
        PointFilletTool = 6,
        ConvertToCurveTool = 7,
        ConvertToLineTool = 8,
        ConvertToSplineTool = 9
    };

    // The widgets of the panel, by the names the style sheets and tests know them by.
    struct Ui
    {
        // The pointers start as null, so a widget that has not been created yet reads as nullptr
        // rather than as a stray address. The struct does not own them: destroying it deletes no
        // widget.
        QLabel* actionsSectionLabel = nullptr;
        QPushButton* addPointActionButton = nullptr;
        QPushButton* deletePointActionButton = nullptr;
        QPushButton* circleActionButton = nullptr;
        QPushButton* ovalActionButton = nullptr;
        QPushButton* pointFilletActionButton = nullptr;
        QPushButton* convertToCurveActionButton = nullptr;
        QPushButton* convertToLineActionButton = nullptr;
        QPushButton* convertToSplineActionButton = nullptr;
        FoldoutWidget* toolDescriptionFoldoutWidget = nullptr;
        QFrame* toolDescriptionSeparatorLine = nullptr;
        QWidget* toolDescriptionContentWidget = nullptr;
        QLabel* toolDescriptionLabel = nullptr;
        FoldoutWidget* gridOptionsFoldoutWidget = nullptr;
        QFrame* gridOptionsSeparatorLine = nullptr;
        QWidget* gridOptionsContentWidget = nullptr;
        SwitchWidget* gridVisibilitySwitcher = nullptr;
        QLabel* gridSpacingLabel = nullptr;
        FractionSpinBox* gridSpacingSpinBox = nullptr;
        QCheckBox* snapToGridCheckBox = nullptr;
        FoldoutWidget* pointPropertiesFoldoutWidget = nullptr;
        QFrame* pointPropertiesSeparatorLine = nullptr;
        QWidget* pointPropertiesContentWidget = nullptr;
        QLabel* pointCoordinateXLabel = nullptr;
        QLabel* pointCoordinateYLabel = nullptr;
        FractionSpinBox* pointCoordinateXSpinBox = nullptr;
        FractionSpinBox* pointCoordinateYSpinBox = nullptr;
        QWidget* tangent1PropertiesContainer = nullptr;
        QLabel* tangent1CoordinateXLabel = nullptr;
        QLabel* tangent1CoordinateYLabel = nullptr;
        FractionSpinBox* tangent1CoordinateXSpinBox = nullptr;
        FractionSpinBox* tangent1CoordinateYSpinBox = nullptr;
        QWidget* tangent2PropertiesContainer = nullptr;
        QLabel* tangent2CoordinateXLabel = nullptr;
        QLabel* tangent2CoordinateYLabel = nullptr;
        FractionSpinBox* tangent2CoordinateXSpinBox = nullptr;
        FractionSpinBox* tangent2CoordinateYSpinBox = nullptr;
        QPushButton* updatePointPropertiesButton = nullptr;
        FoldoutWidget* linePropertiesFoldoutWidget = nullptr;
        QFrame* linePropertiesSeparatorLine = nullptr;
        QWidget* linePropertiesContentWidget = nullptr;
        QLabel* lineLengthLabel = nullptr;
        QLabel* lineAngleLabel = nullptr;
        FractionSpinBox* lineLengthSpinBox = nullptr;
        FractionSpinBox* lineAngleSpinBox = nullptr;
        QLabel* firstLinePointCoordinateXLabel = nullptr;
        QLabel* firstLinePointCoordinateYLabel = nullptr;
        FractionSpinBox* firstLinePointCoordinateXSpinBox = nullptr;
        FractionSpinBox* firstLinePointCoordinateYSpinBox = nullptr;
        QLabel* secondLinePointCoordinateXLabel = nullptr;
        QLabel* secondLinePointCoordinateYLabel = nullptr;
        FractionSpinBox* secondLinePointCoordinateXSpinBox = nullptr;
        FractionSpinBox* secondLinePointCoordinateYSpinBox = nullptr;
        QLabel* lineDeltaCoordinateXLabel = nullptr;
        QLabel* lineDeltaCoordinateYLabel = nullptr;
        FractionSpinBox* lineDeltaCoordinateXSpinBox = nullptr;
        FractionSpinBox* lineDeltaCoordinateYSpinBox = nullptr;
        QPushButton* updateLinePropertiesButton = nullptr;
        QPushButton* saveButton = nullptr;
        QPushButton* cancelButton = nullptr;
    };

    explicit ShapeForm(QWidget* parent = nullptr);

    void init(const Parameters& parameters) override;
    void forceCancel() override;
    int getExecutedCommandCount() const override;
    // The flag is a plain bool, not a counter, so start and end pairs must not be nested. After
    // start, start, end it is already false, although the outer update is still running.
    void startManualUpdate() { m_manualUpdate = true; }
    void endManualUpdate() { m_manualUpdate = false; }
    bool isManuallyUpdated() const { return m_manualUpdate; }
    Tool currentTool() const { return m_tool; }
    // The const reference keeps callers from replacing a pointer in the table, but the widgets
    // themselves can still be changed through it. It is valid only as long as the form exists.
    const Ui& ui() const { return m_ui; }
    QString getMessageGroup() const override { return QStringLiteral("ShapeForm"); }

signals:
    // The signal has no arguments, so a receiver cannot tell from it how the session ended.
    void finished();

public slots:
    void setFractionalRepresentation(bool fractional);
    // Eight slots follow, one for each tool except NoTool and SelectTool, which have no button in
    // Ui either. Adding a tool with a button means extending the enum, Ui and this group together.
    void onAddPointActionTriggered(bool checked);
    void onDeletePointActionTriggered(bool checked);
    void onCircleActionTriggered(bool checked);
    void onOvalActionTriggered(bool checked);
    void onPointFilletActionTriggered(bool checked);
    void onConvertToCurveActionTriggered(bool checked);
    void onConvertToLineActionTriggered(bool checked);
    void onConvertToSplineActionTriggered(bool checked);
    void onGridVisibilityChanged();
    void onGridSpacingChanged(double value);
    void onGridSnappingChanged(bool snapToGrid);
    // The double is one coordinate and does not say whether X or Y changed. A handler that serves
    // both boxes of a pair therefore has to read the boxes themselves. The length and angle slots
    // below have one box each, so there the value is enough.
    void onPointLocationChanged(double);
    void onTangent1LocationChanged(double);
    void onTangent2LocationChanged(double);
    void onLineLengthChanged(double length);
    void onLineAngleChanged(double angle);
    void onFirstLinePointLocationChanged(double);
    void onSecondLinePointLocationChanged(double);
    void onLineDeltaChanged(double);
    void onUpdatePointProperties();
    void onUpdateLineProperties();
    void onSave();
    void onCancel();
    void onEnableSaving(bool enable);
    void onSetPoint();
    // The index refers to an edge of the outline. m_edgeIndex starts at -1, which no edge can
    // have, because 0 is already a usable index.
    void onSetLine(int index);
    void onSetSpline(int index);
    void onUpdateRequest();
    void onUnselectAll();
    // QObject emits destroyed from its own destructor, when the derived parts of the object are
    // already gone. The pointer may be compared with a stored address, but must not be cast to the
    // editor or used to call it.
    void onContourEditorDestroyed(QObject* object);

protected:
    // The apply hook yields no command, the update hook ignores model changes and verification
    // passes every time. Code that should run on a model change will not run through RealUpdate
    // unless its empty body is replaced.
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    void setupUserInterface();
    // The button hash stores copies of pointers, so the buttons must exist before it is filled. A
    // null copied too early would stay null after the widget is created.
    void fillToolMaps();
    void connectControls();
    void setAllControlsEnabled(bool enabled);
    void selectTool(Tool tool);
    void applyTool(Tool tool);
    void changeToolDescription(Tool tool);
    void updatePointPropertiesUI();
    void updateLinePropertiesUI();
    void disconnectContourEditor();
    void setPointPrepertiesVisibility(bool visible);
    void setLinePrepertiesVisibility(bool visible);
    // Each tangent has its own container and its own switch, so a point can be shown with either
    // one, both or neither.
    void setTangent1PrepertiesVisibility(bool visible);
    void setTangent2PrepertiesVisibility(bool visible);
    void setAxisCaptions(QLabel* x, QLabel* y, const QString& xName, const QString& yName);
    // Coordinates as the panel shows them: exchanged for a board whose thickness runs along X.
    QList<FractionSpinBox*> pointFields() const;
    // The lists are returned by value, but their entries point to the form's own spin boxes, so a
    // change made through an entry is seen on the panel.
    QList<FractionSpinBox*> lineFields() const;
    QList<FractionSpinBox*> numberFields() const;
    // Save and each Update: enabled where the editor allows it and every field takes its text.
    void showApplyState();
    void letGoOfRefusals(const QList<FractionSpinBox*>& fields);
    void refreshView() const;

    Ui m_ui;
    Parameters m_parameters;
    Tool m_tool = NoTool;
    QHash<int, QPushButton*> m_toolButtons;
    QHash<int, QString> m_toolDescriptions;
    // Being a member by value, it is destroyed before the base class destructor runs, and so
    // before the child widgets that the base deletes.
    FocusTrackerEventFilter m_focusTracker;
    bool m_manualUpdate = false;
    int m_selection = 0;
    PointProperties m_point;
    LineProperties m_line;
    int m_edgeIndex = -1;
    int m_firstCommandId = kNone;
    EntryGuard* m_entries = nullptr;
    // What the editor allows, whatever the fields hold.
    bool m_saveWanted = false;
    // Neither flag can be read back from its button, which also depends on the text in the fields.
    // If the editor allows an update but one field refuses its text, the flag is true while the
    // button is disabled, and correcting the text is enough to enable it.
    bool m_pointUpdateWanted = false;
};
