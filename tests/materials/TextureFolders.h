#pragma once

// The application's texture policy on temporary stock and user texture folders, with the
// material database of tests/commands, for as long as the object lives.

#include "../commands/ProjectDatabase.h"

#include "Model/CTextureImage.h"
#include "Shell/Config.h"
#include "Materials/TextureImagePolicy.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TextureFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_userTexturesFolder = m_folders.filePath("user");
        Config::m_Instance->m_stockTexturesFolder = m_folders.filePath("stock");
        QDir().mkpath(userFolder());
        QDir().mkpath(stockFolder());
        CTextureImage::setPolicy(&m_policy);
        ASSERT_TRUE(m_database.ready());
    }

    void TearDown() override { CTextureImage::setPolicy(nullptr); }

    QString userFolder() const { return m_folders.filePath("user"); }
    QString stockFolder() const { return m_folders.filePath("stock"); }
    QString userFile(const QString& name) const { return QDir(userFolder()).filePath(name); }
    QStringList userFiles() const { return QDir(userFolder()).entryList(QDir::Files, QDir::Name); }

    // A picture file of one colour in the scratch folder, outside both texture folders.
    QString picture(const QString& name, QColor colour, QSize size = {8, 4}) const
    {
        QDir().mkpath(m_folders.filePath("picked"));
        const QString path = QDir(m_folders.filePath("picked")).filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path);
        return path;
    }

    // One number from the material database, on a connection of its own.
    static int count(const QString& sql)
    {
        IDatabase& database = CDatabaseServiceManager::context()->database();
        database.connect();
        int value = -1;
        {
            QSqlQuery query = database.createQuery();
            if (query.exec(sql) && query.next())
                value = query.value(0).toInt();
        }
        database.disconnect();
        return value;
    }

    static void exec(const QString& sql)
    {
        IDatabase& database = CDatabaseServiceManager::context()->database();
        database.connect();
        {
            QSqlQuery query = database.createQuery();
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        database.disconnect();
    }

    QTemporaryDir m_folders;
    TextureImagePolicy m_policy;
    ProjectDatabase m_database;
};
