#pragma once

#include <QString>
#include <QUrl>

// One release announced by the update feed.
struct AppcastItem
{
    QString version;
    QString displayVersion;
    QString title;
    QUrl link;
};
