#include "commands/MessageBoxPrompt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next modal box with a key press, as a user at the keyboard would.
void pressOnNextBox(int key, Qt::TextFormat* seenFormat)
{
    QTimer::singleShot(0, [key, seenFormat] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *seenFormat = box->textFormat();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    });
}

} // namespace

TEST(MessageBoxPrompt, EnterChoosesTheDefaultButtonAndEscapeTheEscapeButton)
{
    struct Case
    {
        int key;
        int expected;
    };
    for (const Case& c : {Case{Qt::Key_Escape, 0}, Case{Qt::Key_Return, 1}}) {
        MessageBoxPrompt prompt;
        Qt::TextFormat seen = Qt::AutoText;
        pressOnNextBox(c.key, &seen);

        const int chosen = prompt.ask("Container auto-resize", "<b>not markup</b>",
                                      {"Ok", "Automatic container resize"}, 1, 0);

        EXPECT_EQ(chosen, c.expected) << c.key;
        EXPECT_EQ(seen, Qt::PlainText) << "texts are shown as they are, never as markup";
    }
}
