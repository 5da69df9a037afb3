#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class FractionSpinBox;
class QLabel;
class QWidget;

// Keeps what would apply a form (Save, Clone, OK) disabled while any field it watches holds a
// text that the field refuses, typed or committed; a field that is disabled (not in use) holds
// nothing. The field itself is red with the reason as its tool tip; the reason line says why
// where the user looks. Fields, buttons and the line are not owned.
class EntryGuard : public QObject
{
    Q_OBJECT
public:
    explicit EntryGuard(QObject* parent);

    void watch(FractionSpinBox* field);
    void watch(std::initializer_list<FractionSpinBox*> fields);
    // A button that is enabled exactly while every field's text is taken.
    void guard(QWidget* button);
    // The line under the fields that shows the reason of the first refusing field, hidden
    // while every text is taken. Made once, under parent, for the form to place; the same line
    // on every later call.
    QLabel* reasonLine(QWidget* parent);
    // The reason line at the foot of the form's own layout, as the form's message line.
    void addReasonLine(QWidget* form);
    // For fields no layout has room beside (the cell editors of a table): the line floats over
    // the view, right under the field whose reason it shows. Made once, under view.
    QLabel* floatingReasonLine(QWidget* view);

    // What the form itself still needs before it can be applied (a name, a size above 0), in the
    // same line and holding the same buttons back, shown while no field refuses its text; empty
    // when it needs nothing more.
    void holdFor(const QString& reason);

    // The reason of the field edited last when it refuses its text, else of the first field that
    // refuses its text, else what the form needs; empty while every text is taken and the form
    // needs nothing.
    QString refusal() const;
    bool allTaken() const { return refusal().isEmpty(); }
    // The field whose text or commit was heard last, for a form that puts the reason line
    // beside it; null before any.
    FractionSpinBox* latest() const { return m_latest; }

signals:
    void changed(bool allTaken);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recheck();
    void showReason(const QString& reason);
    void placeUnderLatest();
    // Why the field refuses what it holds; empty for a field that is gone or out of use.
    static QString reasonOf(const FractionSpinBox* field);

    std::vector<QPointer<FractionSpinBox>> m_fields;
    std::vector<QPointer<QWidget>> m_buttons;
    QPointer<QLabel> m_reasonLine;
    bool m_floating = false;
    // The field whose text or commit was heard last.
    QPointer<FractionSpinBox> m_latest;
    QString m_formReason;
    // As last announced.
    bool m_allTaken = true;
};
