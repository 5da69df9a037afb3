#pragma once

#include <QSet>
#include <QString>

namespace Ogre {
class Exception;
}

namespace render {

// The log of one place that renders: an engine failure is written once per distinct text, at
// critical level, with what was drawn last; the caller drops the frame and goes on.
class RenderFailureLog
{
public:
    explicit RenderFailureLog(QString context);

    // True when the text was new and so written.
    bool report(const Ogre::Exception& error);
    // The same, naming what was being drawn in place of the log's own context.
    bool report(const Ogre::Exception& error, const QString& context);

private:
    QString mContext;
    QSet<QString> mLogged;
};

} // namespace render
