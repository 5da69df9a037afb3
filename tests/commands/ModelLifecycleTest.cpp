#include "ControllerFixture.h"
#include "ProbeCommands.h"

#include "Model/CModel.h"

namespace {

// Signals and broadcasts in the order they arrive.
struct LifecycleLog
{
    void connect(CController* controller, std::vector<QMetaObject::Connection>& connections)
    {
        connections.push_back(QObject::connect(controller, &IController::modelReset, [this] { events.push_back("reset"); }));
        connections.push_back(
            QObject::connect(controller, &IController::modelLoadStarted, [this] { events.push_back("load started"); }));
        connections.push_back(QObject::connect(controller, &IController::modelLoaded, [this] { events.push_back("loaded"); }));
        connections.push_back(QObject::connect(controller, &IController::ModelChanged,
                                               [this](const std::vector<CActionInfo>& records) {
                                                   events.push_back("{" + summary(records) + "}");
                                               }));
    }
    std::vector<std::string> events;
};

} // namespace

TEST_F(ControllerFixture, NewAndLoadAnnounceInOrderAndStartAFreshHistory)
{
    struct Case
    {
        const char* name;
        std::function<void(CController&)> run;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"new", [](CController& c) { c.newModel(); }, {"reset", "{19 }", "{0 1 34 }"}},
        {"load", [](CController& c) { c.loadModel(3, 7); },
         {"reset", "load started", "{19 }", "loaded", "{20 0 1 }"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(controller->executeCommand(new AppendNameCommand(ItemIdentifier(0, 0, eBoardInAssembly), "-x"),
                                               nullptr));
        const IModel* before = controller->accessModel();
        LifecycleLog log;
        log.connect(controller, connections);

        c.run(*controller);

        EXPECT_EQ(log.events, c.events);
        EXPECT_NE(controller->accessModel(), before);
        EXPECT_FALSE(controller->isUndoAvailable());
        EXPECT_FALSE(controller->isModelChanged());
        for (const QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
        connections.clear();
        model()->setCurrentProject(ProjectFixture().project.release());
    }
}

TEST_F(ControllerFixture, ALoadedProjectIsSelectedOutsideTheHistory)
{
    controller->loadModel(1, 1);

    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_EQ(selection[0].type, eProjectItem);
    EXPECT_FALSE(controller->isUndoAvailable());
}
