/*
 * Drives the cabinet producer from a changed parameter to the finished model and its export, and
 * checks the signals, the change counter and the messages on the way. Most tests use ProducerRun,
 * which opens a small model and records signals as words. A change or a reassembly starts a run at
 * once, but its result can be read only after settle(). Export is a separate step that may refuse
 * the cabinet, leaving the preview as it was and a note in the prompt. The closing part exports
 * the shipped cabinet and compares each board's material with its thickness.
 */
#include "CabinetModel.h"
#include "WizardFixture.h"

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "NullBoardRenderSide.h"

#include <QSignalSpy>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

// Records the producer's signals as words: "started", "completed", "updated", "failed".
class ProducerRun : public WizardFixture
{
protected:
    void SetUp() override
    {
        WizardFixture::SetUp();
        m_producer = std::make_unique<CWAProducer>(m_prompt);
        QObject::connect(m_producer.get(), &CWAProducer::sig_configurationProcessingStarted,
                         [this] { m_events << "started"; });
        // The flag tells a run that carries parameter changes from a plain reassembly, and the two
        // get different words.
        QObject::connect(m_producer.get(), &CWAProducer::sig_configurationProcessingCompleted,
                         [this](bool update) { m_events << (update ? "updated" : "completed"); });
        QObject::connect(m_producer.get(), &CWAProducer::sig_configurationProcessingFailed,
                         [this] { m_events << "failed"; });
        // Opened after the signals are connected, so a signal sent by the opening would land in
        // m_events; the first test relies on that.
        ASSERT_TRUE(m_producer->setConfigurationPath(writeModel("cabinet.pcab", cabinetTemplate(), cabinetTransform())));
    }
    Param* parameter(const QString& name) { return m_producer->parameters().parametersWithName(name); }
    // The cabinet's width lies along y. Without a model the result is 0, so a comparison fails
    // instead of dereferencing null.
    double modelWidth() const { return m_producer->currentModel() ? m_producer->currentModel()->getDimensions().y : 0; }
    // Opens, builds once and forgets the signals of that first build.
    void build()
    {
        m_producer->reAssemblyCabinet();
        settle();
        m_events.clear();
    }

    // Declared before m_producer, which is constructed with it, so it is destroyed after the
    // producer.
    ScriptedPrompt m_prompt;
    std::unique_ptr<CWAProducer> m_producer;
    QStringList m_events;
};

TEST_F(ProducerRun, OpeningIsSilentAndAReassemblyIsNoUpdate)
{
    EXPECT_TRUE(m_events.isEmpty());
    m_producer->reAssemblyCabinet();
    // "started" is recorded before settle(), because the run begins inside the call and only its
    // result comes later.
    EXPECT_EQ(m_events, QStringList{"started"});
    settle();
    EXPECT_EQ(m_events, QStringList({"started", "completed"}));
    EXPECT_EQ(m_producer->pendingChanges(), 0);
    EXPECT_DOUBLE_EQ(modelWidth(), 600);
}

TEST_F(ProducerRun, AChangeIsAnUpdateAndTheCounterComesBack)
{
    build();
    parameter("width")->setValue(QString("700"));
    // The change is counted as soon as the value is set and taken off again when its model is
    // delivered.
    EXPECT_EQ(m_producer->pendingChanges(), 1);
    EXPECT_EQ(m_producer->lastChangedParameter(), parameter("width"));
    settle();
    EXPECT_EQ(m_events, QStringList({"started", "updated"}));
    EXPECT_EQ(m_producer->pendingChanges(), 0);
    EXPECT_DOUBLE_EQ(modelWidth(), 700);
}

TEST_F(ProducerRun, ASharedParameterRunsOnce)
{
    build();
    // A parameter held by several groups reaches the list once per group; these signals must be
    // folded into one run.
    parameter("doorWidth")->setValue(QString("590"));
    settle();
    EXPECT_EQ(m_events, QStringList({"started", "updated"}));
}

