// Graphical options and project information commands: the exchange and what a customer id
// of 0 or a missing preview does.

#include "CommandFixture.h"

#include "commands/CUpdateGraphicalOptionsCommand.h"
#include "commands/CUpdateProjectInfoCommand.h"

#include "Model/CGraphicalOptions.h"

#include <memory>

TEST_F(ControllerFixture, GraphicalOptionsDoUndo)
{
    model()->getGraphicalOptions()->setExplosionDistance(7.5f);
    CGraphicalOptions options;
    options.setExplosionDistance(20.0f);
    std::unique_ptr<CUpdateGraphicalOptionsCommand> command(CUpdateGraphicalOptionsCommand::create(options));
    for (int round = 0; round < 2; ++round) {
        const std::vector<CActionInfo> records = command->Do(model());
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].getChangeSource(), eGraphicalOptions);
        EXPECT_EQ(records[0].getDetails(), nullptr);
        EXPECT_FLOAT_EQ(model()->getGraphicalOptions()->getExplosionDistance(), 20.0f);
        command->Undo(model());
        EXPECT_FLOAT_EQ(model()->getGraphicalOptions()->getExplosionDistance(), 7.5f);
    }
}

TEST_F(ControllerFixture, ProjectInfoUnitsOnlyUndoRestoresEverything)
{
    project->setCustomerInfoId(4);
    project->setProjectNotes("notes");
    project->setDueDate(QDate(2026, 5, 1));
    project->addAuxiliaryData("key", 3);
    project->setUnits(eUnits::eImperial);
    const std::string before = dump();

    CUpdateProjectInfoCommand command(project);
    EXPECT_TRUE(command.previewImage.isNull());
    command.units = eUnits::eMetric;
    const std::vector<CActionInfo> records = command.Do(model());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].getChangeSource(), eProjectItem);
    EXPECT_EQ(records[0].getDetails()->actionType, ActionDetails::eUpdateAction);
    EXPECT_EQ(records[0].getDetails()->getIdentifier()->type, eProjectItem);
    EXPECT_EQ(project->getUnits(), eUnits::eMetric);
    EXPECT_EQ(project->getProjectNotes(), "notes");
    EXPECT_EQ(project->getDueDate(), QDate(2026, 5, 1));
    EXPECT_EQ(project->getAuxiliaryData("key"), QVariant(3));
    EXPECT_TRUE(project->getPreviewImage().isNull());

    EXPECT_TRUE(command.Undo(model())[0].getDetails()->undo);
    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(project->getCustomerInfoId(), 4);
    EXPECT_EQ(project->getProjectNotes(), "notes");
    EXPECT_EQ(project->getAuxiliaryData("key"), QVariant(3));
}

TEST_F(ControllerFixture, ProjectInfoCustomerZeroKeepsTheCustomer)
{
    project->setCustomerInfoId(4);
    CUpdateProjectInfoCommand command(project);
    command.customerId = 0;
    command.name = "Renamed project";
    command.Do(model());
    EXPECT_EQ(project->getCustomerInfoId(), 4);
    EXPECT_EQ(command.customerId, 4);
    project->setCustomerInfoId(9);
    command.Undo(model());
    EXPECT_EQ(project->getCustomerInfoId(), 4);
    EXPECT_NE(project->getName(), "Renamed project");
}
