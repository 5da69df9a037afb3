/*
 * Exercises the stock sizes, presets and currencies kept by Config, and the table that
 * SizesTable() builds from stored sizes and the materials of the current model. Many tests use a
 * local Config; those for the static functions work on the shared Config::instance() and undo
 * their changes at the end. Tests of SizesTable() also depend on the global controller: they fill
 * a new model, take the table, and call newModel() before checking, so that their materials do not
 * reach later tests even when a check fails. Value-parameterized suites cover id choice,
 * non-finite numbers and unit conversion.
 */
#include "TestSupport.h"

#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Shell/Config.h"
#include "commands/IController.h"

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace
{
constexpr int kMetric = 0;
constexpr int kImperial = 1;

// The reference size for the tests. Only the width varies, which is enough to make two sizes
// differ; other fields are changed on the returned copy.
HeightWidth board(double width = 100.0)
{
    return HeightWidth{3, width, 200.0, 18.0, 1, "Supplier", kImperial, 10.0f, 2.0f, "USD", true, "note"};
}

// Spreads a size over the long parameter list of AddSize(), so that the order of the arguments is
// written once. The result is the id under which the size is stored, or that of an equal size when
// the check is on.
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
    // Id 2 was the largest and is free again, so the successor of 1 is 2 once more.
    EXPECT_EQ(add(config, board(4), false), 2);
    config.DeleteSize(0);
    // The gap at 0 is not filled: the largest id is 2, so the new one is 3.
    EXPECT_EQ(add(config, board(5), false), 3);
    // Deleting an unknown id changes nothing; ids 1, 2 and 3 remain.
    config.DeleteSize(42);
    EXPECT_EQ(config.m_sizes.size(), 3u);
}

TEST(StockSizes, DuplicateRules)
{
    // The two checks have separate expectations because they differ in one field:
    // SizeHasDublicate() compares the currency, AddSize() does not. Both ignore the show flag, and
    // both accept a width that is off by 0.0005 but not by 0.002.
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
        // Another size takes id 0, so the one to be matched has id 1. A match must therefore
        // return the id of the equal entry, not simply the first.
        add(config, board(50), false);
        const int stored = add(config, board(), false);
        HeightWidth candidate = board();
        c.change(candidate);
        EXPECT_EQ(hasDuplicate(config, candidate), c.sameForHasDuplicate);
        const int id = add(config, candidate, true);
        EXPECT_EQ(id == stored, c.sameForAdd);
        // A duplicate leaves the two stored sizes as they are; anything else is added as a third.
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

    // The list starts with an entry to show that the call replaces its content instead of
    // appending to it.
    QList<HeightWidth> duplicates{board()};
    EXPECT_TRUE(config.FindSizesDuplicates(duplicates, kImperial));
    // Ids 0, 2 and 3 share a key. The first counts as the original, so only 2 ("second") and 3
    // ("note") are listed, in id order; id 1 has other units and id 4 another width.
    ASSERT_EQ(duplicates.size(), 2);
    EXPECT_EQ(duplicates.at(0).notes, "second");
    EXPECT_EQ(duplicates.at(1).notes, "note");
    // A single metric size has no copy, so the result is false and the earlier entries are
    // cleared.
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
    // Changing an unknown id must not create an entry for it.
    config.ChangeSize(77, 9, 5, 6, 7, 2, "S", kMetric, 1.5f, 2.5f, "CHF", false, "changed");
    EXPECT_EQ(config.m_sizes.size(), 3u);

    // The argument is compared with the material id. Sizes 0 and 2 still have material 3 and go;
    // size 1 was moved from material 8 to 9 above and stays.
    config.DeleteSizesWithTextureId(3);
    ASSERT_EQ(config.m_sizes.size(), 1u);
    EXPECT_EQ(config.m_sizes.begin()->first, 1);
}

TEST(StockSizes, UniqueIdUsesSixSignificantDigits)
{
    // With six significant digits 100.0000001 is written as "100", the same text as 100.0. In the
    // same way 1219.234 would become 1219.23, so the key is coarser for large dimensions.
    HeightWidth a = board(100.0000001);
    HeightWidth b = board(100.0);
    EXPECT_EQ(a.uniqueID(), b.uniqueID());
    b.supplier = "x";
    EXPECT_NE(a.uniqueID(), b.uniqueID());
}

