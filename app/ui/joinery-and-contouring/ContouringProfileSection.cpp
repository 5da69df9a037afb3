/*
 * Judges a profile's rows and tells the page the outcome, and translates between the side switch
 * and the record's flip flag. A box change leads to check, which asks the derived class's judge
 * for a verdict and sends it on as colours, messages, a preview and the Save state. holds runs the
 * same judge without reporting. The page must set thickness and reaches first, since the rules are
 * measured against them.
 */
#include "ContouringProfileSection.h"

#include "AbstractSetupPage.h"
#include "SideSwitch.h"

#include "Model/CContouring.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/widgets/SwitchWidget.h"

ContouringProfileSection::ContouringProfileSection(AbstractSetupPage& page)
    : QObject(&page)
    , m_page(page)
{
    page.addValidity([this] { return holds(); });
}

double ContouringProfileSection::entry(const std::vector<double>& dimensions, std::size_t index)
{
    return index < dimensions.size() ? dimensions[index] : 0.0;
}

bool ContouringProfileSection::holds(QString* message) const
{
    const Verdict verdict = judge(m_reaches);
    // The first failing rule in the verdict's order supplies the text; message stays untouched
    // when everything holds.
    if (!verdict.holds && message)
        for (const auto& entry : verdict.messages)
            if (entry.second) {
                *message = entry.first;
                break;
            }
    return verdict.holds;
}

void ContouringProfileSection::check()
{
    if (m_page.isManuallyUpdated())
        return;
    const Verdict verdict = judge(m_reaches);
    for (const auto& box : verdict.boxes)
        AbstractSetupPage::setSpinBoxValueValidity(box.first, box.second);
    // Values that fail are not previewed, so the last good drawing stays.
    if (verdict.holds)
        emit m_page.updatePreview();
    for (const auto& message : verdict.messages) {
        if (message.second)
            emit m_page.showMessage(message.first);
        else
            emit m_page.eraseMessage(message.first);
    }
    emit m_page.enableSaving(verdict.holds && m_page.otherGroupsValid());
}

void ContouringProfileSection::checkOnChange(const std::vector<FractionSpinBox*>& boxes)
{
    for (FractionSpinBox* box : boxes)
        connect(box, qOverload<double>(&FractionSpinBox::valueChanged), this, [this](double) { check(); });
}

void ContouringProfileSection::addSideSwitch(QBoxLayout& layout)
{
    m_side = new SideSwitch(m_page, layout);
    // Top and bottom until the board tells otherwise; the flag stays clear until then.
    const bool topBottom = m_topBottom;
    // This call would set m_topBottom, so the old value is put back after it.
    setOrientation(0);
    m_topBottom = topBottom;
    connect(m_side, &SideSwitch::sideChanged, this, &ContouringProfileSection::requestPreview);
}

void ContouringProfileSection::setOrientation(int orientation)
{
    if (!m_side)
        return;
    m_side->setOrientation(orientation);
    // For -1, a page without a board, the mapping stays as it was.
    if (orientation >= 0 && orientation <= 2)
        m_topBottom = orientation == 0;
}

bool ContouringProfileSection::isAlternativeSideSelected() const
{
    return m_side && m_side->isAlternativeSideSelected();
}

void ContouringProfileSection::showSide(const CContouring& contouring)
{
    // With top and bottom a flipped record selects the alternative side; otherwise an unflipped
    // one does. writeSide uses the same comparison, so a loaded side is written back unchanged.
    if (m_side)
        m_side->selectAlternativeSide(contouring.getIsFlippedX() == m_topBottom);
}

void ContouringProfileSection::writeSide(CContouring& contouring) const
{
    if (m_side)
        contouring.setIsFlippedX(isAlternativeSideSelected() == m_topBottom);
}

void ContouringProfileSection::requestPreview()
{
    if (!m_page.isManuallyUpdated())
        emit m_page.updatePreview();
}
