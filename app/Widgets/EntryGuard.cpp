#include "Widgets/EntryGuard.h"

#include "Widgets/FractionSpinBox.h"

EntryGuard::EntryGuard(QObject* parent) : QObject(parent) {}

void EntryGuard::watch(FractionSpinBox* field)
{
    if (!field)
        return;
    m_fields.emplace_back(field);
    connect(field, &FractionSpinBox::textChanged, this, &EntryGuard::recheck);
    // A refused commit that leaves the value as it was changes no text.
    connect(field, &QAbstractSpinBox::editingFinished, this, &EntryGuard::recheck);
    // A field that goes (a table's row removed) refuses nothing more; queued, as it is half
    // destroyed when it says so.
    connect(field, &QObject::destroyed, this, &EntryGuard::recheck, Qt::QueuedConnection);
    recheck();
}

void EntryGuard::watch(std::initializer_list<FractionSpinBox*> fields)
{
    for (FractionSpinBox* field : fields)
        watch(field);
}

void EntryGuard::guard(QWidget* button)
{
    if (!button)
        return;
    m_buttons.emplace_back(button);
    button->setEnabled(allTaken());
}

QString EntryGuard::refusal() const
{
    for (const QPointer<FractionSpinBox>& field : m_fields) {
        if (!field || !field->isEnabled())
            continue;
        const QString reason = field->refusalNow();
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

void EntryGuard::recheck()
{
    const bool taken = allTaken();
    for (const QPointer<QWidget>& button : m_buttons)
        if (button)
            button->setEnabled(taken);
    emit changed(taken);
}
