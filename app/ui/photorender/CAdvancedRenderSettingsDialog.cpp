/*
 * Shows render settings on integer sliders and a filter list, and hands them back through getters
 * and setters in the units the caller uses. Fractions are held as scaled whole numbers, and the
 * same scale serves the label beside the slider. The dialog stores nothing outside its controls:
 * the caller sets the values, runs it and reads them back if it was accepted.
 */
#include "ui/photorender/CAdvancedRenderSettingsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

CAdvancedRenderSettingsDialog::CAdvancedRenderSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Render Advanced Settings"));
    // The form layout must be installed before the first addSlider call, which fetches it through
    // layout(). The order of the calls is the order of the rows.
    auto* form = new QFormLayout(this);
    m_antialiasing = addSlider("Antialiasing", "antialiasingSlider", 1, 64, 8, 1.0);
    m_antialiasing->setPageStep(4);
    m_passes = addSlider("Antialiasing Passes", "antialiasingPassesSlider", 0, 16, 3, 1.0);
    m_increment = addSlider("Antialiasing Sample Increment Per Pass", "antialiasingIncrementSlider", 0, 16, 1, 1.0);
    m_threshold = addSlider("Antialiasing Threshold", "antialiasThresholdSlider", 0, 100, 5, 100.0);
    m_filterType = new QComboBox(this);
    m_filterType->setObjectName(QStringLiteral("filterTypeCmbBox"));
    m_filterType->addItem(tr("Box"), 0);
    m_filterType->addItem(tr("Gaussian"), 1);
    m_filterType->addItem(tr("Mitchell-Netravali"), 2);
    form->addRow(tr("Filter Type"), m_filterType);
    m_filterSize = addSlider("Filter Size", "filterSizeSlider", 0, 80, 15, 10.0);
    m_maxRayDepth = addSlider("Max Ray Depth", "maxRayDepthSlider", 1, 64, 5, 1.0);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The slider holds value times scale and its label shows the quotient: a filter size slider at 15
// with scale 10 reads 1.5. The label object takes the slider's name with "Value" added.
QSlider* CAdvancedRenderSettingsDialog::addSlider(const char* label, const char* name, int minimum, int maximum,
                                                  int initial, double scale)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QLatin1String(name));
    slider->setRange(minimum, maximum);
    auto* value = new QLabel(this);
    value->setObjectName(QLatin1String(name) + QStringLiteral("Value"));
    connect(slider, &QSlider::valueChanged, value,
            [value, scale](int v) { value->setText(QString::number(v / scale, 'g')); });
    slider->setValue(initial);
    // Set directly as well, because a slider already standing at the initial value emits no
    // valueChanged.
    value->setText(QString::number(slider->value() / scale, 'g'));
    auto* row = new QHBoxLayout;
    row->addWidget(slider);
    row->addWidget(value);
    static_cast<QFormLayout*>(layout())->addRow(tr(label), row);
    return slider;
}

int CAdvancedRenderSettingsDialog::getAntialiasing() const
{
    return m_antialiasing->value();
}

// QSlider clamps to its range, so 100 is kept as 64 and 0 as 1. The other slider setters are
// bounded by their own ranges in the same way.
void CAdvancedRenderSettingsDialog::setAntialiasing(int value)
{
    m_antialiasing->setValue(value);
}

int CAdvancedRenderSettingsDialog::getAntialiasingPasses() const
{
    return m_passes->value();
}

void CAdvancedRenderSettingsDialog::setAntialiasingPasses(int value)
{
    m_passes->setValue(value);
}

int CAdvancedRenderSettingsDialog::getAntialiasingIncrement() const
{
    return m_increment->value();
}

void CAdvancedRenderSettingsDialog::setAntialiasingIncrement(int value)
{
    m_increment->setValue(value);
}

float CAdvancedRenderSettingsDialog::getAntialiasingThreshold() const
{
    return static_cast<float>(m_threshold->value() / 100.0);
}

// Digits past the hundredths are cut, not rounded: 0.057 is kept as 5 and reads back as 0.05.
// Values above 1 end at 1.
void CAdvancedRenderSettingsDialog::setAntialiasingThreshold(float value)
{
    m_threshold->setValue(static_cast<int>(value * 100.0f));
}

// With no item chosen the current data is empty and toInt gives 0, the same number as Box.
int CAdvancedRenderSettingsDialog::getFilterType() const
{
    return m_filterType->currentData().toInt();
}

void CAdvancedRenderSettingsDialog::setFilterType(int value)
{
    // findData gives -1 for a number not in the list, which clears the choice.
    m_filterType->setCurrentIndex(m_filterType->findData(value));
}

float CAdvancedRenderSettingsDialog::getFilterSize() const
{
    return static_cast<float>(m_filterSize->value() / 10.0);
}

// Cut to tenths: 1.57 is kept as 15 and reads back as 1.5. The range ends at 8.
void CAdvancedRenderSettingsDialog::setFilterSize(float value)
{
    m_filterSize->setValue(static_cast<int>(value * 10.0f));
}

int CAdvancedRenderSettingsDialog::getMaxRayDepth() const
{
    return m_maxRayDepth->value();
}

void CAdvancedRenderSettingsDialog::setMaxRayDepth(int value)
{
    m_maxRayDepth->setValue(value);
}
