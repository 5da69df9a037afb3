#pragma once

#include <QDialog>
#include <QString>

// A dialog with a help topic: F1 and the title bar's What's This button open its page.
class CHelpDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CHelpDialog(const QString& helpTopic, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    QString helpTopic() const { return m_helpTopic; }

protected:
    bool event(QEvent* event) override;

    QString m_helpTopic;
};
