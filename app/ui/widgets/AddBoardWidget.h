#pragma once

#include "Model/eDimensionNames.h"

#include <QString>
#include <QWidget>

#include <memory>

class FractionSpinBox;
class OrientationSync;
class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTextEdit;

// The entry of one board: a unique name, notes, the orientation and grain, and the three
// sizes, each in a length field and a slider whose step comes from a step menu.
class AddBoardWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AddBoardWidget(QWidget* parent = nullptr);
    ~AddBoardWidget() override;

    using QWidget::installEventFilter;
    // Makes the widget the event filter of each of its direct children.
    void installEventFilter();

    void setImperial(bool imperial);
    void UpdateFractional();
    void SetDefault();
    bool IsVerified() const;
    bool CheckRowManualInput(int dimension) const;
    void MarkEditRed(QDoubleSpinBox* edit);
    void MarkEditGreen(QDoubleSpinBox* edit);
    void SetAllGreen();
    void setOrientationLabels(eDimensionNames thickness);
    void setThicknessDir(eDimensionNames thickness);
    void resetOrientationSection();
    void setBoardGrainDirection(eDimensionNames grain);
    void setOrientationSectionVisible(bool visible);
    void setShowGrainSection(bool visible);
    void enableLocSection(bool enable);
    void ShowSlantedBoardSize(bool show, double length, double width);
    void Focus_1stEnabled();
    void FocusLastEnabled();
    float getStepForDimension(eDimensionNames dimension) const;

    QString name() const { return m_name; }
    QString notes() const { return m_notes; }
    eDimensionNames thicknessDirection() const { return m_thicknessDirection; }
    eDimensionNames grainDirection() const { return m_grainDirection; }

signals:
    void valueChanged();
    void Verified();
    void FocusBackwards();
    void FocusForwards();
    void orientationChanged(int newOrient);
    void grainDirectionChanged(eDimensionNames boardGrainDirection);

public slots:
    void HeightCheck();
    void WidthCheck();
    void DepthCheck();
    void HeightSliderChanged(int position);
    void WidthSliderChanged(int position);
    void DepthSliderChanged(int position);
    void UpdateUI();
    void NameChanged();
    void NotesChanged();
    void UpdateStepSize();
    void onStepButtonPressed();
    void orientButtonToggled(bool checked);
    void onGrainDirectionChanged(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SizeRow
    {
        FractionSpinBox* field = nullptr;
        QSlider* slider = nullptr;
        QPushButton* stepButton = nullptr;
        QPushButton* header = nullptr;
        double maximum = 0;
        double step = 1.0;
    };

    void setupUi();
    QGroupBox* buildOrientationBox();
    QGroupBox* buildGrainBox();
    QGroupBox* buildSizeBox();
    QMenu* buildStepMenu(const char* const captions[], const double values[], int count);
    void check(SizeRow& row);
    void sliderChanged(SizeRow& row, int position);
    void openStepMenu(int dimension, const QPoint& position);
    bool filterNameField(QEvent* event);

    bool m_updating = false;
    QString m_name;
    QString m_notes;
    eDimensionNames m_thicknessDirection = eHeight;
    eDimensionNames m_grainDirection = eHeight;
    int m_stepDimension = eHeight;
    bool m_imperial = false;
    // Indexed by axis: height, width, depth.
    SizeRow m_rows[3];

    QLineEdit* m_nameEdit = nullptr;
    QTextEdit* m_notesEdit = nullptr;
    QLabel* m_notesSizeLabel = nullptr;
    QGroupBox* m_orientationBox = nullptr;
    QGroupBox* m_grainBox = nullptr;
    QGroupBox* m_sizeBox = nullptr;
    QPushButton* m_pushButtonTB = nullptr;
    QPushButton* m_pushButtonLR = nullptr;
    QPushButton* m_pushButtonBF = nullptr;
    QPushButton* m_fakeButton = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    QRadioButton* m_grainHeight = nullptr;
    QRadioButton* m_grainWidth = nullptr;
    QRadioButton* m_grainDepth = nullptr;
    QRadioButton* m_grainAny = nullptr;
    QMenu* m_imperialMenu = nullptr;
    QMenu* m_metricMenu = nullptr;
    std::unique_ptr<OrientationSync> m_orientationSync;
};
