#include "../ui/SettingsSandbox.h"

#include "ui/UiResources.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// The resources live in a static module, so the tests register them themselves. Each test runs
// in a process of its own beside the others, so each keeps its settings in a folder of its own.
class ProjectsTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        initUiResources();
        m_settings = std::make_unique<SettingsSandbox>();
    }

    void TearDown() override { m_settings.reset(); }

private:
    std::unique_ptr<SettingsSandbox> m_settings;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ProjectsTestEnvironment);
}
