#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A private per-user data location for one test: XDG_DATA_HOME points into a temporary
// folder while the object lives.
class TempDataHome
{
public:
    TempDataHome()
        : m_previous(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
    }
    ~TempDataHome() { qputenv("XDG_DATA_HOME", m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// Collects Qt messages while it lives instead of passing them on.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    const QStringList& messages() const;
    bool contains(QtMsgType type, const QString& part) const;
};

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QDomDocument readXmlFile(const QString& path)
{
    QDomDocument document;
    document.setContent(readFile(path));
    return document;
}
