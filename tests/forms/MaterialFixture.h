#pragma once

// The loaded project over its database file, with materials added to that file and to the
// model, and the settings store in a private folder (an empty recent list).

#include "LoadedProjectFixture.h"
#include "../ui/SettingsSandbox.h"

#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"

#include <QList>
#include <QSettings>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <string>

class MaterialFixture : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        sandbox = std::make_unique<SettingsSandbox>();
        LoadedProjectFixture::SetUp();
    }

    void TearDown() override
    {
        LoadedProjectFixture::TearDown();
        sandbox.reset();
    }

    // Grain: 0 none, 1 width, 2 length; sizes in the loaded project's units. The model reads
    // the materials again.
    int addMaterial(const std::string& name, double thickness = 0.75, double width = 48, double length = 96,
                    int grain = 0, int type = 1)
    {
        CMaterial material;
        material.setName(name);
        material.setThickness(thickness);
        material.setWidth(width);
        material.setLength(length);
        material.setGrainDirection(grain);
        material.setTextureType(type);
        material.setUnits(model()->getCurrentUnits());
        EXPECT_TRUE(persistence::insertMaterial(material));
        model()->loadTextures();
        return material.getId();
    }

    static void storeRecent(std::initializer_list<int> ids)
    {
        QList<QVariant> list;
        for (int id : ids)
            list << id;
        QSettings().setValue(QStringLiteral("Material/RecentMaterial"), list);
    }

    static QList<int> storedRecent()
    {
        QList<int> ids;
        for (const QVariant& id : QSettings().value(QStringLiteral("Material/RecentMaterial")).toList())
            ids << id.toInt();
        return ids;
    }

    std::unique_ptr<SettingsSandbox> sandbox;
};
