// The wizard's preview beside the workspace: the workspace's item preview and the wizard draw
// only their own objects, the main registry and a photo render of the main scene hold nothing
// of the wizard, and a cabinet goes from the wizard into the project and back out by Undo.

#include "CabinetPreviewFixture.h"

#include "RecordingExporter.h"

#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/PreviewLayout.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Views/OgreView.h"

#include <OgreEntity.h>
#include <OgreRoot.h>

#include <QSignalSpy>
#include <QSpinBox>
#include <QProcess>

#include <algorithm>

using namespace CabinetBuilder;
using namespace cabinetwizardgl_test;

namespace {

// The tests compare what three holders contain: the main scene with its GraphicsHolder registry,
// the wizard's own layout, and the application database. Most checks need a baseline taken before
// the step under test, so the order of statements in the test bodies matters.
class WizardBesideTheWorkspace : public CabinetPreview
{
protected:
    void SetUp() override
    {
        CabinetPreview::SetUp();
        // The base set-up has to come first. The first test reads this archive back from the
        // add-ons folder by its full path, the others open it by name.
        writeArchive("carcass.pcab", carcassModel());
    }

    // Meshes a photo render of the main scene is handed.
    static size_t photoMeshes()
    {
        // The exporter hands its geometry to a recorder, so meshes can be counted without
        // rendering a picture. The caller compares two counts, as the main scene may have meshes
        // of its own.
        RecordingExporter recording;
        recording.exporter->loadGeometry(0.25f, true, nullptr);
        return recording.yi->meshes.size();
    }

    // Every render object of the wizard's cabinet, the cabinet first.
    std::vector<render::Object*> wizardObjects() const
    {
        std::vector<render::Object*> objects{layout().renderAssembly()};
        // The list is its own work queue: its size is read again on each pass, so appended
        // children are visited in turn, level by level. Keep the index, because push_back may
        // reallocate the vector and would invalidate iterators over it.
        for (size_t i = 0; i < objects.size(); ++i)
            for (render::Object* child : objects[i]->getChildren())
                objects.push_back(child);
        return objects;
    }

    // What the sqlite3 tool reads from the application database.
    QString sqlite(const QString& sql)
    {
        // A separate process sees only what has reached the database file, not what the
        // application still holds in memory. A tool that fails to start or takes over ten seconds
        // fails the test, and trimming drops the final newline so that "1" compares equal.
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {application.database().path(), sql});
        EXPECT_TRUE(tool.waitForFinished(10000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }
};

TEST_F(WizardBesideTheWorkspace, EachPreviewDrawsOnlyItsOwnAndTheWorkspaceHoldsNothingOfTheWizard)
{
    ScriptedPrompt producerPrompt;
    // A producer apart from the wizard supplies the board, so the item preview can be drawn and
    // measured before any wizard is open.
    CWAProducer producer(producerPrompt);
    ASSERT_TRUE(producer.setConfigurationPath(QDir(Config::getAddonsFolderPath()).absoluteFilePath("carcass.pcab")));
    producer.reAssemblyCabinet();
    ASSERT_TRUE(waitFor([&] { return producer.currentModel() != nullptr; }));
    int id = -1;
    CBoard* board = producer.currentModel()->getBoardByNumber(0, id);
    ASSERT_NE(board, nullptr);
    window->enterPreviewMode();
    PreviewLayout* item = window->getPreviewLayout();
    ASSERT_NE(item, nullptr);
    item->setPreview(board);
    ASSERT_NE(item->getPreviewObject(), nullptr);
    QTest::qWait(100);
    // Both baselines, the picture and the mesh count, must be taken before the wizard opens.
    const QImage itemAlone = grab(*item->getPerspectiveView());
    const size_t meshesWithoutTheWizard = photoMeshes();

    open("carcass.pcab");
    EXPECT_LE(largestDifference(grab(*item->getPerspectiveView()), itemAlone), 3) << "no cabinet in the item preview";
    // Taken while the item preview still shows its board, to be compared with the wizard's picture
    // once that board is gone.
    const QImage wizardBesideTheItem = grab();
    EXPECT_EQ(photoMeshes(), meshesWithoutTheWizard) << "no mesh of the wizard in a photo render";
    ItemIdentifier identifier;
    for (const render::Object* object : wizardObjects())
        EXPECT_FALSE(GraphicsHolder::m_instance.getItem(object, identifier)) << object->getName();
    // The cabinet is registered, but in the layout's own registry, so the misses above do not come
    // from objects that were never registered.
    EXPECT_TRUE(layout().registry().getItem(layout().renderAssembly(), identifier));

    window->exitPreviewMode();
    EXPECT_EQ(item->getPreviewObject(), nullptr);
    EXPECT_LE(largestDifference(grab(), wizardBesideTheItem), 3) << "no board of the item preview in the wizard";
}

// The wizard's preview shares the main scene; a query of the main views passes over it.
TEST_F(WizardBesideTheWorkspace, MainSceneQueriesThroughAPreviewPartFindOnlyTheProjectsObjects)
{
    // The carcass model's lengths are millimetres: a metric shop keeps them as they are.
    std::unique_ptr<CProject> shop(shop::build());
    shop->setUnits(eUnits::eMetric);
    openStored(*shop);
    open("carcass.pcab");
    const render::Board* previewSide = part("leftSide");
    ASSERT_NE(previewSide, nullptr);
    // The lambda below tells preview objects by this mark; without it the none_of checks would
    // pass whatever the queries returned.
    ASSERT_TRUE(previewSide->isPartOfAnyComponentGroup());
    auto* mainSide = GraphicsHolder::m_instance.getItem<render::Object>(shop::kSide);
    ASSERT_NE(mainSide, nullptr);
    // A ray through the middle of the preview's side on to the middle of the project's side.
    const Ogre::Vector3 through = previewSide->getWorldBoundingBox().getCenter();
    const Ogre::Vector3 onTo = mainSide->getWorldBoundingBox().getCenter();
    // Centres that coincide would give no direction to normalise.
    ASSERT_GT(through.distance(onTo), 1.0f);
    const Ogre::Vector3 direction = (onTo - through).normalisedCopy();
    // The ray starts 10000 units before the preview side's centre, so it reaches that centre first
    // and the project side's centre after it.
    const Ogre::Ray ray(through - direction * 10000, direction);
    const auto isPreview = [](const render::Object* object) { return object && object->isPartOfAnyComponentGroup(); };
    render::OgreEngine* engine = render::OgreEngine::instance();

    const std::vector<render::Object*> objects = engine->getAllintersectedObjects(ray, 0xFFFFFFFF);
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), isPreview));
    // The project's side must be found too, or an empty result would satisfy the check above.
    EXPECT_NE(std::find(objects.begin(), objects.end(), mainSide), objects.end());

    const std::vector<render::OgreEngine::Intersection> hits = engine->getAllIntersections(ray, 0xFFFFFFFF);
    EXPECT_TRUE(std::none_of(hits.begin(), hits.end(), [&](const auto& hit) { return isPreview(hit.object); }));
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), [&](const auto& hit) { return hit.object == mainSide; }));

    Ogre::Vector3 point;
    const Ogre::Entity* snapped = engine->findVertexNearRay(ray, render::OgreEngine::OT_BOARD, point, -1.0f);
    ASSERT_NE(snapped, nullptr);
    const Ogre::Any& owner = snapped->getUserObjectBindings().getUserAny();
    // The cast below throws on an empty value, so the test stops here first.
    ASSERT_TRUE(owner.has_value());
    EXPECT_FALSE(isPreview(Ogre::any_cast<render::Object*>(owner))) << "the point snap lands on the project";
}

