/*
 * Opens real message boxes through MessageBoxPrompt and checks that markup in the text is kept as
 * literal characters. Each test passes a blocking prompt call to whileOpen, which copies the box's
 * properties while it is up and accepts it so the call can return.
 */
#include "commands/MessageBoxPrompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct Shown
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Reads the box that the call opens, then closes it.
Shown whileOpen(const std::function<void()>& call)
{
    Shown shown;
    // Queued before call() because that blocks in the box's own event loop, where this timer then
    // fires. With no visible box, shown keeps its AutoText default and the format checks fail.
    QTimer::singleShot(0, qApp, [&shown] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                shown = {box->textFormat(), box->text(), box->icon()};
                box->accept();
            }
    });
    call();
    return shown;
}

TEST(MessageBoxPrompt, ShowsModelTextAsPlainText)
{
    MessageBoxPrompt prompt;
    const QString text = QStringLiteral("Board <b>Top</b> does not fit");
    const Shown information = whileOpen([&] { prompt.inform(QStringLiteral("Information"), text); });
    EXPECT_EQ(information.format, Qt::PlainText);
    EXPECT_EQ(information.text, text);
    EXPECT_EQ(information.icon, QMessageBox::Information);

    const Shown warning = whileOpen([&] { prompt.warn(QStringLiteral("Warning"), text); });
    EXPECT_EQ(warning.format, Qt::PlainText);
    EXPECT_EQ(warning.icon, QMessageBox::Warning);
}
}
