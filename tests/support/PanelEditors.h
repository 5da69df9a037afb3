#pragma once

// The fields of a property panel as a user meets them: a panel's sections each hold every editor,
// most of them hidden, and a section folded away opens as its title's click opens it.

#include "FoldoutWidget.h"
#include "Forms/GeneralDimLocWidget.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The shown editor of that name in the panel, its folded section opened; a failure when none.
template <class Editor>
Editor* shownEditorIn(QWidget* panel, const char* name)
{
    Editor* editor = nullptr;
    if (panel)
        for (Editor* candidate : panel->findChildren<Editor*>(QLatin1String(name))) {
            QWidget* section = candidate->parentWidget();
            while (section && !qobject_cast<GeneralDimLocWidget*>(section))
                section = section->parentWidget();
            if (!section || candidate->isVisibleTo(section))
                editor = candidate;
        }
    for (QWidget* up = editor; up && up != panel; up = up->parentWidget())
        if (auto* foldout = qobject_cast<FoldoutWidget*>(up))
            foldout->setOpenState(true);
    EXPECT_NE(editor, nullptr) << name;
    return editor;
}

// Puts the cursor into the field and replaces its text by keys, without Return.
inline void typeOver(QWidget* editor, const QString& text)
{
    QApplication::setActiveWindow(editor->window());
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
}