TEST_F(WizardBesideTheWorkspace, AClosedWizardTellsTheWindowThroughItsHookAndLeavesNoSceneBehind)
{
    open("carcass.pcab");
    // The name is copied now because the layout cannot be asked once the wizard is deleted.
    const std::string scene = layout().sceneManager()->getName();
    window->enterPreviewMode();
    PreviewLayout* item = window->getPreviewLayout();
    int id = -1;
    // This board belongs to the wizard's own model, so the item preview must let go of it when the
    // wizard goes.
    CBoard* board = editor->producer().currentModel()->getBoardByNumber(0, id);
    item->setPreview(board);
    ASSERT_NE(item->getPreviewObject(), nullptr);
    wizard->close();
    delete wizard;
    // Cleared so that the fixture keeps no pointer to the deleted window.
    wizard = nullptr;
    EXPECT_EQ(item->getPreviewObject(), nullptr) << "the window cleared its item preview on the hook";
    EXPECT_FALSE(Ogre::Root::getSingleton().hasSceneManager(scene));
    window->exitPreviewMode();
}

TEST_F(WizardBesideTheWorkspace, TheBaseCabinetFollowsATypedWidthIsAddedSavedAndUndone)
{
    // Counted before the wizard opens, so the later check for one more step also shows that typing
    // a width adds no undo step to the project.
    const int undoSteps = controller->undoCount();
    open("Base cabinet.pcab", applicationModels());
    const render::Board* side = part("rightSide");
    ASSERT_NE(side, nullptr);
    const Ogre::Vector3 centre = side->getWorldBoundingBox().getCenter();
    // The right side's centre is expected 40 further along x, which is 640 less the starting width
    // of 600.
    typeAndRun("General", "width", "640");
    // The preview frames the cabinet again after the change: project through its new camera.
    const QPoint movedTo = projected(centre + Ogre::Vector3(40, 0, 0));
    EXPECT_EQ(centreOf(*part("rightSide")), movedTo);
    // Were both points the same pixel, the check above would pass even if the side had not moved.
    EXPECT_NE(movedTo, projected(centre));
    EXPECT_GT(distance(grab().pixel(movedTo), qRgb(255, 255, 255)), 60);

    QTest::mouseClick(editor->addButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].text, "The item was successfully moved.");
    EXPECT_EQ(controller->undoCount(), undoSteps + 1);
    int id = -1;
    CAssembly* added = project()->getAssemblyByNumber(0, id);
    ASSERT_NE(added, nullptr);
    // The identifier outlives the assembly pointer, so the views can still be searched for the
    // cabinet after the Undo.
    ItemIdentifier cabinet;
    EntityGraphOperations::buildIdentifier(*added, cabinet);
    EXPECT_NE(GraphicsHolder::m_instance.getItem<render::Assembly>(cabinet), nullptr) << "in the workspace's views";

    // Saving comes before the queries, which read the database file.
    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(sqlite("SELECT count(*) FROM assembly WHERE assembly_assembly_name = 'Base cabinet'"), "1");
    // 604 is the typed 640 less 36, so these three boards followed the new width as well.
    EXPECT_EQ(sqlite("SELECT count(*) FROM board WHERE board_width = 604"), "3") << "bottom, top and back";
    EXPECT_EQ(sqlite("SELECT board_width FROM board WHERE board_board_name = 'Plinth'"), "640.0")
        << "the plinth runs the whole width";
    EXPECT_EQ(sqlite("SELECT count(*) FROM board WHERE board_board_name = 'Right side'"), "1");

    controller->Undo();
    EXPECT_EQ(project()->getAssemblyByNumber(0, id), nullptr);
    EXPECT_EQ(GraphicsHolder::m_instance.getItem<render::Assembly>(cabinet), nullptr) << "gone from the views";
}

} // namespace
