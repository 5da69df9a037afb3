// The shipped base cabinet in each unit, as the wizard opens it: the common cabinet of the table
// the whole-job test reads too (tests/endtoend/shipped-base-cabinet.csv), part by part; the door
// in front of the carcass, no two boards in one space, the toe space free across the cabinet's
// whole width; and a parameter that would put two boards in one space refused, naming both.

#include "WizardFixture.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/ParamGroupList.h"
#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "Model/BoardPlaneAxes.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CControlPoint.h"
#include "Model/CDoor.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

// One part of the table: its thickness and its face's two sizes, the larger first.
struct TablePart
{
    int count = 0;
    double thickness = 0;
    double length = 0;
    double width = 0;
};

// The table's parts of one unit ("mm" or "in"), by part name.
std::map<std::string, TablePart> tableOf(const QString& units)
{
    QFile file(QStringLiteral(PV_SHIPPED_CABINET_TABLE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << PV_SHIPPED_CABINET_TABLE;
    QTextStream lines(&file);
    lines.readLine(); // the header
    std::map<std::string, TablePart> parts;
    while (!lines.atEnd()) {
        const QStringList cells = lines.readLine().split(',');
        if (cells.size() == 6 && cells[0] == units)
            parts[cells[1].toStdString()] = {cells[2].toInt(), cells[3].toDouble(), cells[4].toDouble(),
                                             cells[5].toDouble()};
    }
    return parts;
}

// A board with its box in the cabinet's frame.
struct Placed
{
    const CBoard* board;
    geometry::Vec3 low;
    geometry::Vec3 size;
};

double along(const geometry::Vec3& v, int axis) { return BoardPlaneAxes::at(v, axis); }

std::vector<Placed> boardsOf(const CAssembly& cabinet)
{
    std::vector<Placed> placed;
    const auto add = [&](const CBoard& board, const geometry::Vec3& shift) {
        geometry::Vec3 at;
        geometry::Vec3 size;
        board.getAABB(at, size);
        placed.push_back({&board, {at.x + shift.x, at.y + shift.y, at.z + shift.z}, size});
    };
    int id = -1;
    for (int n = 0; const CBoard* board = cabinet.getBoardByNumber(n, id); ++n)
        add(*board, {});
    for (int n = 0; const CDoor* door = cabinet.getDoorByNumber(n, id); ++n) {
        int boardId = -1;
        for (int b = 0; const CBoard* board = door->getBoardByNumber(b, boardId); ++b)
            add(*board, door->getCoordinates());
    }
    return placed;
}

bool overlaps(const Placed& a, const Placed& b)
{
    constexpr double kTouch = 1e-6;
    for (int axis = 0; axis < 3; ++axis)
        if (along(a.low, axis) + along(a.size, axis) <= along(b.low, axis) + kTouch
            || along(b.low, axis) + along(b.size, axis) <= along(a.low, axis) + kTouch)
            return false;
    return true;
}

// The outline's points of a board, in its plane's frame.
std::set<std::pair<double, double>> outlineOf(const CBoard& board)
{
    std::set<std::pair<double, double>> points;
    for (const CControlPoint& point : board.getContourPoints())
        points.insert({point.getLocationX(), point.getLocationY()});
    return points;
}

struct UnitRow
{
    const char* name;
    bool metric;
    const char* units;
    // The toe space: its height and how far back from the cabinet's front it reaches.
    double toeHeight;
    double toeDepth;
    // The whole cabinet, height x width x depth with its door.
    geometry::Vec3 cabinet;
    double thickness;
};

const UnitRow kUnits[] = {
    {"Metric", true, "mm", 100, 68, {820, 600, 578}, 18},
    {"Inches", false, "in", 4, 3.75, {34.5, 24, 24}, 0.75},
};

class ShippedCabinet : public WizardFixture, public ::testing::WithParamInterface<UnitRow>
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        CWASettings::instance().setUseMetricUnits(GetParam().metric);
        ASSERT_TRUE(m_producer.setConfigurationPath(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab"));
        m_producer.reAssemblyCabinet();
        settle();
        ASSERT_TRUE(m_producer.lastError().isEmpty()) << m_producer.lastError().toStdString();
    }

    void TearDown() override
    {
        CWASettings::instance().setUseMetricUnits(true);
        WizardFixture::TearDown();
    }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

TEST_P(ShippedCabinet, IsTheCommonCabinetOfItsUnitPartByPart)
{
    const std::shared_ptr<CAssembly> cabinet = m_producer.exportCabinet();
    ASSERT_TRUE(cabinet) << (m_prompt.notes.empty() ? "" : m_prompt.notes.front().text.toStdString());
    const geometry::Vec3 size = cabinet->getDimensions();
    EXPECT_DOUBLE_EQ(size.x, GetParam().cabinet.x) << "height";
    EXPECT_DOUBLE_EQ(size.y, GetParam().cabinet.y) << "width";
    EXPECT_DOUBLE_EQ(size.z, GetParam().cabinet.z) << "depth with the door";

    std::map<std::string, TablePart> built;
    for (const Placed& placed : boardsOf(*cabinet)) {
        const int across = placed.board->getBoardThicknessDirection();
        const BoardPlaneAxes plane = BoardPlaneAxes::of(across);
        const double a = along(placed.size, plane.x);
        const double b = along(placed.size, plane.y);
        TablePart& part = built[placed.board->getName()];
        part = {part.count + 1, along(placed.size, across), std::max(a, b), std::min(a, b)};
    }
    const std::map<std::string, TablePart> table = tableOf(GetParam().units);
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(built.size(), table.size());
    for (const auto& [name, expected] : table) {
        const auto found = built.find(name);
        ASSERT_NE(found, built.end()) << name << " is missing";
        EXPECT_EQ(found->second.count, expected.count) << name;
        EXPECT_DOUBLE_EQ(found->second.thickness, expected.thickness) << name;
        EXPECT_DOUBLE_EQ(found->second.length, expected.length) << name;
        EXPECT_DOUBLE_EQ(found->second.width, expected.width) << name;
        if (!GetParam().metric) {
            const double sixteenths = expected.width * 16;
            EXPECT_TRUE(std::fabs(expected.length * 16 - std::round(expected.length * 16)) < 1e-9
                        && std::fabs(sixteenths - std::round(sixteenths)) < 1e-9)
                << name << " is in whole 1/16ths";
        }
    }
}

TEST_P(ShippedCabinet, HasItsDoorInFrontAndNoTwoBoardsInOneSpace)
{
    const std::shared_ptr<CAssembly> cabinet = m_producer.exportCabinet();
    ASSERT_TRUE(cabinet);
    const std::vector<Placed> boards = boardsOf(*cabinet);
    for (std::size_t i = 0; i < boards.size(); ++i)
        for (std::size_t j = i + 1; j < boards.size(); ++j)
            EXPECT_FALSE(overlaps(boards[i], boards[j]))
                << boards[i].board->getName() << " and " << boards[j].board->getName() << " share space";
    const auto door = std::find_if(boards.begin(), boards.end(), [](const Placed& p) { return p.board->getName() == "Door panel"; });
    ASSERT_NE(door, boards.end());
    for (const Placed& placed : boards)
        if (placed.board != door->board)
            EXPECT_GE(placed.low.z, door->low.z + door->size.z - 1e-9)
                << placed.board->getName() << " stands before the door's back";
}

// In front of the plinth or the toe kick and under the carcass nothing stands: a plain side
// starts above it, a notched side has the toe space cut out of its front lower corner.
TEST_P(ShippedCabinet, LeavesTheToeSpaceFreeAlongTheWholeWidth)
{
    const std::shared_ptr<CAssembly> cabinet = m_producer.exportCabinet();
    ASSERT_TRUE(cabinet);
    const UnitRow& unit = GetParam();
    const Placed toeSpace{nullptr, {0, 0, 0}, {unit.toeHeight, unit.cabinet.y, unit.toeDepth}};
    int notched = 0;
    for (const Placed& placed : boardsOf(*cabinet)) {
        if (!overlaps(placed, toeSpace))
            continue;
        const std::string& name = placed.board->getName();
        ASSERT_TRUE(name == "Left side" || name == "Right side") << name << " stands in the toe space";
        // The side's plane runs along height (x) and depth (y) from its front lower corner.
        const double notchDepth = unit.toeDepth - placed.low.z;
        const std::set<std::pair<double, double>> expected = {
            {0, notchDepth}, {unit.toeHeight, notchDepth}, {unit.toeHeight, 0},
            {placed.size.x, 0}, {placed.size.x, placed.size.z}, {0, placed.size.z}};
        EXPECT_EQ(outlineOf(*placed.board), expected) << name << " is notched for the toe space";
        ++notched;
    }
    EXPECT_EQ(notched, unit.metric ? 0 : 2) << "on legs the sides start above the toe space";
}

TEST_P(ShippedCabinet, RefusesParametersThatPutTwoBoardsInOneSpaceNamingBoth)
{
    const std::shared_ptr<CAssembly> before = m_producer.currentModel();
    m_producer.parameters().parametersWithName("shelf_play")->setValue(QString("-5"));
    settle();
    EXPECT_EQ(m_producer.currentModel(), before) << "the preview keeps the earlier cabinet";
    for (const char* word : {"Shelf play", "board \"Shelf\"", "board \"Left side\"", "overlap"})
        EXPECT_TRUE(m_producer.lastError().contains(word)) << word << " in " << m_producer.lastError().toStdString();
    EXPECT_FALSE(m_producer.exportCabinet());
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_TRUE(m_prompt.notes.front().text.contains("board \"Left side\" and the board \"Shelf\" would overlap"))
        << m_prompt.notes.front().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Units, ShippedCabinet, ::testing::ValuesIn(kUnits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