TEST_F(ProducerRun, ChangesDuringARunGiveExactlyOneMoreRunWithTheLastValue)
{
    build();
    // 700 starts the first run at once. 800 and 900 arrive while it is under way and are merged
    // into one following run, which reads the value current by then, 900; so there are two pairs
    // of events and not three.
    parameter("width")->setValue(QString("700"));
    parameter("width")->setValue(QString("800"));
    parameter("width")->setValue(QString("900"));
    settle();
    EXPECT_EQ(m_events, QStringList({"started", "updated", "started", "updated"}));
    EXPECT_DOUBLE_EQ(modelWidth(), 900);
    EXPECT_EQ(m_producer->pendingChanges(), 0);
}

TEST_F(ProducerRun, AFailedRunKeepsTheCountSoTheNextBuildIsAnUpdate)
{
    build();
    // The value is taken as an expression, so a reference to a variable that nobody declared makes
    // the transformation fail although the model itself is sound.
    parameter("width")->setValue(QString("$undeclared"));
    settle();
    EXPECT_EQ(m_events, QStringList({"started", "failed"}));
    EXPECT_TRUE(m_producer->lastError().startsWith("XSL processing failed: ")) << m_producer->lastError().toStdString();
    EXPECT_EQ(m_producer->pendingChanges(), 1);
    EXPECT_DOUBLE_EQ(modelWidth(), 600); // the earlier model stays
    // Set silently, so that the run comes from the reassembly alone. It still ends as "updated"
    // and not "completed", because the count of 1 left by the failed run has not been delivered
    // yet.
    parameter("width")->setValue(QString("650"), true);
    m_producer->reAssemblyCabinet();
    settle();
    EXPECT_EQ(m_events.last(), "updated");
    EXPECT_EQ(m_producer->pendingChanges(), 0);
    EXPECT_TRUE(m_producer->lastError().isEmpty());
}

TEST_F(ProducerRun, StructureListGrowsFromTheBuild)
{
    build();
    ParamGroupList& structure = m_producer->structure();
    EXPECT_EQ(structure.name(), "cabinetStructure");
    ASSERT_NE(structure.group("Cabinet"), nullptr);
    // One entry for the cabinet as a whole and one for each of its two boards.
    EXPECT_EQ(structure.group("Cabinet")->parameters().size(), 3);
    ASSERT_NE(structure.group("door"), nullptr);
    EXPECT_NE(structure.group("door")->findByName("panel"), nullptr);
}

TEST_F(ProducerRun, ExportNamesByReadableNamesAndLeavesOutHiddenBoards)
{
    build();
    // Hiding is a choice kept in the structure list, not in the model's parameters; the export
    // reads it and leaves the shelf out, so board number 1 is null below.
    m_producer->structure()["Cabinet"]["shelf"]->setValue(false);
    std::shared_ptr<CAssembly> cabinet = m_producer->exportCabinet();
    ASSERT_TRUE(cabinet);
    EXPECT_EQ(cabinet->getName(), "Cabinet");
    int id = -1;
    EXPECT_EQ(cabinet->getBoardByNumber(0, id)->getName(), "Side");
    EXPECT_EQ(cabinet->getBoardByNumber(1, id), nullptr);
    EXPECT_EQ(cabinet->getDoorByNumber(0, id)->getName(), "Front door");
    // The export is an object of its own, so the caller can change it without touching the
    // preview.
    EXPECT_NE(cabinet, m_producer->currentModel());
    EXPECT_TRUE(m_prompt.notes.empty());
}

// A render side that refuses the outline of one board and says nothing about it.
struct SilentlyRefusingSide : NullBoardRenderSide
{
    // The message list stays empty on refusal, so the exporter has to word the note itself.
    bool verifyOutline(CBoard& board, std::list<std::string>&) override { return board.getName() != "Shelf"; }
};

