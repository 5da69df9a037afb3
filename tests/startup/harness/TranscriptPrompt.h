#pragma once

#include "IDatabasePrompt.h"
#include "commands/IUserPrompt.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Answers every box of a start-up from a list of button indices and writes each box, one line
// "kind<TAB>title<TAB>text<TAB>buttons" with line ends shown as "\n", to the transcript file.
class TranscriptPrompt : public IUserPrompt, public IDatabasePrompt
{
public:
    TranscriptPrompt(const QString& transcriptPath, const QStringList& answers)
        : m_file(transcriptPath)
        , m_answers(answers)
    {
        m_file.open(QIODevice::WriteOnly | QIODevice::Append);
    }

    int ask(const QString& title, const QString& text, const QStringList& buttons, int, int escapeButton) override
    {
        record(QStringLiteral("ask"), title, text, buttons);
        return m_answers.isEmpty() ? escapeButton : m_answers.takeFirst().toInt();
    }
    void warn(const QString& title, const QString& text) override { record(QStringLiteral("warn"), title, text); }
    void inform(const QString& title, const QString& text) override { record(QStringLiteral("inform"), title, text); }

    bool chooseBackup(const QStringList& backups, int& row) override
    {
        record(QStringLiteral("chooseBackup"), QString(), QString(), backups);
        row = m_answers.isEmpty() ? -1 : m_answers.takeFirst().toInt();
        return row >= 0;
    }
    bool askYesNo(const QString& title, const QString& text, bool) override
    {
        record(QStringLiteral("askYesNo"), title, text);
        return !m_answers.isEmpty() && m_answers.takeFirst() == QLatin1String("0");
    }
    void showMessage(Icon icon, const QString& title, const QString& text) override
    {
        record(icon == Icon::Critical ? QStringLiteral("critical") : QStringLiteral("information"), title, text);
    }

private:
    void record(const QString& kind, const QString& title, const QString& text, const QStringList& buttons = {})
    {
        const QString line = QStringList{kind, title, text, buttons.join(QLatin1Char('|'))}.join(QLatin1Char('\t'));
        QString shown = line;
        shown.replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n"));
        m_file.write(shown.toUtf8() + '\n');
        m_file.flush();
    }

    QFile m_file;
    QStringList m_answers;
};
