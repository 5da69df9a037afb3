/*
 * Logs drawing exceptions with a context and the last rendered object, each distinct error text
 * once per log instance, so a failure repeated every frame does not flood the output.
 */
#include "Engine/RenderFailureLog.h"

#include "Engine/RenderObjectTracker.h"

#include <OgreException.h>

#include <QDebug>

namespace render {

RenderFailureLog::RenderFailureLog(QString context)
    : mContext(std::move(context))
{
}

bool RenderFailureLog::report(const Ogre::Exception& error)
{
    return report(error, mContext);
}

bool RenderFailureLog::report(const Ogre::Exception& error, const QString& context)
{
    const QString text = QString::fromStdString(error.getFullDescription());
    // Only the error text is compared: the same error under another context is not logged again,
    // and false tells the caller so.
    if (mLogged.contains(text))
        return false;
    mLogged.insert(text);
    qCritical().noquote() << context << "failed while drawing"
                          << renderObjectTracker().describeLastRenderedObject() << "-" << text;
    return true;
}

} // namespace render
