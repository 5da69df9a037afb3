#include "ui/UiResources.h"

#include <gtest/gtest.h>

namespace {
// The panel's pictures and style live in a static module, so the tests register them.
class RotationResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initUiResources(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RotationResourcesEnvironment);
} // namespace
