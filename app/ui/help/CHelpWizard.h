#pragma once

#include <QString>
#include <QWizard>

// A wizard with a help topic, opened by F1 and the What's This button.
class CHelpWizard : public QWizard
{
    Q_OBJECT
public:
    explicit CHelpWizard(const QString& helpTopic, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    bool event(QEvent* event) override;

    QString m_helpTopic;
};
