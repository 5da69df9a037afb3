#include "Shell/MessageBoxDatabaseErrorPresenter.h"

#include "IDatabasePrompt.h"

MessageBoxDatabaseErrorPresenter::MessageBoxDatabaseErrorPresenter(IDatabasePrompt& prompt)
    : m_prompt(prompt)
{
}

void MessageBoxDatabaseErrorPresenter::showConnectionError(const QString& title, const QString& text)
{
    m_prompt.showMessage(IDatabasePrompt::Icon::Critical, title, text);
}
