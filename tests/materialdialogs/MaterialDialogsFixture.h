#pragma once

// The controller on a project read back from a real database file ("Saved", metric, its board
// "Side"), the application's texture policy on temporary stock and user texture folders, the
// settings store in a private folder and a scripted prompt. Rows are read back with sqlite3.

#include "LoadedProjectFixture.h"
#include "ModalStep.h"
#include "../ui/SettingsSandbox.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Materials/QComboBoxUtility.h"
#include "Materials/TextureImagePolicy.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/TextureThumbnailCache.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class MaterialDialogsFixture : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        sandbox = std::make_unique<SettingsSandbox>();
        LoadedProjectFixture::SetUp();
        Config::m_Instance->m_userTexturesFolder = folders.filePath("user");
        Config::m_Instance->m_stockTexturesFolder = folders.filePath("stock");
        QDir().mkpath(userFolder());
        QDir().mkpath(stockFolder());
        QDir().mkpath(folders.filePath("picked"));
        CTextureImage::setPolicy(&policy);
        TextureThumbnailCache::clear();
        QComboBoxUtility::invalidateTextures();
    }

    void TearDown() override
    {
        LoadedProjectFixture::TearDown();
        CTextureImage::setPolicy(nullptr);
        QComboBoxUtility::invalidateTextures();
        sandbox.reset();
    }

    QString userFolder() const { return folders.filePath("user"); }
    QString stockFolder() const { return folders.filePath("stock"); }

    // A picture file of one colour in a folder outside both texture folders.
    QString picture(const QString& name, QColor colour, QSize size = {8, 8}) const
    {
        const QString path = QDir(folders.filePath("picked")).filePath(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    // A material stored with a picture texture of that colour; the model reads the list again.
    int storeMaterial(const std::string& name, int type = 1, QColor colour = Qt::gray)
    {
        CMaterial material;
        material.setName(name);
        material.setTextureType(type);
        material.setWidth(48);
        material.setLength(96);
        material.setThickness(0.75);
        CTextureImage image(picture(QString::fromStdString(name) + ".png", colour));
        EXPECT_TRUE(persistence::insertTextureImage(image, false));
        material.setTextureImage(&image);
        EXPECT_TRUE(persistence::insertMaterial(material));
        model()->loadTextures();
        return material.getId();
    }

    static QString databasePath()
    {
        return dynamic_cast<CDatabase&>(CDatabaseServiceManager::context()->database()).path();
    }

    // What sqlite3 prints for the arguments.
    static QString sqlite(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), QStringList{databasePath()} + arguments);
        EXPECT_TRUE(process.waitForFinished(10000));
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    static QString query(const QString& sql) { return sqlite({sql}); }
    // The material and picture rows, byte for byte.
    static QString materialTables() { return sqlite({QStringLiteral(".dump material images")}); }

    // Waits while a modal dialog's loop runs, so that a poll step can act in it.
    static void settle() { QTest::qWait(20); }

    std::unique_ptr<SettingsSandbox> sandbox;
    QTemporaryDir folders;
    TextureImagePolicy policy;
};
