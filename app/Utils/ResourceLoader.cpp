/*
 * Turns paths, on disk or in Qt's resource system, into texts, icons, pixmaps, registered fonts
 * and applied stylesheets. The stylesheet calls build on one another: a single path becomes a list
 * of one, the listed texts are joined, and the result is set on the object. Only icons are held
 * here between calls.
 */
#include "Utils/ResourceLoader.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QVariant>

namespace utilities
{
ResourceLoader::ResourceLoader(QObject* parent)
    : QObject(parent)
{
}

QString ResourceLoader::loadAsString(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray content = file.readAll();
    const int zero = content.indexOf('\0');
    if (zero >= 0)
        content.truncate(zero);
    return QString::fromUtf8(content);
}

void ResourceLoader::loadStylesheets(const QStringList& paths, QString& stylesheet)
{
    // Whatever the caller's string held is dropped; the order of the paths matters, since a later
    // rule overrides an equally specific earlier one.
    stylesheet.clear();
    for (const QString& path : paths)
        stylesheet += loadAsString(path);
}

void ResourceLoader::loadAndApplyStylesheets(QObject* object, const QStringList& paths)
{
    QString stylesheet;
    loadStylesheets(paths, stylesheet);
    object->setProperty("styleSheet", stylesheet);
}

void ResourceLoader::loadAndApplyStylesheet(QObject* object, const QString& path)
{
    loadAndApplyStylesheets(object, QStringList{path});
}

QIcon ResourceLoader::loadAsIcon(const QString& path)
{
    static QHash<QString, QIcon> loaded;
    // A static initializer runs once, so the cleanup is registered a single time, at the first
    // icon asked for.
    static const bool clearedAtExit = [] {
        // Icons hold pixmaps, which must go before the application does.
        qAddPostRoutine([] { loaded.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    auto found = loaded.find(path);
    if (found == loaded.end())
        found = loaded.insert(path, QIcon(path));
    return found.value();
}

QPixmap ResourceLoader::loadAsPixmap(const QString& path)
{
    return QPixmap(path);
}

void ResourceLoader::loadFont(const QString& path)
{
    QFontDatabase::addApplicationFont(path);
}

void ResourceLoader::loadFonts(const QStringList& paths)
{
    for (const QString& path : paths)
        loadFont(path);
}

QStringList ResourceLoader::listQtResources(const QString& folder)
{
    QStringList entries;
    // Subfolders are walked as well, and their own paths are listed beside those of the files.
    QDirIterator it(folder, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    return entries;
}
}
