#include "ui/UiResources.h"

#include <gtest/gtest.h>

namespace {
// The style sheets of the frames live in a static module, so the tests register them themselves.
class PopupsResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initUiResources(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PopupsResourcesEnvironment);
} // namespace
