#include "ModelDump.h"
#include "ProjectFixture.h"
#include "TestPrinters.h"

#include "Model/EntityGraphOperations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every entity below the root, with the parent it names.
void collectParents(IEntity& root, std::vector<std::pair<IEntity*, IEntity*>>& out)
{
    root.forEachChild([&out](IEntity& child) {
        out.emplace_back(&child, child.getParent());
        return true;
    });
}

bool isInside(IEntity* candidate, IEntity& root)
{
    if (candidate == &root)
        return true;
    bool found = false;
    root.forEachChild([&](IEntity& child) {
        found = found || &child == candidate;
        return true;
    });
    return found;
}

} // namespace

TEST(ProjectTransforms, DeepCloneGivesTheSameTreeWithFreshIdsAndParentsInsideTheCopy)
{
    ProjectFixture f;
    const std::unique_ptr<IEntity> copy(EntityGraphOperations::clone(*f.project, true, false));
    ASSERT_TRUE(copy);
    EXPECT_EQ(ModelDump::of(*copy), ModelDump::of(*f.project));

    std::vector<std::pair<IEntity*, IEntity*>> links;
    collectParents(*copy, links);
    ASSERT_GT(links.size(), 50u);
    for (const auto& [child, parent] : links) {
        // An edge owns its profile directly, without a parent link.
        if (child->getTable() == eContouringTable)
            continue;
        EXPECT_TRUE(isInside(parent, *copy)) << ModelDump::of(*child);
        EXPECT_EQ(child->getId(), 0) << ModelDump::of(*child);
    }

    const std::unique_ptr<IEntity> withIds(EntityGraphOperations::clone(*f.project, true, true));
    EXPECT_EQ(static_cast<CProject&>(*withIds).getAssemblyByID(0)->getId(), 20);
}

class MirrorTwice : public ::testing::TestWithParam<eDimensionNames>
{
};

TEST_P(MirrorTwice, AlongEachAxisGivesBackTheOriginal)
{
    ProjectFixture f;
    const std::string before = ModelDump::of(*f.project);
    EntityGraphOperations::mirror(*f.assembly, GetParam());
    const std::string once = ModelDump::of(*f.project);
    EXPECT_NE(once, before);
    EntityGraphOperations::mirror(*f.assembly, GetParam());
    EXPECT_EQ(ModelDump::of(*f.project), before);
}

INSTANTIATE_TEST_SUITE_P(Axes, MirrorTwice, ::testing::Values(eHeight, eWidth, eDepth));

struct TurnSequence
{
    const char* name;
    std::vector<eRotationAngles> turns;
};

class TurnBack : public ::testing::TestWithParam<TurnSequence>
{
};

TEST_P(TurnBack, GivesBackTheOriginal)
{
    ProjectFixture f;
    const std::string before = ModelDump::of(*f.project);
    for (std::size_t i = 0; i < GetParam().turns.size(); ++i) {
        f.assembly->Rotate(GetParam().turns[i]);
        if (i + 1 < GetParam().turns.size()) {
            EXPECT_NE(ModelDump::of(*f.project), before) << "after turn " << i;
        }
    }
    EXPECT_EQ(ModelDump::of(*f.project), before);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, TurnBack,
    ::testing::Values(TurnSequence{"FourQuarterTurns", {eRotation90, eRotation90, eRotation90, eRotation90}},
                      TurnSequence{"FourThreeQuarterTurns", {eRotation270, eRotation270, eRotation270, eRotation270}},
                      TurnSequence{"TwoHalfTurns", {eRotation180, eRotation180}},
                      TurnSequence{"HalfAndTwoQuarters", {eRotation180, eRotation90, eRotation90}}),
    [](const ::testing::TestParamInfo<TurnSequence>& info) { return std::string(info.param.name); });
