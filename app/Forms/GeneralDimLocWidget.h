#pragma once

#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class CalculatorSpinBox;
class EntryGuard;
class FocusTrackerEventFilter;
class OrientationSync;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;
class Slider;

// The editor of an item's size and position that every item panel embeds: three rows of a
// low position, a size and a high position (Bottom, Height, Top; Left, Width, Right; Front,
// Depth, Back), each with a slider, plus the item's name and notes and the orientation and
// grain sections. While every row agrees (high - low = size within 0.0001, size above 0.0001)
// each change is announced with Verified; a row that does not agree is coloured and offers
// the recalculation of its other fields. The panel fills the public value record, calls
// UpdateUI, and reads the record back after Verified; the widget never touches the model.
class GeneralDimLocWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNameSection = 1;
    static constexpr int kOrientationSection = 2;
    static constexpr int kGrainDirectionSection = 4;
    static constexpr int kLocationAndSizeSection = 8;
    static constexpr int kNotesSection = 16;
    static constexpr int kAllSections = 31;

    explicit GeneralDimLocWidget(QWidget* parent = nullptr);
    ~GeneralDimLocWidget() override;

    // The value record, lengths in project units. Positions are relative to the item's
    // container; the origins place the container in the project.
    double m_height = 0;
    double m_width = 0;
    double m_depth = 0;
    double m_bottom = 0;
    double m_left = 0;
    double m_front = 0;
    double m_top = 0;
    double m_right = 0;
    double m_back = 0;
    QString m_name;
    QString m_notes;
    double m_originHeight = 0;
    double m_originWidth = 0;
    double m_originDepth = 0;
    double m_containerHeight = 0;
    double m_containerWidth = 0;
    double m_containerDepth = 0;
    bool m_modeSettled = false;
    bool m_imperial = false;

    // Shows the sections whose bits are set, hides the others.
    void setupSections(int sections);
    // The most height the widget takes without reason lines; each reason line shown adds its own,
    // so that a reason is never cut.
    void setMostHeight(int height);
    // "<item> Name" becomes the name's placeholder; the section drops its own title, since the
    // panel heads it with that text.
    void setTargetItem(const QString& item);
    void setKeyboardTracking(bool tracking);
    void setImperial(bool imperial);
    void UpdateFractional();
    // Pushes the record into the fields and re-synchronises the sliders.
    void UpdateUI();
    // Zeroes and clears everything; steps by the project's units.
    void SetDefault();
    void SetAllGreen();
    // The focused name, length or notes editor commits what it holds, as Return commits the
    // name and a length and as leaving them commits the notes; the panel hears of it through
    // Verified. False with the reason when the widget refuses it: a blank name, a text that
    // is no length, rows that do not agree.
    bool applyFocusedEdit(QString& reason);
    // Whether the focused editor holds typed text not committed yet.
    bool holdsTypedText() const;
    // Of a panel's sections, the one that holds the focused widget; null when none does.
    static GeneralDimLocWidget* focusedOf(std::initializer_list<GeneralDimLocWidget*> sections);
    // Whether every row agrees; with store the fields are stored into the record first.
    bool IsVerified(bool store);
    // One line for each row that does not agree, saying what it needs; empty when all agree.
    QStringList rowProblems() const;
    // The reason shown under the fields for what the user typed (a text refused, a row left
    // disagreeing); empty while the widget shows what was loaded or what it took.
    QString shownRefusal() const;
    // The field that reason stands under; null while none is shown.
    QWidget* shownRefusalField() const;
    // The nine length fields, for a form that holds back what it applies while one refuses its
    // text.
    std::vector<CalculatorSpinBox*> lengthFields() const { return {m_fields.begin(), m_fields.end()}; }
    // The button of the thickness axis reads "Thickness"; 3 leaves the three names.
    void setOrientationLabels(eDimensionNames thickness);
    void setThicknessDir(eDimensionNames thickness);
    void ShowSlantedBoardSize(bool slanted, double height, double width);
    void clearSpinBoxFocus();
    void setOrientationSectionVisible(bool visible);
    void setShowGrainSection(bool visible);
    void enableLocSection(bool enable);
    void enableLocWidget(bool enable);
    void setBoardGrainDirection(eDimensionNames grain);
    void resetOrientationSection();

    void setStepButtonsVisibility(bool visible);
    // The step of row 0, 1 or 2; any other dimension is a caller error and gives 0.
    float getStepForDimension(eDimensionNames dimension) const;
    // How far the lowest slider position lies above the container's low side, per axis.
    void setCoordinatesShift(const geometry::Vec3& shift);
    geometry::Vec3 getCoordinatesShift() const;
    // Extra room at the high end of each slider's range, per axis.
    void setDimensionsIncrement(const geometry::Vec3& increment);
    geometry::Vec3 getDimensionsIncrement() const;

public slots:
    void Recalculate();
    void Focus_1stEnabled();
    void FocusLastEnabled();
    void onAbsoluteCoordSysChanged(bool inProjectRelative);

signals:
    void valueChanged();
    void Verified();
    void sizeChanged();
    void FocusBackwards();
    void FocusForwards();
    void orientationChanged(int newOrient);
    void grainDirectionChanged(eDimensionNames boardGrainDirection);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void BottomCheck();
    void HeightCheck();
    void TopCheck();
    void LeftCheck();
    void WidthCheck();
    void RightCheck();
    void FrontCheck();
    void DepthCheck();
    void BackCheck();
    void BottomRecalculate();
    void HeightRecalculate();
    void TopRecalculate();
    void LeftRecalculate();
    void WidthRecalculate();
    void RightRecalculate();
    void FrontRecalculate();
    void DepthRecalculate();
    void BackRecalculate();
    void NameChanged();
    void NotesChanged();
    void orientButtonToggled(bool);
    void onGrainDirectionChanged(bool toggle);
    void HeightSliderChanged(int value);
    void WidthSliderChanged(int value);
    void DepthSliderChanged(int value);
    void UpdateSlider();
    void onStepButtonPressed();
    void UpdateStepSize();

