#pragma once

#include "ui/misc/FocusTrackerEventFilter.h"

#include <QWidget>

#include <functional>
#include <vector>

class FractionSpinBox;
class QPushButton;

namespace render {
class Board;
}

// A page of a joinery or edge-profile panel. The panel drives it through the virtual
// operations; the page answers through its four signals. The rules below keep rows that must
// add up to a total consistent, colour them and tell the panel whether Save may be pressed.
class AbstractSetupPage : public QWidget
{
    Q_OBJECT
public:
    struct SpinBoxData
    {
        FractionSpinBox* box = nullptr;
        // Weight of the box's value in the weighted rules.
        double factor = 1.0;
    };

    explicit AbstractSetupPage(QWidget* parent);
    ~AbstractSetupPage() override;

    virtual void resetUI() {}
    virtual void updateUIForBoard(render::Board*) {}
    virtual void setTotalLength(double) {}
    virtual void setTotalThickness(double) {}
    virtual void setTotalDepth(double) {}
    virtual void setValueRepresentation(bool fractional) { m_fractional = fractional; }
    virtual bool isAlternativeSideSelected() const { return false; }

    static void setSpinBoxValueValidity(FractionSpinBox* box, bool valid);
    static void setSpinBoxValueValidity(std::vector<FractionSpinBox*> boxes, bool valid);
    static void setSpinBoxValueValidity(const std::vector<SpinBoxData>& boxes, bool valid);
    // The target gets what the total leaves of the others, never less than 0.
    static void recalculateValue(double total, const std::vector<FractionSpinBox*>& others, FractionSpinBox* target);
    static bool checkValue(double value, double total, const std::vector<double>& others);

    // The sum rule: the changed box and the others add up to the total.
    bool onUpdateRegularValue(double total, FractionSpinBox* changed, std::vector<FractionSpinBox*> others);
    bool onUpdateRegularValue(double total, const SpinBoxData& changed, const std::vector<SpinBoxData>& others);
    // The auto-centre rule: with auto-centre on, the sides share what the centre leaves.
    bool onUpdateAutoCenterableValue(bool autoCenter, double total, FractionSpinBox* centre, FractionSpinBox* first,
                                     FractionSpinBox* second);
    bool onUpdateAutoCenterableValue(bool autoCenter, double total, const SpinBoxData& centre,
                                     const SpinBoxData& first, const SpinBoxData& second);

    void setupSpinBox(FractionSpinBox* box, QPushButton* caption);

    bool isManuallyUpdated() const { return m_manualUpdate; }
    void startManualUpdate() { m_manualUpdate = true; }
    void endManualUpdate() { m_manualUpdate = false; }
    bool isFractional() const { return m_fractional; }

    // A further condition for Save besides the rows a rule is judging: every other group of
    // the page must hold too, so that one consistent group never re-enables Save over another.
    void addValidity(std::function<bool()> valid);
    bool otherGroupsValid() const;

signals:
    void updatePreview();
    void enableSaving(bool enable);
    void showMessage(const QString& message);
    void eraseMessage(const QString& message);

private:
    bool finishRule(bool valid, const std::vector<SpinBoxData>& boxes);

    bool m_fractional = false;
    bool m_manualUpdate = false;
    FocusTrackerEventFilter m_focusTracker;
    std::vector<std::function<bool()>> m_validities;
};
