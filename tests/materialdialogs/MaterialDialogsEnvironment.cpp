#include "Shell/ShellResources.h"
#include "ui/UiResources.h"

#include <gtest/gtest.h>

namespace
{
// The resources live in static modules, so the tests register them themselves.
class MaterialDialogsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        initUiResources();
        initShellResources();
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new MaterialDialogsEnvironment);
}
