/*
 * Answers platform questions, such as display scale, folders, settings, processor count and system
 * version, from Qt and the C++ library. The functions keep no state of their own, but the folder
 * lookups and the settings depend on the application's organization name, which must be set before
 * they are called. Failed lookups mostly give a usable fallback: a scale of 1, one processor, a
 * version component of 0.
 */
#include "Utils/macOSHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QSysInfo>
#include <QWidget>

#include <thread>

namespace
{
constexpr int kMaxBundlePathBytes = 1023;

QString withOrganization(const QString& folder)
{
    const QString organization = QCoreApplication::organizationName();
    return organization.isEmpty() ? folder : folder + QLatin1Char('/') + organization;
}

QString machineWideSupportFolder()
{
    // The first entry is the user's own folder; the rest are the system's.
    QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    if (!locations.isEmpty())
        locations.removeFirst();
    for (const QString& location : locations) {
        // Without an organization name the candidate is the system folder itself.
        const QString candidate = withOrganization(location);
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    // No candidate exists: an executable in /opt/app/bin gives /opt/app/share plus the
    // organization, whether or not that folder exists.
    return withOrganization(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share"));
}
}

namespace macOSHelpers
{
float retinaScaleFactor(const QWidget* widget)
{
    return widget ? static_cast<float>(widget->devicePixelRatioF()) : 1.0f;
}

QPoint realMouseEventCoordinates(const QPoint& point, const QWidget* widget)
{
    const float scale = retinaScaleFactor(widget);
    // The cast drops the fraction: 3 at a scale of 1.5 becomes 4.
    return QPoint(static_cast<int>(point.x() * scale), static_cast<int>(point.y() * scale));
}

QByteArray macBundlePath()
{
    const QString path = QCoreApplication::applicationDirPath();
    for (const QChar c : path) {
        // Checked before the conversion, since Latin-1 would keep é as one byte above 0x7f.
        if (c.unicode() > 0x7f)
            return QByteArray();
    }
    const QByteArray ascii = path.toLatin1();
    return ascii.size() > kMaxBundlePathBytes ? QByteArray() : ascii;
}

void applyDefaultColorSpace(WId)
{
    // X11 windows have no colour space of their own; sRGB is what they show.
}

QString g_MacOSX_appSupportFolder(bool machineWide)
{
    if (machineWide)
        return machineWideSupportFolder();
    return withOrganization(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString g_MacOSX_getAppSupportFolder(bool machineWide)
{
    return g_MacOSX_appSupportFolder(machineWide);
}

bool applyCFPreferences()
{
    QSettings settings;
    settings.sync();
    return settings.status() == QSettings::NoError;
}

unsigned g_MacOSX_getCPUCOunt()
{
    // The library may return 0 when the count is unknown; callers get at least 1.
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : count;
}

unsigned g_MacOSX_getActiveCPUCount()
{
    return g_MacOSX_getCPUCOunt();
}

int versionComponent(const QString& version, int component)
{
    // "22.04" gives 22 for component 1, 4 for component 2 and 0 for component 3.
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    if (component < 1 || component > parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(component - 1).toInt(&ok);
    return ok ? value : 0;
}

int GetOSVersionComponent(int component)
{
    return versionComponent(QSysInfo::productVersion(), component);
}

std::tuple<int, int, int> macOSVersion()
{
    return {GetOSVersionComponent(1), GetOSVersionComponent(2), GetOSVersionComponent(3)};
}
}
