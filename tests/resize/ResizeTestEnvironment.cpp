#include "ui/UiResources.h"

#include <gtest/gtest.h>

namespace
{
// The panel's pictures and style sheets live in a static module.
class ResizeResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initUiResources(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ResizeResourcesEnvironment);
}
