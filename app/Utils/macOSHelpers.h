#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QWindow>

#include <tuple>

class QWidget;

// The few platform calls the program makes outside the usual Qt classes. The names are kept
// so that every caller reads the same on each platform; on Linux they map to Qt and the C++
// library.
namespace macOSHelpers
{
float retinaScaleFactor(const QWidget* widget);
QPoint realMouseEventCoordinates(const QPoint& point, const QWidget* widget);

// Folder of the running executable, ASCII only and shorter than 1024 bytes; empty otherwise.
QByteArray macBundlePath();

void applyDefaultColorSpace(WId view);

// The folder that holds the application's data folder: per user, or machine-wide.
QString g_MacOSX_appSupportFolder(bool machineWide);
QString g_MacOSX_getAppSupportFolder(bool machineWide);

bool applyCFPreferences();

unsigned g_MacOSX_getCPUCOunt();
unsigned g_MacOSX_getActiveCPUCount();

// One 1-based component of a dotted version text; 0 when absent or not a number.
int versionComponent(const QString& version, int component);
int GetOSVersionComponent(int component);
std::tuple<int, int, int> macOSVersion();
}
