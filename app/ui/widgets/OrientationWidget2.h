#pragma once

#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <QWidget>

class FractionSpinBox;
class QButtonGroup;
class QFrame;
class QRadioButton;

namespace BoardWidgets {
// How a board lies: the thickness and grain directions, its three sizes and, where the owner
// shows it, its distances from the left, bottom and front. Setters return whether the value
// changed and emit nothing; user changes are announced without arguments and read back.
class OrientationWidget2 : public QWidget
{
    Q_OBJECT

public:
    explicit OrientationWidget2(QWidget* parent = nullptr);

    bool setDimensions(const geometry::Vec3& dimensions);
    bool setLocation(const geometry::Vec3& location);
    bool setThicknessDirection(eDimensionNames direction);
    bool setGrainDirection(eDimensionNames direction);
    void setGrainDirectionVisible(bool visible);
    void setLocationControlsVisible(bool visible);
    void setDimensionsSectionVisible(bool visible);
    void onUnitChanges(bool imperial);

    eDimensionNames thicknessDirection() const { return m_thicknessDirection; }
    eDimensionNames grainDirection() const { return m_grainDirection; }
    const geometry::Vec3& dimensions() const { return m_dimensions; }
    const geometry::Vec3& location() const { return m_location; }
    // Why the text last committed into a size or location box was refused; empty when every
    // box holds what was typed into it.
    QString refusal() const;

signals:
    void thicknessDirectionChanged();
    void grainDirectionChanged();
    void dimensionChanged();
    void locationChanged();

private slots:
    void onWidthChanged();
    void onHeightChanged();
    void onDepthChanged();
    void onLeftChanged();
    void onBottomChanged();
    void onFrontChanged();
    void onBoardDimensionsChanged();
    void onBoardLocationChanged();
    void onThicknessDirectionChanged();
    void onGrainDirectionChanged();

private:
    void setupUi();
    QWidget* buildDimensionsFrame();
    QWidget* buildLocationFrame();
    void onDimensionChanged(FractionSpinBox* box, int axis);
    void onLocationChanged(FractionSpinBox* box, int axis);
    void onThicknessClicked(int id);
    void onGrainClicked(int id);

    eDimensionNames m_thicknessDirection = eNoDimension;
    eDimensionNames m_grainDirection = eNoDimension;
    geometry::Vec3 m_dimensions{1, 1, 1};
    geometry::Vec3 m_location{0, 0, 0};

    // Indexed by axis: height, width, depth.
    // Calculator boxes.
    FractionSpinBox* m_sizeBoxes[3] = {};
    FractionSpinBox* m_locationBoxes[3] = {};
    QRadioButton* m_thicknessRadios[3] = {};
    QRadioButton* m_grainRadios[3] = {};
    QWidget* m_grainCells[6] = {};
    QButtonGroup* m_thicknessGroup = nullptr;
    QButtonGroup* m_grainGroup = nullptr;
    QFrame* m_locationFrame = nullptr;
};
} // namespace BoardWidgets
