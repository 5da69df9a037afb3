// The older photo render window without views: what it reads from and stores in the photo
// settings, its question when there is no perspective view, and the advanced settings dialog.

#include "EngineFixtures.h"
#include "ScriptedPrompt.h"

#include "ui/photorender/CAdvancedRenderSettingsDialog.h"
#include "ui/photorender/CPhotoRender.h"

#include "SettingsManager.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OlderPhotoRender : public ::testing::Test
{
protected:
    std::unique_ptr<CPhotoRender> makeDialog()
    {
        return std::make_unique<CPhotoRender>(nullptr, nullptr, prompt);
    }

    template <class T>
    static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TemporarySettingsStore store;
    render::SettingsManager settings;
    ScriptedPrompt prompt;
};

} // namespace

TEST_F(OlderPhotoRender, AStoredHeightAboveTheSliderIsCutToItsMaximumAndStored)
{
    settings.yafaraySettings.width = 1280;
    settings.yafaraySettings.height = 1080;
    auto dialog = makeDialog();
    EXPECT_EQ(child<QSlider>(dialog.get(), "imageHeightSlider")->value(), 1024);
    EXPECT_EQ(child<QLabel>(dialog.get(), "imageHeightLabel")->text(), QStringLiteral("1024"));
    EXPECT_EQ(child<QSlider>(dialog.get(), "imageWidthSlider")->value(), 1280);
    EXPECT_EQ(settings.yafaraySettings.height, 1024);
    EXPECT_EQ(child<QSlider>(dialog.get(), "horizontalSlider_Quality")->value(), 25);
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "pushButton_Cancel")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "pushButton_Print")->isEnabled());
    EXPECT_EQ(dialog->backgroundColor(), QColor(46, 12, 120));
}

TEST_F(OlderPhotoRender, CancelWithoutAPerspectiveViewStoresOnlyTheReflections)
{
    auto dialog = makeDialog();
    dialog->show();
    const float quality = settings.quality;
    const int width = settings.yafaraySettings.width;
    child<QSlider>(dialog.get(), "horizontalSlider_Quality")->setValue(70);
    child<QSlider>(dialog.get(), "horSldrSolidLumberReflections")->setValue(11);
    child<QSlider>(dialog.get(), "horSldrSheetGoodsReflections")->setValue(22);
    child<QSlider>(dialog.get(), "horSldrOtherReflections")->setValue(33);
    child<QSlider>(dialog.get(), "horSldrObjectsReflections")->setValue(44);
    prompt.answers = {2};
    QTest::mouseClick(child<QPushButton>(dialog.get(), "pushButtonRender"), Qt::LeftButton);

    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(prompt.questions[0].title, QStringLiteral("Missing render source"));
    EXPECT_EQ(prompt.questions[0].buttons,
              (QStringList{QStringLiteral("Use Default"), QStringLiteral("Open Perspective"), QStringLiteral("Cancel")}));
    EXPECT_EQ(prompt.questions[0].defaultButton, 0);
    EXPECT_EQ(prompt.questions[0].escapeButton, 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(settings.yafaraySettings.solidLumberReflectance, 11);
    EXPECT_EQ(settings.yafaraySettings.sheetGoodsReflectance, 22);
    EXPECT_EQ(settings.yafaraySettings.otherReflectance, 33);
    EXPECT_EQ(settings.yafaraySettings.objectsTextureReflectance, 44);
    EXPECT_FLOAT_EQ(settings.quality, quality) << "the quality stays the dialog's own";
    EXPECT_FLOAT_EQ(dialog->quality(), 0.7f);
    EXPECT_EQ(settings.yafaraySettings.width, width);
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "pushButtonRender")->isEnabled()) << "nothing started";
}

TEST_F(OlderPhotoRender, AcceptingTheAdvancedDialogStoresWhatItsSlidersCanHold)
{
    settings.filterSize = 0.75f;
    settings.antialiasingThreshold = 0.05f;
    settings.yafaraySettings.antialiasing = 16;
    auto dialog = makeDialog();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* advanced = qobject_cast<CAdvancedRenderSettingsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(advanced, nullptr);
        shown = true;
        EXPECT_EQ(advanced->windowTitle(), QStringLiteral("Render Advanced Settings"));
        EXPECT_EQ(child<QComboBox>(advanced, "filterTypeCmbBox")->currentText(), QStringLiteral("Gaussian"))
            << "the filter the dialog's engine chose";
        EXPECT_EQ(child<QSlider>(advanced, "filterSizeSlider")->value(), 7);
        EXPECT_EQ(child<QLabel>(advanced, "filterSizeSliderValue")->text(), QStringLiteral("0.7"));
        EXPECT_EQ(child<QLabel>(advanced, "antialiasThresholdSliderValue")->text(), QStringLiteral("0.05"));
        QTest::mouseClick(child<QPushButton>(advanced, "okButton"), Qt::LeftButton);
    });
    dialog->onAdvancedSettingsClicked();
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(settings.filterSize, 0.7f);
    EXPECT_FLOAT_EQ(settings.antialiasingThreshold, 0.05f);
    EXPECT_EQ(settings.filterType, 1);
    EXPECT_EQ(settings.yafaraySettings.antialiasing, 16);
}

TEST(AdvancedRenderSettings, UnknownFilterTypesSelectNothingAndValuesAreTruncated)
{
    CAdvancedRenderSettingsDialog dialog;
    dialog.setFilterType(7);
    EXPECT_EQ(dialog.findChild<QComboBox*>("filterTypeCmbBox")->currentIndex(), -1);
    dialog.setFilterType(1);
    EXPECT_EQ(dialog.getFilterType(), 1);
    dialog.setAntialiasingThreshold(0.129f);
    EXPECT_FLOAT_EQ(dialog.getAntialiasingThreshold(), 0.12f);
    dialog.setFilterSize(1.55f);
    EXPECT_FLOAT_EQ(dialog.getFilterSize(), 1.5f);
    dialog.setMaxRayDepth(80);
    EXPECT_EQ(dialog.getMaxRayDepth(), 64) << "the slider's range";
}
