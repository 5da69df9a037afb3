#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class FractionSpinBox;
class QWidget;

// Keeps what would apply a form (Save, Clone, OK) disabled while any field it watches holds a
// text that the field refuses, typed or committed. The field itself shows why: red, with the
// reason as its tool tip, once the text is committed. Fields and buttons are not owned.
class EntryGuard : public QObject
{
    Q_OBJECT
public:
    explicit EntryGuard(QObject* parent);

    void watch(FractionSpinBox* field);
    void watch(std::initializer_list<FractionSpinBox*> fields);
    // A button that is enabled exactly while every field's text is taken.
    void guard(QWidget* button);

    // The reason of the first field that refuses its text; empty while every text is taken.
    QString refusal() const;
    bool allTaken() const { return refusal().isEmpty(); }

signals:
    void changed(bool allTaken);

private:
    void recheck();

    std::vector<QPointer<FractionSpinBox>> m_fields;
    std::vector<QPointer<QWidget>> m_buttons;
};
