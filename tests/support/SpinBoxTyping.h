#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

// Types into a spin box the way a user does: every keystroke passes through the spin box's
// key handling and its validation.
inline QString typeInto(QAbstractSpinBox& box, const QString& keys)
{
    QLineEdit* edit = box.findChild<QLineEdit*>();
    edit->clear();
    QTest::keyClicks(&box, keys);
    return edit->text();
}

// Types and presses Return, which commits the edit.
inline void commit(QAbstractSpinBox& box, const QString& keys)
{
    typeInto(box, keys);
    QTest::keyClick(&box, Qt::Key_Return);
}

inline QString shownText(QAbstractSpinBox& box)
{
    return box.findChild<QLineEdit*>()->text();
}
