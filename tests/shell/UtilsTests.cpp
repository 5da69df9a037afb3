#include "GermanLocale.h"
#include "TestSupport.h"

#include "Utils/NumericLocale.h"
#include "Utils/ResourceLoader.h"
#include "Utils/macOSHelpers.h"

#include <QWidget>

#include <clocale>
#include <cstdlib>

using utilities::ResourceLoader;

TEST(ResourceLoader, StopsAtTheFirstZeroByteAndGivesEmptyTextForMissingFiles)
{
    EXPECT_EQ(ResourceLoader::loadAsString(":/test/zero.qss"), "a { color: red; }");
    EXPECT_EQ(ResourceLoader::loadAsString(":/test/missing.qss"), "");
    EXPECT_EQ(ResourceLoader::loadAsString("/no/such/file.qss"), "");
}

TEST(ResourceLoader, ConcatenatesStylesheetsInOrderAndEmptiesForNoPaths)
{
    QString sheet = "old";
    ResourceLoader::loadStylesheets({":/test/plain.qss", ":/test/missing", ":/test/zero.qss"}, sheet);
    EXPECT_EQ(sheet, "b { margin: 0; }a { color: red; }");
    ResourceLoader::loadStylesheets({}, sheet);
    EXPECT_TRUE(sheet.isEmpty());
}

TEST(ResourceLoader, AppliesTheSheetToAWidget)
{
    QWidget widget;
    ResourceLoader::loadAndApplyStylesheet(&widget, ":/test/plain.qss");
    EXPECT_EQ(widget.styleSheet(), "b { margin: 0; }");
    EXPECT_EQ(ResourceLoader::listQtResources(":/test").size(), 2);
}

TEST(PlatformHelpers, VersionComponents)
{
    struct Case
    {
        const char* version;
        int major, minor, patch;
    };
    const Case cases[] = {{"10.15", 10, 15, 0}, {"10.15.7", 10, 15, 7}, {"12", 12, 0, 0},
                          {"", 0, 0, 0},        {"11.x.2", 11, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(macOSHelpers::versionComponent(c.version, 1), c.major);
        EXPECT_EQ(macOSHelpers::versionComponent(c.version, 2), c.minor);
        EXPECT_EQ(macOSHelpers::versionComponent(c.version, 3), c.patch);
    }
    EXPECT_EQ(macOSHelpers::versionComponent("1.2", 0), 0);
}

TEST(PlatformHelpers, UserDataFolderFollowsTheStandardLocation)
{
    TempDataHome home;
    EXPECT_EQ(macOSHelpers::g_MacOSX_appSupportFolder(false), home.path() + "/Plankvane Inc.");
    EXPECT_GE(macOSHelpers::g_MacOSX_getCPUCOunt(), 1u);
    EXPECT_FLOAT_EQ(macOSHelpers::retinaScaleFactor(nullptr), 1.0f);
}

TEST_F(GermanLocale, CNumericLocaleParsesWithADecimalPoint)
{
    utilities::useCNumericLocale();
    EXPECT_DOUBLE_EQ(std::strtod("1.5", nullptr), 1.5);
}
