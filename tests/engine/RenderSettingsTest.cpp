#include "EngineFixtures.h"

#include "Model/CProject.h"
#include "SettingsManager.h"
#include "Shell/ApplicationSettings.h"

#include <QSettings>

#include <string>

namespace {

using render::SettingsManager;

struct SnapCase
{
    const char* name;
    float value;
    float scale;
    bool enabled;
    float expected;
};

class Snapping : public ::testing::TestWithParam<SnapCase>
{
};

TEST_P(Snapping, RoundsToTheFinerStep)
{
    const SnapCase& row = GetParam();
    SettingsManager& settings = SettingsManager::instance();
    const bool before = settings.snapEnabled;
    settings.snapEnabled = row.enabled;
    EXPECT_FLOAT_EQ(settings.toSnapped(row.value, row.scale), row.expected);
    const Ogre::Vector3 v = settings.toSnapped(Ogre::Vector3(row.value, -row.value, 0), row.scale);
    EXPECT_FLOAT_EQ(v.x, row.expected);
    EXPECT_FLOAT_EQ(v.y, -row.expected);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
    settings.snapEnabled = before;
}

INSTANTIATE_TEST_SUITE_P(
    DefaultSteps, Snapping,
    ::testing::Values(SnapCase{"AbsoluteStepBelowTheRelativeOne", 2.4f, 20, true, 2.0f},
                      SnapCase{"RelativeStepWhenFiner", 2.4f, 5, true, 2.5f},
                      SnapCase{"HalfGoesAwayFromZero", 2.5f, 20, true, 3.0f},
                      SnapCase{"NegativeHalfGoesAwayFromZero", -2.5f, 20, true, -3.0f},
                      SnapCase{"ZeroStaysZero", 0.0f, 20, true, 0.0f},
                      SnapCase{"ScaleZeroFallsBackToTheAbsoluteStep", 2.4f, 0, true, 2.0f},
                      SnapCase{"OffLeavesTheValue", 2.4f, 20, false, 2.4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderSettingsSteps, WithoutAnyPositiveStepValuesStayAsTheyAre)
{
    SettingsManager& settings = SettingsManager::instance();
    const float step = settings.snapStep;
    const float relative = settings.snapRelativeStep;
    settings.snapStep = 0;
    settings.snapRelativeStep = 0;
    EXPECT_FLOAT_EQ(settings.toSnapped(2.4f, 20), 2.4f);
    settings.snapRelativeStep = 0.1f;
    EXPECT_FLOAT_EQ(settings.toSnapped(2.4f, 20), 2.0f);
    settings.snapStep = step;
    settings.snapRelativeStep = relative;
}

TEST(RenderSettingsFilter, NamesTheFilterAndFallsBackToBox)
{
    SettingsManager& settings = SettingsManager::instance();
    const int before = settings.filterType;
    const std::pair<int, const char*> rows[] = {{0, "box"}, {1, "gauss"}, {2, "mitchell"}, {3, "box"}, {-1, "box"}};
    for (const auto& [filter, name] : rows) {
        settings.filterType = filter;
        EXPECT_EQ(settings.getFilterTypeString(), name) << filter;
    }
    settings.filterType = before;
}

class RenderSettingsStore : public ::testing::Test
{
protected:
    QVariant stored(const char* key) const
    {
        QSettings store;
        return store.value(QStringLiteral("PhotoRenderer/") + key);
    }

    TemporarySettingsStore store;
};

TEST_F(RenderSettingsStore, AFreshStoreGivesTheDefaults)
{
    SettingsManager settings;
    EXPECT_EQ(settings.yafaraySettings.width, 1280);
    EXPECT_EQ(settings.yafaraySettings.height, 1080);
    EXPECT_FLOAT_EQ(settings.quality, 0.25f);
    EXPECT_EQ(settings.backgroundColour.getAsRGBA(), 0x2E0C78FFu);
    EXPECT_FLOAT_EQ(settings.wallThickness, 2.0f);
    EXPECT_EQ(settings.zoomSteps, 4);
}

TEST_F(RenderSettingsStore, TheBackgroundIsStoredAsPackedRGBA)
{
    { SettingsManager settings; }
    EXPECT_EQ(stored("background-color").toUInt(), 772569343u);
    EXPECT_EQ(stored("image-width").toInt(), 1280);
    EXPECT_EQ(stored("image-height").toInt(), 1080);
    EXPECT_FLOAT_EQ(stored("quality").toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(stored("ambient-occlusion-intensity").toFloat(), 10.0f);
}

TEST_F(RenderSettingsStore, SavedValuesComeBackAndRunTimeValuesDoNot)
{
    {
        SettingsManager settings;
        settings.quality = 0.8f;
        settings.ambientOcclusionIntensity = 3.5f;
        settings.backgroundColour = Ogre::ColourValue(1, 0, 0.5f, 1);
        settings.yafaraySettings.width = 640;
        settings.yafaraySettings.height = 480;
        settings.yafaraySettings.sheetGoodsReflectance = 1;
        settings.yafaraySettings.solidLumberReflectance = 2;
        settings.yafaraySettings.otherReflectance = 3;
        settings.yafaraySettings.objectsTextureReflectance = 4;
        settings.zoomSteps = 9;
        settings.wallThickness = 7;
    }
    SettingsManager settings;
    EXPECT_FLOAT_EQ(settings.quality, 0.8f);
    EXPECT_FLOAT_EQ(settings.ambientOcclusionIntensity, 3.5f);
    EXPECT_EQ(settings.backgroundColour.getAsRGBA(), Ogre::ColourValue(1, 0, 127 / 255.0f, 1).getAsRGBA());
    EXPECT_EQ(settings.yafaraySettings.width, 640);
    EXPECT_EQ(settings.yafaraySettings.height, 480);
    EXPECT_EQ(settings.yafaraySettings.sheetGoodsReflectance, 1);
    EXPECT_EQ(settings.yafaraySettings.solidLumberReflectance, 2);
    EXPECT_EQ(settings.yafaraySettings.otherReflectance, 3);
    EXPECT_EQ(settings.yafaraySettings.objectsTextureReflectance, 4);
    EXPECT_EQ(settings.zoomSteps, 4);
    EXPECT_FLOAT_EQ(settings.wallThickness, 2.0f);
}

TEST_F(RenderSettingsStore, AMissingKeyKeepsTheDefault)
{
    {
        QSettings raw;
        raw.setValue("PhotoRenderer/image-width", 800);
    }
    SettingsManager settings;
    EXPECT_EQ(settings.yafaraySettings.width, 800);
    EXPECT_EQ(settings.yafaraySettings.height, 1080);
    EXPECT_FLOAT_EQ(settings.quality, 0.25f);
}

TEST_F(RenderSettingsStore, TheEngineOwnsTheSavedSettingsAndGeometryWorkHasDefaultsWithoutIt)
{
    EXPECT_EQ(SettingsManager::engineInstance(), nullptr);
    SettingsManager& standalone = SettingsManager::instance();
    {
        SettingsManager engineSettings;
        EXPECT_EQ(SettingsManager::engineInstance(), &engineSettings);
        EXPECT_EQ(&SettingsManager::instance(), &engineSettings);
    }
    EXPECT_EQ(SettingsManager::engineInstance(), nullptr);
    EXPECT_EQ(&SettingsManager::instance(), &standalone);
}

TEST_F(RenderSettingsStore, ThePhotoRenderGroupIsSavedWithTheApplicationSettings)
{
    QTemporaryDir data;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    {
        SettingsManager engineSettings;
        ApplicationSettings application;
        engineSettings.quality = 0.6f;
        application.save();
        EXPECT_FLOAT_EQ(stored("quality").toFloat(), 0.6f);
        engineSettings.quality = 0.25f;
    }
    qputenv("XDG_DATA_HOME", previous);
}

TEST(ProjectWalls, TakeTheirThicknessFromTheRenderSettings)
{
    SettingsManager& settings = SettingsManager::instance();
    const float before = settings.wallThickness;
    settings.wallThickness = 3.5f;
    EXPECT_DOUBLE_EQ(CProject().getWallThickness(), 3.5);
    settings.wallThickness = before;
}

} // namespace