TEST(StockSizes, UniqueIdJoinsItsFieldsByLineBreaks)
{
    HeightWidth size;
    size.materialId = 4;
    size.width = 1219.2;
    size.height = 2440;
    size.thickness = 18;
    size.grainDirection = 2;
    size.supplier = "Acme";
    size.units = 0;
    // The key holds material, width, height, thickness, grain, supplier and units, in this order.
    // Costs, currency, notes and the show flag are left out, so sizes that differ only in those
    // share a key.
    EXPECT_EQ(size.uniqueID(), "4\n1219.2\n2440\n18\n2\nAcme\n0");
}

TEST(Presets, NamesSplitByKindAndStoredByName)
{
    Config config;
    config.AddPreset("b-joint", Preset{1, 0, 0, 0, 0, 0, 0, true, 2});
    config.AddPreset("a-edge", Preset{});
    config.AddPreset("C-joint", Preset{});
    // Adding under an existing name replaces the preset: the default-valued "C-joint" would be
    // listed with the edging presets, but the second one makes it a joinery preset.
    config.AddPreset("C-joint", Preset{0, 0, 0, 0, 0, 0, 0, true, 1});
    // An empty name is refused, which is why two presets are left at the end.
    config.AddPreset("", Preset{});
    // Names are sorted by character code, so the capital "C" comes before "b".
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
    // getPreset() hands out a reference into the shared instance, so assigning through it changes
    // the stored preset.
    Config::getPreset("kept").TabIndex = 5;
    EXPECT_EQ(config->m_preset.at("kept").TabIndex, 5);
    const std::size_t count = config->m_preset.size();
    // An unknown name yields a preset with zero values. The count below shows that the lookup does
    // not insert one, as operator[] of a map would.
    EXPECT_EQ(Config::getPreset("unknown").BoxStop1, 0.0);
    EXPECT_EQ(config->m_preset.size(), count);
    config->DeletePres("kept");
}

TEST(Currencies, SetReplacesWithDistinctSortedTexts)
{
    // The currencies are shared by the whole process, so the list is saved here and put back at
    // the end.
    const QStringList before = Config::getCurrencies();
    Config::setCurrencies(QStringList{"USD", "EUR", "USD"});
    EXPECT_EQ(Config::getCurrencies(), QStringList({"EUR", "USD"}));
    // The new currency has to take its sorted place before "EUR" instead of going to the end.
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
    // The show flag differs from the stored size on purpose, as it does not count in the
    // comparison.
    EXPECT_TRUE(Config::materialSizeHasDublicate(11, 1, 2, 3, 0, "", 0, 1, 1, "USD", false, ""));
    Config::ChangeMaterialSize(id, 11, 4, 2, 3, 0, "", 0, 1, 1, "USD", true, "");
    EXPECT_EQ(config->m_sizes.at(id).width, 4);
    config->DeleteSize(id);
    EXPECT_EQ(config->m_sizes.size(), count);
}

namespace
{
// The ids already in use and the id the next added size should get. {0, 5} gives 6, not the gap at
// 1; gaps matter only when the largest int is taken, so {0, 1, 3, max} gives 2.
struct NextIdCase
{
    const char* name;
    std::vector<int> stored;
    int expected;
};

class NextSizeId : public ::testing::TestWithParam<NextIdCase>
{
};
}