private:
    // The nine length fields, row by row, each row low position, size, high position.
    enum Field
    {
        kBottom,
        kHeight,
        kTop,
        kLeft,
        kWidth,
        kRight,
        kFront,
        kDepth,
        kBack,
        kFieldCount
    };
    static constexpr int kRowCount = 3;

    void setupUi();
    QGroupBox* makeSection(const char* objectName, const char* title);
    void setupNameSection();
    void setupOrientationSection();
    void setupGrainSection();
    void setupLocationSection();
    void setupNotesSection();
    void setupStepMenus();
    // The reason a field refuses its text, in a line under that field's row.
    void setupReasonLine();
    // The most height with room for the reason lines shown.
    void fitMostHeight();
    // What a row that does not add up needs, in the buttons' words, under that row.
    QString rowProblem(int row) const;
    void showRowProblem();
    void connectControls();

    // The length field that has the keyboard focus, or null.
    CalculatorSpinBox* focusedField() const;
    // A reload leaves alone the focused field whose typed text is not applied yet.
    bool keepsTypedText(const QWidget* editor) const;

    static int rowOf(Field field) { return field / kRowCount; }
    static Field fieldAt(int row, int column) { return static_cast<Field>(row * kRowCount + column); }
    const double& stored(Field field) const;
    double& stored(Field field);
    double origin(int row) const;
    double containerSize(int row) const;
    double shownOrigin(int row) const;

    // The row rule on the values the fields show.
    bool CheckRowManualInput(int row) const;
    bool allRowsHold() const;
    // kept is an index in the colouring order of the row (Back, Depth, Front for depth).
    void SetLineColor(bool invalid, int row, int kept);
    static int colouringIndex(Field field);
    void checkField(Field field);
    void RecalculateWOSignal();
    void recalculateField(Field field);
    bool recalculationHolds(Field field) const;
    // The recalculation's condition for the row's column 0 (low), 1 (size) or 2 (high).
    static bool recalculationHolds(int column, double low, double size, double high);
    // The condition on the values the fields show, as they would be stored.
    bool shownRecalculationHolds(Field field) const;
    // A field's focus change restyles its button; a highlighted one stays highlighted.
    void keepHighlight(QObject* field);
    double recalculatedValue(Field field) const;
    void Convert2FractionIfNeed(bool hint);
    bool rowShowsFractions(Field except) const;

    void applySliderRange(int row);
    void synchroniseSliders();
    void sliderChanged(int row, int position);
    void openStepMenu(int row, const QPoint& globalPosition);
    void setStep(int row, double step, const QString& caption);
    bool slidersDragged() const;

    std::array<CalculatorSpinBox*, kFieldCount> m_fields{};
    std::array<QPushButton*, kFieldCount> m_buttons{};
    EntryGuard* m_entries = nullptr;
    // As the panel set it; QWIDGETSIZE_MAX when it set none.
    int m_mostHeight = QWIDGETSIZE_MAX;
    // The buttons the row colouring offers for a recalculation.
    std::array<bool, kFieldCount> m_highlighted{};
    std::array<Slider*, kRowCount> m_sliders{};
    std::array<QPushButton*, kRowCount> m_stepButtons{};
    QGroupBox* m_nameGroupBox = nullptr;
    QGroupBox* m_orientationGroupBox = nullptr;
    QGroupBox* m_grainDirectionGroupBox = nullptr;
    QGroupBox* m_locationAndSizeGroupBox = nullptr;
    QGroupBox* m_notesGroupBox = nullptr;
    QLineEdit* m_nameLineEdit = nullptr;
    QTextEdit* m_textEdit = nullptr;
    QPushButton* m_pushButtonTB = nullptr;
    QPushButton* m_pushButtonLR = nullptr;
    QPushButton* m_pushButtonBF = nullptr;
    QPushButton* m_fakeButton = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QRadioButton* m_grainHeightRadioButton = nullptr;
    QRadioButton* m_grainWidthRadioButton = nullptr;
    QRadioButton* m_grainDepthRadioButton = nullptr;
    QRadioButton* m_grainAnyRadioButton = nullptr;

    // The name the record held at the last UpdateUI: what the item is called.
    QString m_loadedName;
    // The note last shown in part (past the shown bound), read-only; empty while it is shown whole.
    QString m_notesShownInPart;
    bool m_updating = false;
    bool m_sizeChanged = false;
    bool m_projectRelative = false;
    std::unique_ptr<OrientationSync> m_orientationSync;
    std::unique_ptr<FocusTrackerEventFilter> m_focusTracker;

    // Per row (height, width, depth): the step, a length in project units, and the field the
    // row's slider drives.
    std::array<double, kRowCount> m_steps{1.0, 1.0, 1.0};
    std::array<Field, kRowCount> m_sliderTargets{kBottom, kLeft, kFront};
    geometry::Vec3 m_coordinatesShift;
    geometry::Vec3 m_dimensionsIncrement;
    int m_stepMenuRow = 0;
    QMenu* m_metricStepMenu = nullptr;
    QMenu* m_imperialStepMenu = nullptr;
};