// One cabinet that must be refused. A null parameter means that no value is changed and the
// refusal has to come from the board check.
struct RefusedExport
{
    const char* name;
    const char* parameter;
    const char* value;
    bool silentBoardCheck;
    const char* message;
};

class ExportRefusal : public ProducerRun, public ::testing::WithParamInterface<RefusedExport>
{
};

TEST_P(ExportRefusal, GivesNothingToInsertAndSaysWhy)
{
    SilentlyRefusingSide side;
    // The render side is shared by all boards through a static, so the earlier one is kept to be
    // put back.
    IBoardRenderSide* before = CBoard::renderSide();
    if (GetParam().silentBoardCheck)
        CBoard::setRenderSide(&side);
    build();
    if (GetParam().parameter) {
        parameter(GetParam().parameter)->setValue(QString(GetParam().value));
        settle();
    }
    // Taken after the last run and before the export, so that the comparison below would catch an
    // export replacing the preview.
    const std::shared_ptr<CAssembly> preview = m_producer->currentModel();
    const std::shared_ptr<CAssembly> exported = m_producer->exportCabinet();
    // Restored before the first ASSERT: a failing ASSERT leaves the function, and boards would
    // then keep a pointer to the destroyed local side.
    CBoard::setRenderSide(before);
    EXPECT_FALSE(exported);
    EXPECT_EQ(m_producer->currentModel(), preview) << "the preview is not the refused cabinet";
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes.front().title, "Error");
    EXPECT_EQ(m_prompt.notes.front().text, GetParam().message);
}

// The first two rows break the fit between door and panel from either side, by a door of only 500
// or by a panel shifted by 100, and must give the same message. The third changes no parameter and
// relies on the silent side.
INSTANTIATE_TEST_SUITE_P(
    Cabinets, ExportRefusal,
    ::testing::Values(
        RefusedExport{"DoorNarrowerThanItsPanel", "doorWidth", "500", false,
                      "Door \"Front door\" dimensions can't be less than its contents."},
        RefusedExport{"PanelMovedOutOfItsDoor", "panelLeft", "100", false,
                      "Door \"Front door\" dimensions can't be less than its contents."},
        RefusedExport{"BoardRefusedWithoutAMessage", nullptr, nullptr, true,
                      "Board \"Shelf\" failed its verification."}),
    [](const ::testing::TestParamInfo<RefusedExport>& info) { return std::string(info.param.name); });

TEST_F(ProducerRun, ExportBeforeAnyRunGivesNothingAndAsksNothing)
{
    // With no model there is nothing to refuse, so the result is null without a note, unlike a
    // refused cabinet.
    EXPECT_FALSE(m_producer->exportCabinet());
    EXPECT_TRUE(m_prompt.notes.empty());
}

} // namespace

TEST_F(ProducerRun, AModelThatDoesNotOpenLeavesTheOpenOneWhole)
{
    build();
    // A saved profile makes the open model's profile list differ from the plain "Default" that a
    // model without saved profiles shows.
    m_producer->saveConfigurationProfile("Mine");
    const int structureGroups = m_producer->structure().groups().size();
    ASSERT_GT(structureGroups, 0);
    dal_test::writeFile(path("broken.pcab"), "not a zip");
    // The first file is no archive at all, while this one is an archive with an empty
    // transformation. Opening thus fails at two different stages, and neither may leave the
    // producer half switched over.
    const QString halfModel = writeModel("half.pcab", cabinetTemplate(), QByteArray());
    for (const QString& other : {path("broken.pcab"), halfModel}) {
        EXPECT_FALSE(m_producer->setConfigurationPath(other));
        EXPECT_EQ(m_producer->structure().groups().size(), structureGroups);
        EXPECT_EQ(m_producer->availableProfiles(), QStringList({"Default", "Mine"})) << "profiles of the open model";
        EXPECT_NE(parameter("width"), nullptr);
    }
    parameter("width")->setValue(QString("650"));
    settle();
    EXPECT_DOUBLE_EQ(modelWidth(), 650) << "the open model still runs";
}

