#pragma once

#include "ContouringReach.h"

#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class AbstractSetupPage;
class CContouring;
class FractionSpinBox;
class QBoxLayout;
class SideSwitch;

// The rows of one profile kind across the board: how they map to the record's dimension list
// and side flag, and the rules they must keep against the thickness and against the depth of
// each edge the profile goes on. The one-edge page and the multi-edge page hold the same
// section; only their reaches differ.
class ContouringProfileSection : public QObject
{
    Q_OBJECT
public:
    // What a check found. Messages and boxes a rule leaves out keep their state.
    struct Verdict
    {
        bool holds = true;
        std::vector<std::pair<QString, bool>> messages; // shown when true, erased when false
        std::vector<std::pair<FractionSpinBox*, bool>> boxes; // valid when true

        void mark(const QString& message, bool shown) { messages.emplace_back(message, shown); }
        void colour(FractionSpinBox* box, bool valid) { boxes.emplace_back(box, valid); }
    };

    explicit ContouringProfileSection(AbstractSetupPage& page);

    virtual void reset() {}
    virtual void setTotalThickness(double thickness) { m_thickness = thickness; }
    virtual void setImperial(bool imperial) = 0;
    virtual void show(const CContouring& contouring) = 0;
    // The dimension list and, with a side switch, the side flag.
    virtual void write(CContouring& contouring) const = 0;
    virtual Verdict judge(const std::vector<ContouringReach>& reaches) const = 0;

    // The switch's labels follow the board (0 top and bottom, 1 left and right, 2 front and
    // back); other orientations empty them and keep how the switch maps to the side flag.
    void setOrientation(int orientation);
    bool isAlternativeSideSelected() const;
    SideSwitch* sideSwitch() const { return m_side; }

    double totalThickness() const { return m_thickness; }
    void setReaches(std::vector<ContouringReach> reaches) { m_reaches = std::move(reaches); }
    const std::vector<ContouringReach>& reaches() const { return m_reaches; }
    // The rules over the reaches, silently; on failure the first message shown.
    bool holds(QString* message = nullptr) const;

    // A loaded record's missing dimension entry reads as 0.
    static double entry(const std::vector<double>& dimensions, std::size_t index);

protected:
    AbstractSetupPage& page() const { return m_page; }
    // Judges the values shown and reports it: colours, messages, a preview when they hold and
    // the Save state over every rule of the page. Silent while the page is filled by code.
    void check();
    void addSideSwitch(QBoxLayout& layout);
    void showSide(const CContouring& contouring);
    void writeSide(CContouring& contouring) const;
    // Every change of these boxes runs the check.
    void checkOnChange(const std::vector<FractionSpinBox*>& boxes);

private:
    void requestPreview();

    AbstractSetupPage& m_page;
    double m_thickness = 0.0;
    std::vector<ContouringReach> m_reaches;
    SideSwitch* m_side = nullptr;
    bool m_topBottom = false;
};
