#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <vector>

class FractionSpinBox;
class QLabel;
class QWidget;

// Keeps what would apply a form (Save, Clone, OK) disabled while any field it watches holds a
// text that the field refuses, typed or committed; a field that is disabled (not in use) holds
// nothing. The field itself is red with the reason as its tool tip; the reason lines say why
// where the user looks: each refusing field its own, until it is mended. A line takes the height
// of its wrapped text and is scrolled into sight. Fields, buttons and the lines are not owned.
class EntryGuard : public QObject
{
    Q_OBJECT
public:
    explicit EntryGuard(QObject* parent);

    void watch(FractionSpinBox* field);
    void watch(std::initializer_list<FractionSpinBox*> fields);
    // A button that is enabled exactly while every field's text is taken.
    void guard(QWidget* button);
    // The line that shows the reason `refusal` gives, hidden while every text is taken. Made
    // once, under parent, for the form to place; the same line on every later call. Placed by
    // the form, it shows the reason of every refusing field, one under the other.
    QLabel* reasonLine(QWidget* parent);
    // The reason line in the form's own layout: right under the row of the field or the part
    // whose reason it shows, else right above the first button it holds back. Every other
    // refusing field gets a line of its own ("fieldReasonLine") right under its row.
    void addReasonLine(QWidget* form);
    // For fields no layout has room beside (the cell editors of a table): the line floats over
    // the view, right under the field whose reason it shows. Made once, under view.
    QLabel* floatingReasonLine(QWidget* view);

    // What the form itself still needs before it can be applied (a name, a size above 0), in the
    // same line and holding the same buttons back, shown while no field refuses its text; empty
    // when it needs nothing more. `row` is the widget the reason speaks of, for the line to
    // stand under; null when it speaks of the whole form.
    void holdFor(const QString& reason, QWidget* row = nullptr);

    // The reason of the field edited last when it refuses its text, else of the first field that
    // refuses its text, else what the form needs; empty while every text is taken and the form
    // needs nothing.
    QString refusal() const;
    // The reason of every refusing field, the one `refusal` gives first; what the form needs
    // when no field refuses.
    QStringList refusals() const;
    bool allTaken() const { return refusal().isEmpty(); }
    // The field whose text or commit was heard last; null before any.
    FractionSpinBox* latest() const { return m_latest; }
    // What the reason shown speaks of: the field refusing its text, else the widget the form's
    // own reason names; null while nothing is refused or the form's reason names no widget.
    QWidget* reasonRow() const;

signals:
    void changed(bool allTaken);
    // A reason line was shown, hidden or took another height.
    void linesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A refusing field's own line, for a field other than the one the first line speaks of.
    struct FieldLine
    {
        QPointer<FractionSpinBox> field;
        QPointer<QLabel> line;
    };

    void recheck();
    void showReasons();
    void placeUnderLatest();
    void placeInLayout();
    void showFieldLines(const std::vector<FractionSpinBox*>& refusing);
    // The field's own line, made when it has none.
    QLabel* fieldLine(FractionSpinBox* field);
    QLabel* existingFieldLine(const FractionSpinBox* field) const;
    QLabel* makeLine(QWidget* parent, const char* name);
    // The line as high as its text wrapped to its width: a layout that does not ask a label's
    // height for its width (a dock's scroll area, a popup) would cut the second line.
    void fitHeight(QLabel* line);
    // Scrolls the line into sight once the layouts have placed it.
    void reveal(QLabel* line);
    // The field whose reason `refusal` gives; null when it gives none or the form's.
    FractionSpinBox* refusingField() const;
    // Every field that refuses its text, the one `refusingField` gives first.
    std::vector<FractionSpinBox*> refusingFields() const;
    // Why the field refuses what it holds; empty for a field that is gone or out of use.
    static QString reasonOf(const FractionSpinBox* field);

    std::vector<QPointer<FractionSpinBox>> m_fields;
    std::vector<QPointer<QWidget>> m_buttons;
    QPointer<QLabel> m_reasonLine;
    std::vector<FieldLine> m_fieldLines;
    bool m_floating = false;
    // The form whose layouts hold the line (addReasonLine): it moves to the row it speaks of.
    QPointer<QWidget> m_form;
    QPointer<QWidget> m_formRow;
    // The field whose text or commit was heard last.
    QPointer<FractionSpinBox> m_latest;
    QString m_formReason;
    // As last announced.
    bool m_allTaken = true;
};
