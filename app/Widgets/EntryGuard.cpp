#include "Widgets/EntryGuard.h"

#include "Widgets/FractionSpinBox.h"
#include "Widgets/ReasonLinePlacement.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace
{
const char* const kReasonLook = "color: red";
}

EntryGuard::EntryGuard(QObject* parent) : QObject(parent) {}

void EntryGuard::watch(FractionSpinBox* field)
{
    if (!field)
        return;
    // Cell editors come and go: the fields gone are dropped.
    m_fields.erase(std::remove(m_fields.begin(), m_fields.end(), nullptr), m_fields.end());
    m_fields.emplace_back(field);
    const auto edited = [this, field] {
        m_latest = field;
        recheck();
    };
    connect(field, &FractionSpinBox::textChanged, this, edited);
    // A refused commit that leaves the value as it was changes no text.
    connect(field, &QAbstractSpinBox::editingFinished, this, edited);
    // A field that goes (a table's row removed) refuses nothing more; queued, as it is half
    // destroyed when it says so.
    connect(field, &QObject::destroyed, this, &EntryGuard::recheck, Qt::QueuedConnection);
    // A field taken out of use (its option switched off) holds nothing back, and one taken
    // into use again holds what it shows.
    field->installEventFilter(this);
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

QLabel* EntryGuard::reasonLine(QWidget* parent)
{
    if (m_reasonLine)
        return m_reasonLine;
    m_reasonLine = new QLabel(parent);
    m_reasonLine->setObjectName(QStringLiteral("refusalReasonLine"));
    // The reason quotes what was typed: never read as rich text.
    m_reasonLine->setTextFormat(Qt::PlainText);
    m_reasonLine->setWordWrap(true);
    m_reasonLine->setStyleSheet(QString::fromLatin1(kReasonLook));
    showReason(refusal());
    return m_reasonLine;
}

void EntryGuard::addReasonLine(QWidget* form)
{
    QLabel* line = reasonLine(form);
    QLayout* layout = form->layout();
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto* rows = qobject_cast<QFormLayout*>(layout))
        rows->addRow(line);
    else if (layout)
        layout->addWidget(line);
    else
        qWarning("EntryGuard: the form %s has no layout for its reason line", qPrintable(form->objectName()));
    m_form = layout ? form : nullptr;
    placeInLayout();
}

void EntryGuard::placeInLayout()
{
    // The form's own layout: the line may stand in a section's layout by now.
    QLayout* layout = m_form ? m_form->layout() : nullptr;
    if (!m_reasonLine || !layout)
        return;
    if (QWidget* row = reasonRow()) {
        ReasonLinePlacement::putUnder(*layout, m_reasonLine, row);
        return;
    }
    // A reason of the whole form stands by the button it holds back, where the user looks.
    for (const QPointer<QWidget>& button : m_buttons)
        if (button && ReasonLinePlacement::putAbove(*layout, m_reasonLine, button))
            return;
}

QLabel* EntryGuard::floatingReasonLine(QWidget* view)
{
    m_floating = true;
    QLabel* line = reasonLine(view);
    // Drawn over the cells, so it needs a ground of its own.
    line->setAutoFillBackground(true);
    return line;
}

void EntryGuard::placeUnderLatest()
{
    QWidget* view = m_reasonLine->parentWidget();
    // Under the field whose reason it shows, not the one edited last.
    FractionSpinBox* field = refusingField();
    if (!m_floating || !field || !view)
        return;
    const QPoint under = field->mapTo(view->window(), QPoint(0, field->height()));
    const QPoint at = view->mapFrom(view->window(), under);
    const int width = std::max(field->width(), m_reasonLine->sizeHint().width());
    m_reasonLine->setGeometry(at.x(), at.y(), width, m_reasonLine->heightForWidth(width));
    m_reasonLine->raise();
}

FractionSpinBox* EntryGuard::refusingField() const
{
    // The field last edited first: its reason is the one the user is waiting for.
    if (!reasonOf(m_latest).isEmpty())
        return m_latest;
    for (const QPointer<FractionSpinBox>& field : m_fields)
        if (!reasonOf(field).isEmpty())
            return field;
    return nullptr;
}

QString EntryGuard::refusal() const
{
    const FractionSpinBox* field = refusingField();
    return field ? reasonOf(field) : m_formReason;
}

QWidget* EntryGuard::reasonRow() const
{
    if (FractionSpinBox* field = refusingField())
        return field;
    return m_formReason.isEmpty() ? nullptr : m_formRow.data();
}

void EntryGuard::holdFor(const QString& reason, QWidget* row)
{
    if (reason == m_formReason && row == m_formRow)
        return;
    m_formReason = reason;
    m_formRow = row;
    recheck();
}

QString EntryGuard::reasonOf(const FractionSpinBox* field)
{
    return field && field->isEnabled() ? field->refusalNow() : QString();
}

bool EntryGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return QObject::eventFilter(watched, event);
    // A form greying its fields is no edit: it is announced only when it changes what is held
    // back.
    const QString reason = refusal();
    if (reason.isEmpty() != m_allTaken)
        recheck();
    else
        showReason(reason);
    return QObject::eventFilter(watched, event);
}

void EntryGuard::recheck()
{
    const QString reason = refusal();
    const bool taken = reason.isEmpty();
    m_allTaken = taken;
    for (const QPointer<QWidget>& button : m_buttons)
        if (button)
            button->setEnabled(taken);
    showReason(reason);
    emit changed(taken);
}

void EntryGuard::showReason(const QString& reason)
{
    if (!m_reasonLine)
        return;
    m_reasonLine->setText(reason);
    if (!reason.isEmpty()) {
        placeUnderLatest();
        placeInLayout();
    }
    m_reasonLine->setVisible(!reason.isEmpty());
}
