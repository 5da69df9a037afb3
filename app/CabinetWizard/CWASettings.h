#pragma once

#include <QObject>

namespace CabinetBuilder {

// Whether the wizard shows lengths in metric units; the main window sets it from the
// project's units each time it opens the wizard.
class CWASettings : public QObject
{
    Q_OBJECT
public:
    static CWASettings& instance();

    void setUseMetricUnits(bool metric) { m_useMetricUnits = metric; }
    void setUseImperialUnits(bool imperial) { m_useMetricUnits = !imperial; }
    bool useMetricUnits() const { return m_useMetricUnits; }

private:
    CWASettings() = default;

    static CWASettings mInstance;
    bool m_useMetricUnits = true;
};

} // namespace CabinetBuilder
