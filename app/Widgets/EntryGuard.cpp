#include "Widgets/EntryGuard.h"

#include "Widgets/FractionSpinBox.h"
#include "Widgets/ReasonLinePlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>

namespace
{
const char* const kReasonLook = "color: red";
// Room kept under a line scrolled into sight.
const int kRevealMargin = 4;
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
    if (m_form)
        fieldLine(field);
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
    m_reasonLine = makeLine(parent, "refusalReasonLine");
    showReasons();
    return m_reasonLine;
}

QLabel* EntryGuard::makeLine(QWidget* parent, const char* name)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QString::fromLatin1(name));
    // The reason quotes what was typed: never read as rich text.
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    line->setStyleSheet(QString::fromLatin1(kReasonLook));
    line->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    line->setProperty(ReasonLinePlacement::kLineProperty, true);
    line->installEventFilter(this);
    return line;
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
    // Made now, not when a field refuses: a field left while its window closes must not build
    // widgets in it.
    for (const QPointer<FractionSpinBox>& field : m_fields)
        if (m_form && field)
            fieldLine(field);
    placeInLayout();
    showReasons();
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

void EntryGuard::showFieldLines(const std::vector<FractionSpinBox*>& refusing)
{
    QLayout* layout = m_form ? m_form->layout() : nullptr;
    for (std::size_t i = 1; layout && i < refusing.size(); ++i) {
        QLabel* line = existingFieldLine(refusing[i]);
        if (!line)
            continue;
        line->setText(reasonOf(refusing[i]));
        ReasonLinePlacement::putUnder(*layout, line, refusing[i]);
        line->setVisible(true);
        fitHeight(line);
    }
    const auto speaks = [&refusing](const FractionSpinBox* field) {
        return std::find(refusing.begin() + std::min<std::size_t>(1, refusing.size()), refusing.end(), field)
               != refusing.end();
    };
    for (auto it = m_fieldLines.begin(); it != m_fieldLines.end();) {
        if (!it->field || !it->line) {
            delete it->line.data();
            it = m_fieldLines.erase(it);
            continue;
        }
        if (!layout || !speaks(it->field))
            it->line->hide();
        ++it;
    }
}

QLabel* EntryGuard::existingFieldLine(const FractionSpinBox* field) const
{
    for (const FieldLine& each : m_fieldLines)
        if (each.field == field && each.line)
            return each.line;
    return nullptr;
}

QLabel* EntryGuard::fieldLine(FractionSpinBox* field)
{
    if (QLabel* line = existingFieldLine(field))
        return line;
    QLabel* line = makeLine(m_form, "fieldReasonLine");
    line->hide();
    m_fieldLines.push_back({field, line});
    return line;
}

void EntryGuard::fitHeight(QLabel* line)
{
    // A line whose window is not shown yet has no width of its own: measured then, it would
    // keep the height of a narrow default width.
    if (!line || !line->isVisible() || line->width() <= 0)
        return;
    // A label's height for a width is never less than its minimum height: the height fitted
    // before would stay however wide the line grew.
    const int kept = line->minimumHeight();
    line->setMinimumHeight(0);
    const int height = line->text().isEmpty() ? 0 : line->heightForWidth(line->width());
    line->setMinimumHeight(height > 0 ? height : kept);
    if (height > 0 && height != kept)
        emit linesChanged();
}

void EntryGuard::reveal(QLabel* line)
{
    QPointer<QLabel> guarded(line);
    // Once every layout has given the line its place and height.
    QMetaObject::invokeMethod(
        this,
        [guarded] {
            for (int pass = 0; pass < 3; ++pass)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (!guarded || !guarded->isVisible())
                return;
            for (QWidget* up = guarded->parentWidget(); up; up = up->parentWidget()) {
                auto* area = qobject_cast<QScrollArea*>(up);
                if (area && area->widget() && area->widget()->isAncestorOf(guarded)) {
                    area->ensureWidgetVisible(guarded, 0, kRevealMargin);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

std::vector<FractionSpinBox*> EntryGuard::refusingFields() const
{
    std::vector<FractionSpinBox*> refusing;
    // The field last edited first: its reason is the one the user is waiting for.
    if (!reasonOf(m_latest).isEmpty())
        refusing.push_back(m_latest);
    for (const QPointer<FractionSpinBox>& field : m_fields)
        if (field != m_latest && !reasonOf(field).isEmpty())
            refusing.push_back(field);
    return refusing;
}

FractionSpinBox* EntryGuard::refusingField() const
{
    const std::vector<FractionSpinBox*> refusing = refusingFields();
    return refusing.empty() ? nullptr : refusing.front();
}

QString EntryGuard::refusal() const
{
    const FractionSpinBox* field = refusingField();
    return field ? reasonOf(field) : m_formReason;
}

QStringList EntryGuard::refusals() const
{
    QStringList reasons;
    for (const FractionSpinBox* field : refusingFields())
        reasons << reasonOf(field);
    if (reasons.isEmpty() && !m_formReason.isEmpty())
        reasons << m_formReason;
    return reasons;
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
    if (auto* line = qobject_cast<QLabel*>(watched)) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fitHeight(line);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::EnabledChange)
        return QObject::eventFilter(watched, event);
    // A form greying its fields is no edit: it is announced only when it changes what is held
    // back.
    if (refusal().isEmpty() != m_allTaken)
        recheck();
    else
        showReasons();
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
    showReasons();
    emit changed(taken);
}

void EntryGuard::showReasons()
{
    if (!m_reasonLine)
        return;
    const std::vector<FractionSpinBox*> refusing = refusingFields();
    // A line the form placed itself stands for every field: it says each reason.
    const bool placedByForm = !m_form && !m_floating;
    const QString reason = placedByForm ? refusals().join(QLatin1Char('\n')) : refusal();
    const bool news = reason != m_reasonLine->text() || m_reasonLine->isHidden();
    m_reasonLine->setText(reason);
    if (!reason.isEmpty()) {
        placeUnderLatest();
        placeInLayout();
    }
    m_reasonLine->setVisible(!reason.isEmpty());
    fitHeight(m_reasonLine);
    showFieldLines(refusing);
    emit linesChanged();
    if (news && !reason.isEmpty() && !m_floating)
        reveal(m_reasonLine);
}
