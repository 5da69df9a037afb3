#pragma once

#include "updater/AppcastItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reads an appcast (an RSS feed of releases) and compares version texts.
class AppcastParser
{
public:
    // A feed lists a few releases; anything larger is refused unread.
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;

    // The feed's releases that name a version; false with a reason when it is not a feed, is
    // larger than kMaxFeedBytes or nests too deep to be read safely.
    static bool parse(const QByteArray& feed, QList<AppcastItem>& items, QString& error);

    // The release with the highest version; false when there is none.
    static bool latest(const QList<AppcastItem>& items, AppcastItem& newest);

    // Negative, zero or positive as a is older, equal to or newer than b; dotted numbers
    // compare component by component, missing components count as 0.
    static int compareVersions(const QString& a, const QString& b);
};
