/*
 * Runs each hostile transformation through the XSLT engine and expects a failed run with an empty
 * result and an error that contains the row's bound. Rows marked slow are skipped under
 * AddressSanitizer. A separate test checks that a stopped run leaves nothing behind that stops the
 * next.
 */
#include "HostileTransforms.h"

#include "CabinetWizard/XSLUtils/CWAXsltEngine.h"

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

class XslBound : public ::testing::TestWithParam<HostileTransform>
{
};

TEST_P(XslBound, StopsTheRunAndNamesTheBound)
{
    const HostileTransform& row = GetParam();
#ifdef __SANITIZE_ADDRESS__
    if (row.slowUnderAddressSanitizer)
        GTEST_SKIP() << "measured by xslbounds_bench instead";
#endif
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(row.stylesheet, row.templateXml, row.parameters);
    EXPECT_FALSE(run.success);
    EXPECT_TRUE(run.result.isEmpty());
    EXPECT_TRUE(run.error.contains(row.bound)) << run.error.left(500).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Transforms, XslBound, ::testing::ValuesIn(hostileTransforms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XslBound, ARunAfterAStoppedOneIsNotStopped)
{
    // This result is dropped, as the run matters just for what it could leave behind. The harmless
    // one after it counts the two n elements, so <r>2</r> shows it ran to its end.
    CWAXsltEngine::apply(hostileTransforms()[2].stylesheet, "<t/>", {});
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><r><xsl:value-of select=\"count(//n)\"/></r></xsl:template></xsl:stylesheet>",
        "<t><n/><n/></t>", {});
    EXPECT_TRUE(run.success) << run.error.toStdString();
    EXPECT_TRUE(run.result.contains("<r>2</r>")) << run.result.toStdString();
}

} // namespace