namespace {

// The model the program ships, built on the database of a first start.
class ShippedCabinetOnAFirstStart : public WizardFixture
{
protected:
    struct Part
    {
        std::string name;
        double thickness;
        int material;
    };

    // Every board of the exported cabinet, its own and those of its doors and drawers.
    std::vector<Part> exportedParts()
    {
        // A producer of its own for every call, so parameters start from the model's values and
        // only those in m_values differ.
        CWAProducer producer(m_prompt);
        EXPECT_TRUE(producer.setConfigurationPath(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab"));
        for (const auto& [name, value] : m_values)
            producer.parameters().parametersWithName(name)->setValue(value);
        producer.reAssemblyCabinet();
        settle();
        const std::shared_ptr<CAssembly> cabinet = producer.exportCabinet();
        EXPECT_TRUE(cabinet);
        std::vector<Part> parts;
        if (!cabinet)
            return parts;
        collect(*cabinet, parts);
        int id = -1;
        // A null door marks the end of the numbering; drawers and boards are walked in the same
        // way.
        for (int n = 0; CDoor* door = cabinet->getDoorByNumber(n, id); ++n)
            collect(*door, parts);
        for (int n = 0; CDrawer* drawer = cabinet->getDrawerByNumber(n, id); ++n)
            collect(*drawer, parts);
        return parts;
    }

    // Takes the base that cabinets, doors and drawers share, so one function reads the boards of
    // all three.
    static void collect(const CBoardMixinCollection& owner, std::vector<Part>& parts)
    {
        int id = -1;
        for (int n = 0; CBoard* board = owner.getBoardByNumber(n, id); ++n) {
            const geometry::Vec3 size = board->getDimensions();
            // The thickness direction serves as an index into these sides, where x is the height,
            // y the width and z the depth. An upright board 18 wide, 720 high and 560 deep
            // therefore gives y, 18.
            const double sides[] = {size.x, size.y, size.z};
            parts.push_back({board->getName(), sides[board->getBoardThicknessDirection()], board->getTextureId()});
        }
    }

    ScriptedPrompt m_prompt;
    std::vector<std::pair<QString, QString>> m_values;
};

TEST_F(ShippedCabinetOnAFirstStart, EveryBoardGetsTheSheetOfItsThicknessOrTheBoardDefault)
{
    useFirstStartDatabase();
    // Ids are looked up only after the first-start database is in use, since they belong to that
    // database.
    const int metricBirch = materialId("Birch Plywood 18 mm");
    const int boardDefault = materialId("Birch Plywood 3/4 in");
    ASSERT_GT(metricBirch, 0);
    ASSERT_GT(boardDefault, 0);

    const std::vector<Part> shipped = exportedParts();
    // An empty list would let the loop below pass without checking anything; the any_of after it
    // guards in the same way against a cabinet with no 18 mm board.
    ASSERT_FALSE(shipped.empty());
    for (const Part& part : shipped)
        if (std::abs(part.thickness - 18.0) < 1e-9) {
            EXPECT_EQ(part.material, metricBirch) << part.name;
        }
    EXPECT_TRUE(std::any_of(shipped.begin(), shipped.end(), [&](const Part& p) { return p.material == metricBirch; }))
        << "the shipped cabinet is of 18 mm board";

    // No sheet is 17 mm thick: those boards still get a material, the board default.
    m_values = {{"thickness", "17"}};
    const std::vector<Part> odd = exportedParts();
    ASSERT_FALSE(odd.empty());
    // Boards of other thicknesses are in this list too; they need not have the default, but they
    // must have some material.
    for (const Part& part : odd) {
        EXPECT_GT(part.material, 0) << part.name << " has a material";
        if (std::abs(part.thickness - 17.0) < 1e-9) {
            EXPECT_EQ(part.material, boardDefault) << part.name;
        }
    }
}

} // namespace
