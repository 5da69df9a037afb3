// The check that no two boards of a cabinet share space, on a drawer base (fixtures/drawer-base):
// sides notched for a toe kick that runs the cabinet's whole width under the notches, and three
// drawers, each a front and a bottom. The boards are compared as they are cut, not by their
// boxes: the kick in the notches is built; a kick behind a notch too shallow for it, and drawer
// fronts that overlap, are refused, naming the two boards.

#include "WizardFixture.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/Param.h"
#include "CabinetWizard/XSLUtils/ParamGroupList.h"
#include "ScriptedPrompt.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDrawer.h"

#include <QFile>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

QByteArray fixtureEntry(const char* name)
{
    QFile file(QStringLiteral(PV_CABINETWIZARD_FIXTURES "/drawer-base/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

struct OverlapRow
{
    const char* name;
    // The parameter changed from the model's own value, and its new value; none for the model
    // as it opens.
    const char* parameter;
    const char* value;
    // The refusal's words; empty when the cabinet is built.
    const char* refusal;
};

const OverlapRow kRows[] = {
    {"AFullWidthToeKickInTheNotchesIsBuilt", nullptr, nullptr, ""},
    {"AToeKickBehindAShallowNotchIsRefused", "notch_depth", "50",
     "the board \"Left side\" and the board \"Toe kick\" would overlap"},
    {"DrawerFrontsThatOverlapAreRefused", "drawer_gap", "-10",
     "the board \"Drawer 1 front\" and the board \"Drawer 2 front\" would overlap"},
    {"DrawerFrontsThatTouchAreBuilt", "drawer_gap", "0", ""},
};

void PrintTo(const OverlapRow& row, std::ostream* out) { *out << row.name; }

class BoardOverlap : public WizardFixture, public ::testing::WithParamInterface<OverlapRow>
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        CWASettings::instance().setUseMetricUnits(true);
        ASSERT_TRUE(m_producer.setConfigurationPath(
            writeModel("drawer base.pcab", fixtureEntry("template.xml"), fixtureEntry("transform.xsl"))));
        m_producer.reAssemblyCabinet();
        settle();
        ASSERT_TRUE(m_producer.lastError().isEmpty()) << m_producer.lastError().toStdString();
    }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

const CBoard* boardNamed(const CAssembly& cabinet, const std::string& name)
{
    int id = -1;
    for (int n = 0; const CBoard* board = cabinet.getBoardByNumber(n, id); ++n)
        if (board->getName() == name)
            return board;
    return nullptr;
}

TEST_P(BoardOverlap, ComparesTheBoardsAsTheyAreCut)
{
    const OverlapRow& row = GetParam();
    if (row.parameter) {
        m_producer.parameters().parametersWithName(row.parameter)->setValue(QString(row.value));
        settle();
    }
    const std::string refusal = row.refusal;
    if (!refusal.empty()) {
        EXPECT_NE(m_producer.lastError().toStdString().find(refusal), std::string::npos)
            << m_producer.lastError().toStdString();
        EXPECT_FALSE(m_producer.exportCabinet());
        ASSERT_EQ(m_prompt.notes.size(), 1u);
        EXPECT_NE(m_prompt.notes.front().text.toStdString().find(refusal), std::string::npos)
            << m_prompt.notes.front().text.toStdString();
        return;
    }
    EXPECT_TRUE(m_producer.lastError().isEmpty()) << m_producer.lastError().toStdString();
    const std::shared_ptr<CAssembly> cabinet = m_producer.exportCabinet();
    ASSERT_TRUE(cabinet) << (m_prompt.notes.empty() ? "" : m_prompt.notes.front().text.toStdString());
    int id = -1;
    int drawers = 0;
    while (cabinet->getDrawerByNumber(drawers, id))
        ++drawers;
    EXPECT_EQ(drawers, 3);
    const CBoard* kick = boardNamed(*cabinet, "Toe kick");
    ASSERT_NE(kick, nullptr);
    EXPECT_DOUBLE_EQ(kick->getDimensions().y, 600) << "the kick runs the whole width";
    for (const char* side : {"Left side", "Right side"}) {
        const CBoard* board = boardNamed(*cabinet, side);
        ASSERT_NE(board, nullptr) << side;
        EXPECT_EQ(board->getContourPoints().size(), 6u) << side << " is notched";
    }
}

INSTANTIATE_TEST_SUITE_P(DrawerBase, BoardOverlap, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
