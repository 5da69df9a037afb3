#pragma once

#include <QObject>
#include <QString>

// Gives any window a help topic: install it as the window's event filter.
class CHelpFilter : public QObject
{
    Q_OBJECT
public:
    explicit CHelpFilter(const QString& helpTopic, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_helpTopic;
};
