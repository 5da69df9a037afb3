#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CGraphicalOptions.h"
#include "Model/eDimensionNames.h"
#include "Model/eGrainDirection.h"

#include <gtest/gtest.h>

TEST(Board2DDimensionBasedOn3D, SheetSizeFollowsThicknessAndGrainAxes)
{
    const geometry::Vec3 size{30.0, 20.0, 0.75};
    const geometry::Vec3 box{1.0, 2.0, 3.0};
    struct Case
    {
        int thickness;
        int grain;
        geometry::Vec3 size;
        double length;
        double width;
    } cases[] = {
        {eDepth, eWidth, size, 20.0, 30.0},
        {eDepth, eHeight, size, 30.0, 20.0},
        {eDepth, eDepth, box, 2.0, 1.0},
        {eDepth, eNoDimension, box, 2.0, 1.0},
        {eWidth, eDepth, box, 3.0, 1.0},
        {eWidth, eHeight, box, 1.0, 3.0},
        {eWidth, eWidth, box, 1.0, 3.0},
        {eHeight, eDepth, box, 3.0, 2.0},
        {eHeight, eWidth, box, 2.0, 3.0},
        {eHeight, eHeight, box, 2.0, 3.0},
        {eNoDimension, eHeight, box, 0.0, 0.0},
        {eNoDimension, eDepth, size, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        const auto sheet = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(c.thickness, c.grain, c.size);
        EXPECT_EQ(sheet.first, c.length) << c.thickness << "/" << c.grain;
        EXPECT_EQ(sheet.second, c.width) << c.thickness << "/" << c.grain;
    }
}

TEST(Board2DDimensionBasedOn3D, ThicknessIsTheComponentOfTheAxis)
{
    const geometry::Vec3 size{30.0, 20.0, 0.75};
    EXPECT_EQ(Board2DDimensionBasedOn3D::findThickness(eHeight, size), 30.0);
    EXPECT_EQ(Board2DDimensionBasedOn3D::findThickness(eWidth, size), 20.0);
    EXPECT_EQ(Board2DDimensionBasedOn3D::findThickness(eDepth, size), 0.75);
    EXPECT_EQ(Board2DDimensionBasedOn3D::findThickness(eNoDimension, size), 0.75);
}

TEST(CGraphicalOptions, ComparesByExplosionDistance)
{
    CGraphicalOptions options;
    EXPECT_EQ(options.getExplosionDistance(), 5.0f);
    EXPECT_TRUE(options == CGraphicalOptions());
    options.setExplosionDistance(7.0f);
    EXPECT_TRUE(options != CGraphicalOptions());
    EXPECT_EQ(options.getExplosionDistance(), 7.0f);
}

TEST(eGrainDirection, DisplayTexts)
{
    EXPECT_EQ(eGrainDirection(0).toString(), "None");
    EXPECT_EQ(eGrainDirection(1).toString(), "Width");
    EXPECT_EQ(eGrainDirection(2).toString(), "Length");
    EXPECT_EQ(eGrainDirection(9).toString(), "None");
}
