#include "TestSupport.h"

#include "Shell/Config.h"

#include <functional>
#include <vector>

namespace
{
constexpr int kMetric = 0;
constexpr int kImperial = 1;

HeightWidth board(double width = 100.0)
{
    return HeightWidth{3, width, 200.0, 18.0, 1, "Supplier", kImperial, 10.0f, 2.0f, "USD", true, "note"};
}

int add(Config& config, const HeightWidth& s, bool checkDuplicates)
{
    return config.AddSize(s.materialId, s.width, s.height, s.thickness, s.grainDirection,
                          s.supplier, s.units, s.costPerUnit, s.costPerVolume, s.currency, s.show,
                          s.notes, checkDuplicates);
}

bool hasDuplicate(const Config& config, const HeightWidth& s)
{
    return config.SizeHasDublicate(s.materialId, s.width, s.height, s.thickness, s.grainDirection,
                                   s.supplier, s.units, s.costPerUnit, s.costPerVolume,
                                   s.currency, s.show, s.notes);
}
}

TEST(StockSizes, IdsFollowTheLargestStoredId)
{
    Config config;
    EXPECT_EQ(add(config, board(1), false), 0);
    EXPECT_EQ(add(config, board(2), false), 1);
    EXPECT_EQ(add(config, board(3), false), 2);
    config.DeleteSize(2);
    EXPECT_EQ(add(config, board(4), false), 2);
    config.DeleteSize(0);
    EXPECT_EQ(add(config, board(5), false), 3);
    config.DeleteSize(42);
    EXPECT_EQ(config.m_sizes.size(), 3u);
}

