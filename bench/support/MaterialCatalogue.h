/*
 * Points process-wide state (the user settings path, the Config instance and the texture policy)
 * at this object's own members, then fills the database with materials on request. Construction
 * comes first, since fillTo writes its pictures into the folder that Config is given there.
 */
#pragma once

#include "../../tests/commands/ProjectDatabase.h"

#include "Materials/TextureImagePolicy.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "ui/UiResources.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <string>

// Materials stored in a real database file, each with a square picture of its own in the user
// texture folder, and the settings and the program's pictures the dialogs read.
class MaterialCatalogue
{
public:
    explicit MaterialCatalogue(int pictureSide) : m_pictureSide(pictureSide)
    {
        // Set before Config is made, because the path only affects QSettings objects created after
        // this call.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
        initUiResources();
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_userTexturesFolder = m_folder.path();
        CTextureImage::setPolicy(&m_policy);
    }
    MaterialCatalogue(const MaterialCatalogue&) = delete;
    MaterialCatalogue& operator=(const MaterialCatalogue&) = delete;

    // Adds materials until there are that many.
    void fillTo(int count)
    {
        // Continues from the last count: fillTo(100) and then fillTo(300) adds 200, and a smaller
        // count adds nothing.
        for (; m_materials < count; ++m_materials) {
            QImage picture(m_pictureSide, m_pictureSide, QImage::Format_RGB32);
            // Hue repeats after 360 materials, but saturation has moved on by then: 0 gets (0,
            // 128) and 360 gets (0, 188). The pair first recurs at 1800.
            picture.fill(QColor::fromHsv(m_materials % 360, 128 + m_materials % 100, 200));
            const QString file = QDir(m_folder.path()).filePath(QString("t%1.png").arg(m_materials));
            picture.save(file);
            CTextureImage image(file);
            persistence::insertTextureImage(image, false);
            CMaterial material;
            material.setName("M" + std::to_string(m_materials));
            material.setTextureType(m_materials % 4);
            material.setTextureImage(&image);
            persistence::insertMaterial(material);
        }
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_folder;
    TextureImagePolicy m_policy;
    ProjectDatabase m_database;
    const int m_pictureSide;
    // Both the number stored and the index of the next material.
    int m_materials = 0;
};
