#pragma once

#include "IDatabaseErrorPresenter.h"

class IDatabasePrompt;

// Shows the database layer's connection errors as critical boxes through the prompt.
class MessageBoxDatabaseErrorPresenter : public IDatabaseErrorPresenter
{
public:
    explicit MessageBoxDatabaseErrorPresenter(IDatabasePrompt& prompt);
    void showConnectionError(const QString& title, const QString& text) override;

private:
    IDatabasePrompt& m_prompt;
};
