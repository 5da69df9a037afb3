#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QSlider;

// The ray tracer's anti-aliasing, filter and ray depth values, each on a slider with its value.
class CAdvancedRenderSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAdvancedRenderSettingsDialog(QWidget* parent = nullptr);

    int getAntialiasing() const;
    void setAntialiasing(int value);
    int getAntialiasingPasses() const;
    void setAntialiasingPasses(int value);
    int getAntialiasingIncrement() const;
    void setAntialiasingIncrement(int value);
    // Shown and kept in hundredths.
    float getAntialiasingThreshold() const;
    void setAntialiasingThreshold(float value);
    // The number of the filter's item; no item is chosen for an unknown number.
    int getFilterType() const;
    void setFilterType(int value);
    // Shown and kept in tenths.
    float getFilterSize() const;
    void setFilterSize(float value);
    int getMaxRayDepth() const;
    void setMaxRayDepth(int value);

private:
    QSlider* addSlider(const char* label, const char* name, int minimum, int maximum, int initial, double scale);

    QSlider* m_antialiasing;
    QSlider* m_passes;
    QSlider* m_increment;
    QSlider* m_threshold;
    QComboBox* m_filterType;
    QSlider* m_filterSize;
    QSlider* m_maxRayDepth;
};
