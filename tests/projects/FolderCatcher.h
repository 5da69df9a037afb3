/*
 * Registers itself for file URLs as long as it lives, so QDesktopServices::openUrl adds them to
 * opened instead of starting a program.
 */
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <vector>

// Takes the place of the file browser.
class FolderCatcher : public QObject
{
    Q_OBJECT
public:
    FolderCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~FolderCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    std::vector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};
