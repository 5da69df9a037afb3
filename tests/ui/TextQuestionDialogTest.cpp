// The text question of the program's prompt: an input dialog inside the styled base dialog.

#include "ui/dialogs/BaseDialog.h"
#include "ui/dialogs/TextQuestionDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs once the question's modal loop has started.
void whenAsked(std::function<void(BaseDialog&, QInputDialog&)> answer)
{
    // The question blocks its caller, so the answer has to be queued beforehand; the zero timer
    // fires once the modal loop handles events. The lambda copies the function because the
    // parameter is gone by then.
    QTimer::singleShot(0, qApp, [answer] {
        auto* dialog = qobject_cast<BaseDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* input = dialog->findChild<QInputDialog*>();
        ASSERT_NE(input, nullptr);
        answer(*dialog, *input);
    });
}

TEST(TextQuestion, GivesTheTypedTextWhenAccepted)
{
    QString title;
    QString label;
    // Capturing by reference works because the question returns only after its dialog has closed,
    // while both strings still exist.
    whenAsked([&title, &label](BaseDialog& dialog, QInputDialog& input) {
        title = dialog.windowTitle();
        label = input.labelText();
        auto* line = input.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->text(), "start");
        line->clear();
        QTest::keyClicks(line, "Oak 19");
        // Return accepts the input dialog, which ends the modal loop and lets the call below
        // return.
        QTest::keyClick(line, Qt::Key_Return);
    });
    EXPECT_EQ(askTextInBaseDialog("Configuration", "Configuration name:", "start"), std::optional<QString>("Oak 19"));
    EXPECT_EQ(title, "Configuration");
    EXPECT_EQ(label, "Configuration name:");
}

TEST(TextQuestion, GivesNoneWhenCancelled)
{
    whenAsked([](BaseDialog&, QInputDialog& input) { input.reject(); });
    // The starting text is empty here, yet cancelling must give nullopt and not an empty string.
    EXPECT_EQ(askTextInBaseDialog("Configuration", "Configuration name:", QString()), std::nullopt);
}

} // namespace
