#include "ui/UiResources.h"

#include <gtest/gtest.h>

namespace {
// The resources live in a static module, so the tests register them themselves.
class LibraryResourcesEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initUiResources(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new LibraryResourcesEnvironment);
} // namespace
