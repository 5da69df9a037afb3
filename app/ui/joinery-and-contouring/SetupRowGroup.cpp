#include "SetupRowGroup.h"

#include "SetupPageWidgets.h"

#include "Widgets/FractionSpinBox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace SetupPageWidgets;

SetupRowGroup::SetupRowGroup(AbstractSetupPage& page, QBoxLayout& layout, const Description& description,
                             const QString& prefix)
    : QObject(&page)
    , m_page(page)
    , m_description(description)
{
    if (!description.totalCaptionName.isEmpty()) {
        m_totalLabel = addSummaryRow(layout, prefixed(prefix, description.totalCaptionName), description.totalCaption,
                                     prefixed(prefix, description.totalValueName), &page);
        m_totalCaption = page.findChild<QLabel*>(prefixed(prefix, description.totalCaptionName));
    }
    std::vector<CellName> names;
    for (int row = 0; row < 3; ++row) {
        const QString& kind = description.kinds[row];
        const QString& label = description.rows[row];
        const QString lowered = kind.left(1).toLower() + kind.mid(1);
        names.push_back({prefixed(prefix, QStringLiteral("recalculate%1%2Button").arg(kind, label)),
                         tr("%1 %2").arg(kind, label), prefixed(prefix, QStringLiteral("%1%2SpinBox").arg(lowered, label))});
    }
    const std::vector<Cell> cells = addGrid(layout, names, {}, &page);
    for (int row = 0; row < 3; ++row) {
        m_captions[row] = cells[row].caption;
        m_boxes[row] = cells[row].box;
    }
    if (!description.autoCenterName.isEmpty()) {
        m_autoCenter = new QCheckBox(description.autoCenterText, &page);
        m_autoCenter->setObjectName(prefixed(prefix, description.autoCenterName));
        layout.addWidget(m_autoCenter);
        connect(m_autoCenter, &QCheckBox::toggled, this, &SetupRowGroup::onAutoCenterToggled);
    }
    for (int row = 0; row < 3; ++row) {
        connect(m_captions[row], &QPushButton::clicked, this, [this, row] { recalculate(row); });
        connect(m_boxes[row], qOverload<double>(&FractionSpinBox::valueChanged), this,
                [this, row](double) { onValueChanged(row); });
    }
    registerWithPage();
}

void SetupRowGroup::registerWithPage()
{
    for (int row = 0; row < 3; ++row)
        m_page.setupSpinBox(m_boxes[row], m_captions[row]);
    m_page.addValidity([this] { return m_checking || m_valid; });
}

void SetupRowGroup::setTotal(double total)
{
    m_total = total;
    if (m_totalLabel)
        m_totalLabel->setText(FractionSpinBox::s_textFromValue(total, m_page.isFractional()));
}

void SetupRowGroup::reset()
{
    if (m_autoCenter)
        m_autoCenter->setChecked(false);
    m_valid = true;
}

void SetupRowGroup::setImperial(bool imperial)
{
    for (FractionSpinBox* box : m_boxes)
        box->setImperial(imperial);
}

void SetupRowGroup::setValues(double first, double centre, double second)
{
    m_boxes[0]->setValue(first);
    m_boxes[1]->setValue(centre);
    m_boxes[2]->setValue(second);
}

void SetupRowGroup::setVisible(bool visible)
{
    std::vector<QWidget*> widgets{m_totalCaption, m_totalLabel, m_autoCenter};
    widgets.insert(widgets.end(), m_captions.begin(), m_captions.end());
    widgets.insert(widgets.end(), m_boxes.begin(), m_boxes.end());
    for (QWidget* widget : widgets)
        if (widget)
            widget->setVisible(visible);
}

bool SetupRowGroup::addsUp() const
{
    double sum = 0.0;
    double rounding = 0.0;
    for (int row = 0; row < 3; ++row) {
        sum += entry(row).box->value() * entry(row).factor;
        // A value set by code is kept rounded to the box's decimals: a third of 19 shows as
        // 6.333333, and three of them are short of 19 by that rounding, not by a user's error.
        rounding += 0.5 * std::pow(10.0, -entry(row).box->decimals()) * entry(row).factor;
    }
    return AbstractSetupPage::checkValue(sum, m_total, {}) || std::abs(m_total - sum) <= rounding * (1.0 + 1e-9);
}

AbstractSetupPage::SpinBoxData SetupRowGroup::entry(int row) const
{
    return {m_boxes[row], m_description.factors[row]};
}

void SetupRowGroup::recalculate(int row)
{
    // A weighted row takes its share of what the others leave: a bull nose's radius counts twice.
    double rest = m_total;
    for (int other = 0; other < 3; ++other)
        if (other != row)
            rest -= entry(other).box->value() * entry(other).factor;
    rest /= entry(row).factor;
    m_boxes[row]->setValue(rest >= 0.0 ? rest : 0.0);
}

void SetupRowGroup::onValueChanged(int row)
{
    m_checking = true;
    bool valid = true;
    if (row == 1) {
        valid = m_page.onUpdateAutoCenterableValue(m_autoCenter && m_autoCenter->isChecked(), m_total, entry(1),
                                                   entry(0), entry(2));
    } else {
        std::vector<AbstractSetupPage::SpinBoxData> others;
        for (int other = 0; other < 3; ++other)
            if (other != row)
                others.push_back(entry(other));
        valid = m_page.onUpdateRegularValue(m_total, entry(row), others);
    }
    m_checking = false;
    report(valid);
}

void SetupRowGroup::report(bool valid)
{
    if (!m_page.isManuallyUpdated())
        m_valid = valid;
    if (valid)
        emit m_page.eraseMessage(m_description.message);
    else
        emit m_page.showMessage(m_description.message);
}

void SetupRowGroup::onAutoCenterToggled(bool checked)
{
    for (int row : {0, 2}) {
        m_captions[row]->setEnabled(!checked);
        m_boxes[row]->setEnabled(!checked);
    }
    if (checked) {
        m_checking = true;
        m_valid = m_page.onUpdateAutoCenterableValue(true, m_total, entry(1), entry(0), entry(2));
        m_checking = false;
    }
}
