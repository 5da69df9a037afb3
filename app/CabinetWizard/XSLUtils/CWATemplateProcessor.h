#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

// Holds the two documents of the open cabinet model and runs the transformation over them.
// A run works synchronously but always reports through the event loop, so listeners hear
// of it after the call that started it has returned; until then isRunning() is true.
class CWATemplateProcessor : public QObject
{
    Q_OBJECT
public:
    explicit CWATemplateProcessor(QObject* parent = nullptr);

    // Trailing zero bytes are dropped.
    void setTemplate(const QByteArray& bytes);
    void setTransform(const QByteArray& bytes);
    // The template decoded as UTF-8 up to its first zero byte.
    const QString& xml();
    const QString& result() const { return m_result; }
    bool isRunning() const { return m_running; }

    // False, with no signal, when a document is missing.
    bool processWithParams(const QHash<QString, QVariant>& parameters);

signals:
    void sig_processingCompleted();
    void sig_processingError(const QString& message);

private:
    void deliverResult(const QString& result, const QString& error);

    QByteArray m_transform;
    QByteArray m_template;
    QString m_templateText;
    QString m_result;
    bool m_running = false;
};

} // namespace CabinetBuilder
