#pragma once

// A letter typed and then deleted in turn, so that an edited name keeps its length over a run
// of any number of keystrokes.

#include <QTest>
#include <QWidget>

class AlternatingKeystroke
{
public:
    explicit AlternatingKeystroke(QWidget* editor) : m_editor(editor) {}

    void press()
    {
        QTest::keyClick(m_editor, m_type ? Qt::Key_X : Qt::Key_Backspace);
        m_type = !m_type;
    }

private:
    QWidget* m_editor;
    bool m_type = true;
};
