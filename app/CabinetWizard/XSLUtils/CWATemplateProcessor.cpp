/*
 * Keeps the template and stylesheet bytes, passes both with the parameter values to CWAXsltEngine
 * and turns the outcome into either a completed or an error signal. The transformation is already
 * finished when processWithParams returns; only its delivery waits in the event queue, where
 * deliverResult stores the text and ends the running state.
 */
#include "CWATemplateProcessor.h"

#include "CWAXsltEngine.h"

#include <QDebug>
#include <QMetaObject>

#include <algorithm>

namespace CabinetBuilder {
namespace {

// Zeros inside the data stay: "<a/>" followed by two zero bytes becomes "<a/>". An array of zeros
// alone ends up empty, which processWithParams refuses.
QByteArray withoutTrailingZeros(QByteArray bytes)
{
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

// A QHash has no fixed order, so the names are sorted to keep the logs of two runs comparable.
void logParameters(const QHash<QString, QVariant>& parameters)
{
    qInfo().noquote() << "CWA: Parameters passed to XML engine:" << parameters.size();
    QStringList names = parameters.keys();
    std::sort(names.begin(), names.end());
    for (const QString& name : names)
        qInfo().noquote() << QString("CWA: param %1=%2").arg(name, parameters.value(name).toString());
}

} // namespace

CWATemplateProcessor::CWATemplateProcessor(QObject* parent) : QObject(parent) {}

void CWATemplateProcessor::setTemplate(const QByteArray& bytes)
{
    m_template = withoutTrailingZeros(bytes);
}

void CWATemplateProcessor::setTransform(const QByteArray& bytes)
{
    m_transform = withoutTrailingZeros(bytes);
}

const QString& CWATemplateProcessor::xml()
{
    const int end = m_template.indexOf('\0');
    m_templateText = m_template.isNull() ? QString() : QString::fromUtf8(end < 0 ? m_template : m_template.left(end));
    return m_templateText;
}

bool CWATemplateProcessor::processWithParams(const QHash<QString, QVariant>& parameters)
{
    if (m_transform.isEmpty() || m_template.isEmpty()) {
        qDebug() << "CWA: refusing to transform, no template or transform loaded";
        return false;
    }
    logParameters(parameters);
    m_running = true;
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(m_transform, m_template, parameters);
    QString result;
    QString error;
    // An empty result counts as a failure here even though the engine reported success.
    if (run.success && !run.result.isEmpty())
        result = run.result;
    else if (run.success)
        error = tr("Failed to read XSL processing resulting file");
    else if (!run.error.isEmpty())
        error = tr("XSL processing failed: %1").arg(run.error);
    else
        error = tr("XSL processor failed due unknown error");
    // The lambda holds copies because the locals are gone by the time it runs. With this object as
    // context, Qt drops the call if the processor is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, result, error] { deliverResult(result, error); }, Qt::QueuedConnection);
    return true;
}

void CWATemplateProcessor::deliverResult(const QString& result, const QString& error)
{
    // Result and flag are set before either signal, so a listener can read the new text and start
    // another run at once. After a failure the stored result is empty, not that of the previous
    // run.
    m_result = result;
    m_running = false;
    if (error.isEmpty()) {
        emit sig_processingCompleted();
        return;
    }
    qDebug().noquote() << "CWA:" << error;
    emit sig_processingError(error);
}

} // namespace CabinetBuilder
