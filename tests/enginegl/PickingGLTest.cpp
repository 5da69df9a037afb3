#include "EngineFixtures.h"
#include "PickTable.h"

#include <memory>

namespace {

// The pick table once more with GL3+ hardware buffers behind the meshes.
class PickingGL : public GLEngineTest, public ::testing::WithParamInterface<PickRow>
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        scene = std::make_unique<PickScene>();
    }
    void TearDown() override
    {
        scene.reset();
        GLEngineTest::TearDown();
    }

    std::unique_ptr<PickScene> scene;
};

TEST_P(PickingGL, Case)
{
    GetParam().check(*scene, *engine, messages);
}

INSTANTIATE_TEST_SUITE_P(Table, PickingGL, ::testing::ValuesIn(pickRows()),
                         [](const auto& info) { return info.param.name; });

} // namespace
