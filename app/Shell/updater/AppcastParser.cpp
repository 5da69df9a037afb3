/*
 * Turns feed bytes into a list of releases and picks the one with the highest version. parse()
 * reads the XML through BoundedXmlReader, requires an rss root with a channel and builds an
 * AppcastItem from each item that names a version; latest() ranks such a list with
 * compareVersions(). The functions share no state, and parse() empties the caller's list first, so
 * a failed call leaves it empty.
 */
#include "updater/AppcastParser.h"

#include "Utils/BoundedXmlReader.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace
{
// The value may stand in a child element of the item or in an attribute of its enclosure; the
// element wins. When both are missing the result is an empty string.
QString sparkleValue(const QDomElement& item, const QString& name)
{
    const QString text = item.firstChildElement("sparkle:" + name).text().trimmed();
    if (!text.isEmpty())
        return text;
    return item.firstChildElement("enclosure").attribute("sparkle:" + name).trimmed();
}

QUrl releaseLink(const QDomElement& item)
{
    QString link = item.firstChildElement("link").text().trimmed();
    if (link.isEmpty())
        link = item.firstChildElement("sparkle:releaseNotesLink").text().trimmed();
    return QUrl(link);
}

// Reads only the digits at the start: "12b3" gives 12, "rc1" gives 0. A number too long for
// qlonglong also gives 0.
qlonglong leadingNumber(const QString& component)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+"));
    const QRegularExpressionMatch match = digits.match(component);
    return match.hasMatch() ? match.captured().toLongLong() : 0;
}
}

bool AppcastParser::parse(const QByteArray& feed, QList<AppcastItem>& items, QString& error)
{
    items.clear();
    QDomDocument document;
    if (!BoundedXmlReader::parse(feed, document, error, kMaxFeedBytes))
        return false;
    const QDomElement channel = document.documentElement().firstChildElement("channel");
    if (document.documentElement().tagName() != QLatin1String("rss") || channel.isNull()) {
        error = QStringLiteral("not an RSS feed");
        return false;
    }
    for (QDomElement item = channel.firstChildElement("item"); !item.isNull();
         item = item.nextSiblingElement("item")) {
        AppcastItem release;
        release.version = sparkleValue(item, "version");
        // Without a version the item cannot be ranked, so it is left out rather than failing the
        // whole feed.
        if (release.version.isEmpty())
            continue;
        release.displayVersion = sparkleValue(item, "shortVersionString");
        if (release.displayVersion.isEmpty())
            release.displayVersion = release.version;
        release.title = item.firstChildElement("title").text().trimmed();
        release.link = releaseLink(item);
        items << release;
    }
    return true;
}

bool AppcastParser::latest(const QList<AppcastItem>& items, AppcastItem& newest)
{
    if (items.isEmpty())
        return false;
    // Among equal versions max_element returns the first, so the order of the feed decides.
    newest = *std::max_element(items.begin(), items.end(),
                               [](const AppcastItem& a, const AppcastItem& b) {
                                   return compareVersions(a.version, b.version) < 0;
                               });
    return true;
}

int AppcastParser::compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.trimmed().split(QLatin1Char('.'));
    const QStringList right = b.trimmed().split(QLatin1Char('.'));
    const int count = std::max(left.size(), right.size());
    // For "1.10" and "1.9" the first components are equal and then 10 is greater than 9, so the
    // result is 1; compared as text, "1.9" would win.
    for (int i = 0; i < count; ++i) {
        const qlonglong x = i < left.size() ? leadingNumber(left.at(i)) : 0;
        const qlonglong y = i < right.size() ? leadingNumber(right.at(i)) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}
