#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace utilities
{
// Reads texts, icons, pictures and fonts from files or Qt resources.
class ResourceLoader : public QObject
{
    Q_OBJECT
public:
    explicit ResourceLoader(QObject* parent = nullptr);

    // Whole content as UTF-8 up to the first zero byte; empty when unreadable.
    static QString loadAsString(const QString& path);
    static void loadStylesheets(const QStringList& paths, QString& stylesheet);
    static void loadAndApplyStylesheets(QObject* object, const QStringList& paths);
    static void loadAndApplyStylesheet(QObject* object, const QString& path);
    // Read once per path and shared: Qt reads a file named without a suffix to find its kind,
    // which for the icons of every view made a large part of start-up.
    static QIcon loadAsIcon(const QString& path);
    static QPixmap loadAsPixmap(const QString& path);
    static void loadFont(const QString& path);
    static void loadFonts(const QStringList& paths);
    static QStringList listQtResources(const QString& folder);
};
}
