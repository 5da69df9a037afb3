/*
 * Checks the helpers that shrink a project's preview image and keep per-project settings in its
 * auxiliary data. The settings tests cover a missing value, one of the wrong type and a null
 * project, which all have to end in a default.
 */
#include "Model/CProject.h"
#include "Model/DALUtils.h"

#include <gtest/gtest.h>

namespace
{
TEST(DALUtils, APreviewIsStoredAtMostAHundredPixelsWide)
{
    // Twice the allowed width, so both sides are halved and the proportions kept; the narrower
    // image below is not enlarged.
    EXPECT_EQ(DALUtils::preparePreviewImage(QPixmap(200, 50)).size(), QSize(100, 25));
    EXPECT_EQ(DALUtils::preparePreviewImage(QPixmap(80, 60)).size(), QSize(80, 60));
}

TEST(DALUtils, AProjectWithoutAChoiceIsAdvisedOnlyWithoutAPreview)
{
    CProject project;
    EXPECT_FALSE(DALUtils::isAutoGeneratePreviewOnSaveEnabled(&project).has_value());
    EXPECT_TRUE(DALUtils::shouldAutoGeneratePreviewOnSave(&project));

    QPixmap preview(10, 10);
    preview.fill(Qt::blue);
    project.setPreviewImage(preview);
    EXPECT_FALSE(DALUtils::shouldAutoGeneratePreviewOnSave(&project));

    // An explicit choice outweighs the preview, which alone had turned the advice off above.
    DALUtils::enableAutoGeneratePreviewOnSave(&project, true);
    EXPECT_EQ(DALUtils::isAutoGeneratePreviewOnSaveEnabled(&project), std::optional<bool>(true));
    EXPECT_TRUE(DALUtils::shouldAutoGeneratePreviewOnSave(&project));
}

TEST(DALUtils, StoredValuesOfTheWrongTypeGiveTheDefaults)
{
    CProject project;
    // Text is not converted: "yes" counts as no choice made, and "big" gives the default size 16.
    project.addAuxiliaryData(DALUtils::kAutoGenerateProjectPreviewOnSaveDataKey, QStringLiteral("yes"));
    project.addAuxiliaryData(DALUtils::kProjectDimensionFontSize, QStringLiteral("big"));
    EXPECT_FALSE(DALUtils::isAutoGeneratePreviewOnSaveEnabled(&project).has_value());
    EXPECT_EQ(DALUtils::getDimensionFontSize(&project), 16);

    // A stored floating-point number is accepted and read as the whole number 12.
    project.addAuxiliaryData(DALUtils::kProjectDimensionFontSize, 12.0);
    EXPECT_EQ(DALUtils::getDimensionFontSize(&project), 12);
    DALUtils::setDimensionFontSize(&project, 20);
    EXPECT_EQ(DALUtils::getDimensionFontSize(&project), 20);
}

TEST(DALUtils, WithoutAProjectNothingIsStoredAndTheDefaultsHold)
{
    DALUtils::enableAutoGeneratePreviewOnSave(nullptr, true);
    DALUtils::setDimensionFontSize(nullptr, 20);
    EXPECT_FALSE(DALUtils::isAutoGeneratePreviewOnSaveEnabled(nullptr).has_value());
    EXPECT_FALSE(DALUtils::isAutoGeneratePreviewOnSaveAdvised(nullptr));
    EXPECT_FALSE(DALUtils::shouldAutoGeneratePreviewOnSave(nullptr));
    EXPECT_EQ(DALUtils::getDimensionFontSize(nullptr), 16);
}
}