// The largest possible id has no successor; adding beside it takes the first free id
// instead of overflowing.
TEST_P(NextSizeId, IsTheSuccessorOfTheLargestOrTheFirstFreeOne)
{
    Config config;
    // The sizes go straight into the map, because AddSize() chooses ids itself and could not
    // produce these sets.
    for (int id : GetParam().stored)
        config.m_sizes.emplace(id, board(id));
    // Width 0.5 matches none of the stored widths, which are whole numbers.
    EXPECT_EQ(add(config, board(0.5), false), GetParam().expected);
    EXPECT_EQ(config.m_sizes.size(), GetParam().stored.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(StockSizes, NextSizeId,
    ::testing::Values(NextIdCase{"Empty", {}, 0}, NextIdCase{"AfterTheLargest", {0, 5}, 6},
        NextIdCase{"BesideTheLargestPossible", {std::numeric_limits<int>::max()}, 0},
        NextIdCase{"FirstGapBesideTheLargestPossible", {0, 1, 3, std::numeric_limits<int>::max()}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
struct NotANumberCase
{
    const char* name;
    HeightWidth size;
};

// Returns the reference size with one change, so that each case below has exactly one non-finite
// field and a refusal can be traced to it.
HeightWidth with(std::function<void(HeightWidth&)> change)
{
    HeightWidth size = board();
    change(size);
    return size;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class NonFiniteSize : public ::testing::TestWithParam<NotANumberCase>
{
};
}

// One non-finite dimension or cost is enough to refuse a size, whether it is added with the
// duplicate check, added without it, or given as the new values of a stored size.
TEST_P(NonFiniteSize, IsNeitherAddedNorChangedTo)
{
    Config config;
    const int id = add(config, board(), false);
    // Capturing starts after the valid size is stored, so the three messages counted at the end
    // belong to the three refused calls, one each.
    MessageCapture capture;
    EXPECT_EQ(add(config, GetParam().size, false), Config::kNoSizeId);
    EXPECT_EQ(add(config, GetParam().size, true), Config::kNoSizeId);
    const HeightWidth& s = GetParam().size;
    config.ChangeSize(id, s.materialId, s.width, s.height, s.thickness, s.grainDirection, s.supplier,
                      s.units, s.costPerUnit, s.costPerVolume, s.currency, s.show, s.notes);
    EXPECT_EQ(config.m_sizes.size(), 1u);
    EXPECT_EQ(config.m_sizes.at(id).uniqueID(), board().uniqueID());
    // The cost needs a check of its own, since uniqueID() does not contain it.
    EXPECT_EQ(config.m_sizes.at(id).costPerUnit, board().costPerUnit);
    EXPECT_EQ(capture.messages().size(), 3);
}

INSTANTIATE_TEST_SUITE_P(StockSizes, NonFiniteSize,
    ::testing::Values(NotANumberCase{"NaNWidth", with([](HeightWidth& s) { s.width = kNaN; })},
        NotANumberCase{"InfiniteHeight", with([](HeightWidth& s) { s.height = kInf; })},
        NotANumberCase{"MinusInfiniteThickness", with([](HeightWidth& s) { s.thickness = -kInf; })},
        NotANumberCase{"NaNCostPerUnit", with([](HeightWidth& s) { s.costPerUnit = float(kNaN); })},
        NotANumberCase{"InfiniteCostPerVolume", with([](HeightWidth& s) { s.costPerVolume = float(kInf); })}),
    [](const auto& info) { return std::string(info.param.name); });

namespace
{
// A new model whose current project is in the given units; its materials, to fill.
EntityCollection<IMaterial>& materialsOfANewProject(int units)
{
    IController* controller = GET_CONTROLLER();
    controller->newModel();
    // SizesTable() converts into the units of the current project, so the project gets its units
    // and becomes current before any material is added.
    auto* project = new CProject;
    project->setUnits(units);
    static_cast<CModel*>(controller->accessModel())->setCurrentProject(project);
    // This refers to the collection of the model just created, so callers finish with it before
    // they call newModel() again.
    return controller->accessModel()->getTextures();
}
} // namespace

TEST(StockSizes, SizesTableHasOneSizeForEachMaterialOfTheModelByItsKey)
{
    IController* controller = GET_CONTROLLER();
    EntityCollection<IMaterial>& materials = materialsOfANewProject(kMetric);
    for (int key : {7, 3}) {
        auto material = std::make_unique<CMaterial>();
        // Id and key differ (107 and 7) so that the test can tell them apart: the table is keyed
        // by the key, while materialId carries the id.
        material->setId(100 + key);
        material->setWidth(key * 10.0);
        material->setLength(2440);
        material->setThickness(18);
        material->setGrainDirection(2);
        material->setUnits(kMetric);
        material->setCostPerUnit(12.5);
        ASSERT_EQ(materials.insert(std::move(material), key), key);
    }
    Config config;
    // This size belongs to material 3, but the model's materials have the ids 107 and 103. Key 3
    // is no match for it, so it stays out of the table.
    config.m_sizes.emplace(0, board());
    const std::map<int, HeightWidth> table = config.SizesTable();
    controller->newModel();

    ASSERT_EQ(table.size(), 2u);
    const HeightWidth& size = table.at(7);
    EXPECT_EQ(size.materialId, 107);
    EXPECT_EQ(size.width, 70.0);
    // The material's length becomes the height of the size.
    EXPECT_EQ(size.height, 2440.0);
    EXPECT_EQ(size.thickness, 18.0);
    EXPECT_EQ(size.grainDirection, 2);
    EXPECT_EQ(size.units, kMetric);
    EXPECT_EQ(size.costPerUnit, 12.5f);
    // A material's own size comes without a price per volume; only its price per unit is taken
    // over.
    EXPECT_EQ(size.costPerVolume, 0.0f);
    EXPECT_TRUE(size.show) << "the stock-size pickers list them";
    EXPECT_TRUE(size.supplier.isEmpty() && size.notes.isEmpty());
    EXPECT_EQ(size.currency, QStringLiteral("USD")) << "a material's own size costs in the default currency";
    EXPECT_EQ(table.at(3).materialId, 103);
    EXPECT_EQ(config.m_sizes.size(), 1u) << "the stored sizes are left alone";
}

namespace
{
// Neither metric (0) nor imperial (1), so sizes in these units cannot be converted.
constexpr int kUnknownUnits = 5;
// A board foot is 144 cubic inches, and 144 * 25.4 * 25.4 * 25.4 = 2359737.216.
constexpr double kCubicMillimetresPerBoardFoot = 2359737.216;

// A material of the model, kept in the given units.
void addMaterial(EntityCollection<IMaterial>& materials, int key, int id, int units, double width, double length,
                 double thickness)
{
    auto material = std::make_unique<CMaterial>();
    material->setId(id);
    material->setName("Birch " + std::to_string(id));
    material->setWidth(width);
    material->setLength(length);
    material->setThickness(thickness);
    material->setUnits(units);
    material->setCostPerUnit(30);
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper, not
    // the calling test. The check makes sure that the collection kept the requested key.
    ASSERT_EQ(materials.insert(std::move(material), key), key);
}

// Supplier, price per unit (55, against 30 in addMaterial()) and currency differ from a material's
// own size, so a test can see which of the two an entry came from.
HeightWidth stored(int materialId, int units, double width, double length, double thickness, float costPerVolume)
{
    return HeightWidth{materialId, width, length, thickness, 2, "Acme", units, 55.0f, costPerVolume, "EUR", true, "n"};
}

// A stored size, the units of the project, and the dimensions and price per volume expected in the
// table.
struct UnitsCase
{
    const char* name;
    int projectUnits;
    HeightWidth size;
    double width, length, thickness;
    double costPerVolume;
};

class SizesTableUnits : public ::testing::TestWithParam<UnitsCase>
{
};
} // namespace

TEST_P(SizesTableUnits, GivesEveryStoredSizeInTheProjectsUnits)
{
    const UnitsCase& row = GetParam();
    IController* controller = GET_CONTROLLER();
    addMaterial(materialsOfANewProject(row.projectUnits), 2, 102, row.size.units, 10, 20, 1);
    Config config;
    HeightWidth size = row.size;
    // The rows are built with material 0; the size is tied here to the material just added, as
    // sizes of materials outside the model are left out.
    size.materialId = 102;
    config.m_sizes.emplace(4, size);
    const std::map<int, HeightWidth> table = config.SizesTable();
    controller->newModel();

    // Stored sizes are keyed by their id plus a base, so id 4 is found at base + 4 and cannot be
    // mistaken for the material's own size at key 2.
    ASSERT_EQ(table.count(Config::kStoredSizeKeyBase + 4), 1u);
    const HeightWidth& given = table.at(Config::kStoredSizeKeyBase + 4);
    EXPECT_NEAR(given.width, row.width, 1e-9);
    EXPECT_NEAR(given.height, row.length, 1e-9);
    EXPECT_NEAR(given.thickness, row.thickness, 1e-9);
    // The tolerance is relative because prices per cubic millimetre are tiny: 2 per board foot is
    // about 8.5e-7, and a fixed tolerance such as 1e-6 would accept even zero.
    EXPECT_NEAR(given.costPerVolume, row.costPerVolume, row.costPerVolume * 1e-6);
    EXPECT_EQ(given.units, row.projectUnits);
    EXPECT_EQ(given.costPerUnit, 55.0f) << "a price per sheet is not converted";
    EXPECT_EQ(given.supplier, "Acme");
    EXPECT_EQ(given.currency, "EUR");
    EXPECT_EQ(config.m_sizes.at(4).units, row.size.units) << "the stored size itself is left alone";
}

// Lengths are multiplied or divided by 25.4, for example 48 * 25.4 = 1219.2. A price per volume
// goes the opposite way to the volume: from board feet to cubic millimetres it is divided by
// 2359737.216, in the other direction multiplied. With equal units the values pass through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    StockSizes, SizesTableUnits,
    ::testing::Values(
        UnitsCase{"InchSizeInAMetricProject", kMetric, stored(0, kImperial, 48, 96, 0.75, 2.0f), 1219.2, 2438.4,
                  19.05, 2.0 / kCubicMillimetresPerBoardFoot},
        UnitsCase{"MillimetreSizeInAnImperialProject", kImperial, stored(0, kMetric, 1220, 2440, 19.05, 1e-6f),
                  1220 / 25.4, 2440 / 25.4, 0.75, 1e-6 * kCubicMillimetresPerBoardFoot},
        UnitsCase{"SizeInTheProjectsUnits", kMetric, stored(0, kMetric, 1220, 2440, 18, 3.0f), 1220, 2440, 18, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StockSizes, SizesTableListsEachMaterialsStoredSizesThenItsOwnUnderOneIdSpace)
{
    IController* controller = GET_CONTROLLER();
    EntityCollection<IMaterial>& materials = materialsOfANewProject(kMetric);
    addMaterial(materials, 0, 100, kMetric, 1220, 2440, 18);
    addMaterial(materials, 1, 101, kImperial, 48, 96, 0.75);
    addMaterial(materials, 2, 102, kUnknownUnits, 1, 1, 1);
    Config config;
    // Sizes 0 and 1 belong to materials 101 and 100, the reverse of the material keys, so a mix-up
    // of size id and material key would show in materialId.
    config.m_sizes.emplace(0, stored(101, kMetric, 1220, 3050, 18, 0));
    config.m_sizes.emplace(1, stored(100, kMetric, 1220, 3050, 18, 0));
    config.m_sizes.emplace(2, stored(100, kUnknownUnits, 1220, 3050, 18, 0));
    config.m_sizes.emplace(3, stored(999, kMetric, 1220, 3050, 18, 0));
    const std::map<int, HeightWidth> table = config.SizesTable();
    controller->newModel();

    std::vector<int> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    const int base = Config::kStoredSizeKeyBase;
    // Without the base, stored sizes 0 and 1 would collide with materials 0 and 1. Material 102
    // has unknown units and gives no own size; stored size 2 fails for its units and stored size 3
    // for its material 999.
    EXPECT_EQ(keys, (std::vector<int>{0, 1, base + 0, base + 1}))
        << "own sizes under their material keys, stored ones beside them; sizes of unknown units and "
           "of materials outside the model left out";
    EXPECT_TRUE(Config::isStoredSizeKey(base + 1));
    EXPECT_FALSE(Config::isStoredSizeKey(1));
    EXPECT_EQ(table.at(base + 0).materialId, 101);
    EXPECT_NEAR(table.at(1).width, 1219.2, 1e-9) << "a material's own size is converted too";
    EXPECT_EQ(table.at(1).units, kMetric);
}
