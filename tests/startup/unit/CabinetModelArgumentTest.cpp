// Which argument a start names as the cabinet model file to open.

#include "Application/ApplicationInitializer.h"

#include <gtest/gtest.h>

namespace
{
struct ArgumentRow
{
    const char* name;
    QStringList arguments;
    QString path;
};

class CabinetModelArgument : public ::testing::TestWithParam<ArgumentRow>
{
};

TEST_P(CabinetModelArgument, IsTheOneAfterTheFirstExactKey)
{
    EXPECT_EQ(ApplicationInitializer::checkArgumentListForCWAKey(GetParam().arguments), GetParam().path);
}

const QString kProgram = QStringLiteral("/opt/plankvane/bin/plankvane");

INSTANTIATE_TEST_SUITE_P(
    Arguments, CabinetModelArgument,
    ::testing::Values(ArgumentRow{"Absent", {kProgram}, QString()},
                      ArgumentRow{"Given", {kProgram, "--cwa", "/m/\u00e9tag\u00e8re.pcab"}, "/m/\u00e9tag\u00e8re.pcab"},
                      ArgumentRow{"KeyLast", {kProgram, "--cwa"}, QString()},
                      ArgumentRow{"OtherCase", {kProgram, "--CWA", "/m/a.pcab"}, QString()},
                      ArgumentRow{"FirstKeyCounts", {kProgram, "--cwa", "first", "--cwa", "second"}, "first"},
                      ArgumentRow{"AfterOtherArguments", {kProgram, "-x", "--cwa", "--cwa"}, "--cwa"}),
    [](const auto& info) { return std::string(info.param.name); });
}
