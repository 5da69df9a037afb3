/*
 * Judges rows of spin boxes that must add up to a total. A rule weighs the values, reports through
 * enableSaving whether Save may be pressed, colours the rows and asks for a new preview only when
 * they fit. While the manual-update flag is up the rules do nothing, so code can set several boxes
 * without each half-finished state being judged.
 */
#include "AbstractSetupPage.h"

#include "Widgets/FractionSpinBox.h"

#include <QPushButton>

#include <cmath>

namespace {
// Sums of doubles are rarely exact, 0.1 + 0.2 misses 0.3 by a tiny amount, so equality means
// differing by less than this.
constexpr double kSumTolerance = 0.000001;
const char* const kFocusInStyle = "QPushButton { color: #174aaa; } QPushButton:disabled { color: #cccccc; }";
const char* const kFocusOutStyle = "QPushButton { color: #6f6f6f; } QPushButton:disabled { color: #cccccc; }";

double weightedSum(const std::vector<AbstractSetupPage::SpinBoxData>& boxes)
{
    double sum = 0.0;
    for (const AbstractSetupPage::SpinBoxData& entry : boxes)
        sum += entry.box->value() * entry.factor;
    return sum;
}

std::vector<AbstractSetupPage::SpinBoxData> unweighted(const std::vector<FractionSpinBox*>& boxes)
{
    std::vector<AbstractSetupPage::SpinBoxData> entries;
    for (FractionSpinBox* box : boxes)
        entries.push_back({box, 1.0});
    return entries;
}
} // namespace

AbstractSetupPage::AbstractSetupPage(QWidget* parent)
    : QWidget(parent)
{
    m_focusTracker.setFocusInStylesheet(QString::fromLatin1(kFocusInStyle));
    m_focusTracker.setFocusOutStylesheet(QString::fromLatin1(kFocusOutStyle));
}

AbstractSetupPage::~AbstractSetupPage() = default;

void AbstractSetupPage::setSpinBoxValueValidity(FractionSpinBox* box, bool valid)
{
    box->setStyleSheet(QStringLiteral("color: %1;").arg(valid ? QStringLiteral("#000000") : QStringLiteral("#ff0000")));
}

void AbstractSetupPage::setSpinBoxValueValidity(std::vector<FractionSpinBox*> boxes, bool valid)
{
    for (FractionSpinBox* box : boxes)
        setSpinBoxValueValidity(box, valid);
}

void AbstractSetupPage::setSpinBoxValueValidity(const std::vector<SpinBoxData>& boxes, bool valid)
{
    for (const SpinBoxData& entry : boxes)
        setSpinBoxValueValidity(entry.box, valid);
}

void AbstractSetupPage::recalculateValue(double total, const std::vector<FractionSpinBox*>& others,
                                         FractionSpinBox* target)
{
    double sum = 0.0;
    for (FractionSpinBox* box : others)
        sum += box->value();
    // With a total of 10 and others of 4 and 3 the target gets 3. With 8 and 3 it gets 0, and the
    // rows then add up to 11, which the sum rule still rejects.
    const double rest = total - sum;
    target->setValue(rest >= 0.0 ? rest : 0.0);
}

bool AbstractSetupPage::checkValue(double value, double total, const std::vector<double>& others)
{
    double sum = 0.0;
    for (double other : others)
        sum += other;
    return std::abs(total - sum - value) < kSumTolerance;
}

bool AbstractSetupPage::onUpdateRegularValue(double total, FractionSpinBox* changed,
                                             std::vector<FractionSpinBox*> others)
{
    return onUpdateRegularValue(total, SpinBoxData{changed, 1.0}, unweighted(others));
}

bool AbstractSetupPage::onUpdateRegularValue(double total, const SpinBoxData& changed,
                                             const std::vector<SpinBoxData>& others)
{
    // True here means not judged: no signal is sent and no colour changes.
    if (m_manualUpdate)
        return true;
    const double sum = weightedSum(others);
    // For example, a total of 10 fits a changed value of 2 with weight 2 beside a weighted sum of
    // 6.
    const bool valid = std::abs(total - sum - changed.box->value() * changed.factor) < kSumTolerance;
    std::vector<SpinBoxData> boxes{changed};
    boxes.insert(boxes.end(), others.begin(), others.end());
    return finishRule(valid, boxes);
}

bool AbstractSetupPage::onUpdateAutoCenterableValue(bool autoCenter, double total, FractionSpinBox* centre,
                                                    FractionSpinBox* first, FractionSpinBox* second)
{
    return onUpdateAutoCenterableValue(autoCenter, total, {centre, 1.0}, {first, 1.0}, {second, 1.0});
}

bool AbstractSetupPage::onUpdateAutoCenterableValue(bool autoCenter, double total, const SpinBoxData& centre,
                                                    const SpinBoxData& first, const SpinBoxData& second)
{
    if (m_manualUpdate)
        return true;
    const double c = centre.box->value() * centre.factor;
    // With auto-centre on, the sides are about to be overwritten, so their old values don't count
    // and the centre only has to fit: 4 fits in 10, 11 does not. Otherwise all three must add up
    // to the total.
    const bool valid = autoCenter
                           ? total >= c
                           : std::abs(total - (0.0 + first.box->value() * first.factor
                                               + second.box->value() * second.factor)
                                      - c)
                                 < kSumTolerance;
    emit enableSaving(valid && otherGroupsValid());
    setSpinBoxValueValidity({centre, first, second}, valid);
    if (!valid)
        return false;
    if (autoCenter) {
        // Setting the first side can bring a change handler back into a rule while the second
        // still has its old value; the flag makes that call return early. Lowering it afterwards
        // is right because this point is reached only with the flag down.
        m_manualUpdate = true;
        first.box->setValue((total - c) * 0.5);
        second.box->setValue((total - c) * 0.5);
        m_manualUpdate = false;
    }
    emit updatePreview();
    return true;
}

bool AbstractSetupPage::finishRule(bool valid, const std::vector<SpinBoxData>& boxes)
{
    // Save also needs the other groups to hold, but the colours and the result speak for these
    // boxes alone.
    emit enableSaving(valid && otherGroupsValid());
    setSpinBoxValueValidity(boxes, valid);
    if (valid)
        emit updatePreview();
    return valid;
}

void AbstractSetupPage::setupSpinBox(FractionSpinBox* box, QPushButton* caption)
{
    m_focusTracker.addEntry(box, caption);
    // Values are reported at each keystroke, not just when editing ends, so the rules can follow
    // the typing.
    box->setKeyboardTracking(true);
}

void AbstractSetupPage::addValidity(std::function<bool()> valid)
{
    // The condition is kept for the page's lifetime and called again at each judgement, so
    // whatever it captures must live as long.
    m_validities.push_back(std::move(valid));
}

bool AbstractSetupPage::otherGroupsValid() const
{
    // A page with no added conditions passes.
    for (const std::function<bool()>& valid : m_validities)
        if (!valid())
            return false;
    return true;
}