TEST(StockSizes, DuplicateRules)
{
    struct Case
    {
        const char* name;
        std::function<void(HeightWidth&)> change;
        bool sameForAdd;
        bool sameForHasDuplicate;
    };
    const std::vector<Case> cases = {
        {"identical", [](HeightWidth&) {}, true, true},
        {"currency", [](HeightWidth& s) { s.currency = "EUR"; }, true, false},
        {"show flag", [](HeightWidth& s) { s.show = false; }, true, true},
        {"width within tolerance", [](HeightWidth& s) { s.width = 100.0005; }, true, true},
        {"width beyond tolerance", [](HeightWidth& s) { s.width = 100.002; }, false, false},
        {"cost per volume beyond tolerance", [](HeightWidth& s) { s.costPerVolume = 2.01f; }, false, false},
        {"notes", [](HeightWidth& s) { s.notes = "Note"; }, false, false},
        {"supplier", [](HeightWidth& s) { s.supplier = "Other"; }, false, false},
        {"units", [](HeightWidth& s) { s.units = kMetric; }, false, false},
        {"grain", [](HeightWidth& s) { s.grainDirection = 2; }, false, false},
        {"material", [](HeightWidth& s) { s.materialId = 4; }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config config;
        add(config, board(50), false);
        const int stored = add(config, board(), false);
        HeightWidth candidate = board();
        c.change(candidate);
        EXPECT_EQ(hasDuplicate(config, candidate), c.sameForHasDuplicate);
        const int id = add(config, candidate, true);
        EXPECT_EQ(id == stored, c.sameForAdd);
        EXPECT_EQ(config.m_sizes.size(), c.sameForAdd ? 2u : 3u);
    }
    EXPECT_FALSE(hasDuplicate(Config(), board()));
}

TEST(StockSizes, AddingWithoutTheCheckStoresEqualSizesTwice)
{
    Config config;
    add(config, board(), false);
    EXPECT_EQ(add(config, board(), false), 1);
}

TEST(StockSizes, FindDuplicatesListsLaterCopiesOfTheUnitSystem)
{
    Config config;
    add(config, board(), false);
    HeightWidth metric = board();
    metric.units = kMetric;
    add(config, metric, false);
    HeightWidth dearer = board();
    dearer.costPerUnit = 99.0f; // cost is not part of the key
    dearer.notes = "second";
    add(config, dearer, false);
    add(config, board(), false);
    add(config, board(300), false);

    QList<HeightWidth> duplicates{board()};
    EXPECT_TRUE(config.FindSizesDuplicates(duplicates, kImperial));
    ASSERT_EQ(duplicates.size(), 2);
    EXPECT_EQ(duplicates.at(0).notes, "second");
    EXPECT_EQ(duplicates.at(1).notes, "note");
    EXPECT_FALSE(config.FindSizesDuplicates(duplicates, kMetric));
    EXPECT_TRUE(duplicates.isEmpty());
}

TEST(StockSizes, ChangeAndDeleteByMaterial)
{
    Config config;
    add(config, board(1), false);
    HeightWidth other = board(2);
    other.materialId = 8;
    add(config, other, false);
    add(config, board(3), false);

    config.ChangeSize(1, 9, 5, 6, 7, 2, "S", kMetric, 1.5f, 2.5f, "CHF", false, "changed");
    const HeightWidth& changed = config.m_sizes.at(1);
    EXPECT_EQ(changed.materialId, 9);
    EXPECT_EQ(changed.width, 5);
    EXPECT_EQ(changed.currency, "CHF");
    EXPECT_EQ(changed.notes, "changed");
    config.ChangeSize(77, 9, 5, 6, 7, 2, "S", kMetric, 1.5f, 2.5f, "CHF", false, "changed");
    EXPECT_EQ(config.m_sizes.size(), 3u);

    config.DeleteSizesWithTextureId(3);
    ASSERT_EQ(config.m_sizes.size(), 1u);
    EXPECT_EQ(config.m_sizes.begin()->first, 1);
}

TEST(StockSizes, UniqueIdUsesSixSignificantDigits)
{
    HeightWidth a = board(100.0000001);
    HeightWidth b = board(100.0);
    EXPECT_EQ(a.uniqueID(), b.uniqueID());
    b.supplier = "x";
    EXPECT_NE(a.uniqueID(), b.uniqueID());
}

TEST(Presets, NamesSplitByKindAndStoredByName)
{
    Config config;
    config.AddPreset("b-joint", Preset{1, 0, 0, 0, 0, 0, 0, true, 2});
    config.AddPreset("a-edge", Preset{});
    config.AddPreset("C-joint", Preset{});
    config.AddPreset("C-joint", Preset{0, 0, 0, 0, 0, 0, 0, true, 1});
    config.AddPreset("", Preset{});
    EXPECT_EQ(config.getJoineryPresetsNames(), QStringList({"C-joint", "b-joint"}));
    EXPECT_EQ(config.getContourEdgingPresetsNames(), QStringList({"a-edge"}));
    config.DeletePres("a-edge");
    config.DeletePres("never stored");
    EXPECT_EQ(config.m_preset.size(), 2u);
}

TEST(Presets, GetPresetReachesTheInstanceAndRefusesUnknownNamesWithoutStoring)
{
    Config* config = Config::instance();
    config->AddPreset("kept", Preset{2.5, 0, 0, 0, 0, 0, 0, true, 4});
    Config::getPreset("kept").TabIndex = 5;
    EXPECT_EQ(config->m_preset.at("kept").TabIndex, 5);
    const std::size_t count = config->m_preset.size();
    EXPECT_EQ(Config::getPreset("unknown").BoxStop1, 0.0);
    EXPECT_EQ(config->m_preset.size(), count);
    config->DeletePres("kept");
}

TEST(Currencies, SetReplacesWithDistinctSortedTexts)
{
    const QStringList before = Config::getCurrencies();
    Config::setCurrencies(QStringList{"USD", "EUR", "USD"});
    EXPECT_EQ(Config::getCurrencies(), QStringList({"EUR", "USD"}));
    Config::instance()->addCurrencyPrivate("AUD");
    Config::instance()->removeCurrencyPrivate("USD");
    EXPECT_EQ(Config::getCurrencies(), QStringList({"AUD", "EUR"}));
    Config::setCurrencies(QStringList(before));
}

TEST(StockSizes, StaticFormsWorkOnTheInstance)
{
    Config* config = Config::instance();
    const std::size_t count = config->m_sizes.size();
    const int id = Config::AddMaterialSize(11, 1, 2, 3, 0, "", 0, 1, 1, "USD", true, "", true);
    EXPECT_TRUE(Config::materialSizeHasDublicate(11, 1, 2, 3, 0, "", 0, 1, 1, "USD", false, ""));
    Config::ChangeMaterialSize(id, 11, 4, 2, 3, 0, "", 0, 1, 1, "USD", true, "");
    EXPECT_EQ(config->m_sizes.at(id).width, 4);
    config->DeleteSize(id);
    EXPECT_EQ(config->m_sizes.size(), count);
}
