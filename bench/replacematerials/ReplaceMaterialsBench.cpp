// Change All in the replace-materials dialog over a project of 2,000 boards of one material,
// read back from a database, whose render tree lives on the headless engine: each run clicks
// Change All, picks the other of two materials in the materials dialog, and every board gets
// it as one undo step while its render board is updated, as the main view does. Goal: under 2 s.

#include "LargeProject.h"
#include "ProjectDatabase.h"
#include "RecordingLogManager.h"

#include "Engine/EngineSession.h"
#include "Engine/EngineSetup.h"
#include "Materials/TextureImagePolicy.h"
#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Persistence/MaterialPersistence.h"
#include "Scene/GraphicsHolder.h"
#include "Scene/ViewRoutines.h"

#include "Assembly.h"
#include "Project.h"
#include "Shell/Config.h"
#include "commands/ChangeBoardMaterial.h"
#include "ui/UiResources.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/ReplaceMaterialDialog.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/StyledTableView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <typeinfo>
#include <utility>
#include <vector>

namespace
{
// Drives the real dialogs with simulated clicks to time a material change across a whole project.
// Two materials are stored in a temporary database, the project is loaded and set to the first of
// them, and its render tree is built. Each round arms a timer, then clicks Change All; the timer
// answers the modal dialog from inside that click, and the controller's change signal refreshes
// the render boards before the click returns. Teardown runs the other way: dialog, signal, render
// tree, model, and last the engine.
int storeMaterial(const QString& folder, const std::string& name, QColor colour)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    const QString file = QDir(folder).filePath(QString::fromStdString(name) + ".png");
    picture.save(file);
    CTextureImage image(file);
    persistence::insertTextureImage(image, false);
    CMaterial material;
    material.setName(name);
    material.setTextureType(1);
    material.setTextureImage(&image);
    persistence::insertMaterial(material);
    return material.getId();
}

// Picks the named material once the materials dialog is up.
void pickWhenAsked(QTimer& poll, const QString& name)
{
    // The timer is shared by all rounds; with the last handler still connected, both names would
    // be picked in turn.
    QObject::disconnect(&poll, nullptr, nullptr, nullptr);
    // The handler runs after this function has returned, so it keeps its own copy of the name; the
    // timer must outlive it.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, name] {
        auto* dialog = qobject_cast<MaterialsDialog*>(QApplication::activeModalWidget());
        // No materials dialog is up yet, so the next tick looks again.
        if (!dialog)
            return;
        // Stopped before the clicks, which may run events and would let the handler start a second
        // time.
        poll.stop();
        auto* table = dialog->findChild<StyledTableView*>(QStringLiteral("materialsTable"));
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex cell = table->model()->index(row, MaterialsTableColumns::kName);
            // Item views take mouse events on their viewport, and the cell's rectangle is in
            // viewport coordinates.
            if (cell.data().toString() == name)
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("applyButton")), Qt::LeftButton);
    });
    poll.start(1);
}

void BM_ChangeAll(benchmark::State& state)
{
    QTemporaryDir folder;
    // Sends user settings to the temporary folder; Qt applies this only to settings objects
    // created afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    initUiResources();
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    Config::m_Instance->m_userTexturesFolder = folder.path();
    TextureImagePolicy policy;
    CTextureImage::setPolicy(&policy);
    ProjectDatabase database;
    // Without a render system no texture can be made; the engine's complaints are kept here.
    MessageRecord engineMessages;
    // Before the render tree: the engine goes after it.
    render::EngineSession session;
    render::EngineSetup setup;
    setup.rendering = render::EngineSetup::Rendering::None;
    // The sink writes to the record declared above, which therefore outlives the session.
    setup.sink = std::make_unique<RecordingLogManager>(engineMessages);
    session.start(folder.path() + "/ogre.log", std::move(setup));

    CController* controller = CController::getController();
    controller->setVerifier(nullptr);
    controller->setPrompt(std::make_unique<LargeProject::SilentPrompt>());
    // Oak's id is kept to give the boards their first material; Walnut is only looked up by name
    // in the dialog.
    const int oak = storeMaterial(folder.path(), "Oak", Qt::red);
    storeMaterial(folder.path(), "Walnut", Qt::blue);
    LargeProject::load(*controller);
    IModel* model = controller->accessModel();
    CProject* project = model->getCurrentProject();
    // Set straight on the entities and not through a command. Starting from Oak, the first round's
    // Walnut is a real change for every board.
    auto allOak = [oak](IEntity& entity) {
        if (auto* board = dynamic_cast<CBoard*>(&entity))
            board->setTextureId(oak);
        return true;
    };
    project->forEachChild(allOak);

    render::Project shownProject;
    shownProject.set(Ogre::Vector3(100000, 100000, 100000));
    GraphicsHolder registry;
    // Keeps each identifier with its render assembly, as both are needed to delete it.
    std::vector<std::pair<ItemIdentifier, render::Assembly*>> shown;
    for (int a = 0; a < LargeProject::kAssemblies; ++a) {
        int id = -1;
        CAssembly* assembly = project->getAssemblyByNumber(a, id);
        const ItemIdentifier identifier(id, eAssemblyItem);
        shown.emplace_back(identifier, ViewRoutines::insertAssembly(assembly, identifier, &shownProject, &registry, true, nullptr));
    }
    // The main view's part: each changed board's render board is brought up to date.
    const auto redraw = QObject::connect(controller, &IController::ModelChanged, [model, &registry](const std::vector<CActionInfo>& records) {
        QStringList messages;
        for (const CActionInfo& record : records) {
            // Records of other commands are passed over.
            if (record.getTypeName() != typeid(ChangeBoardMaterial).name())
                continue;
            // The cast gives null when the id leads to no board, and the record is skipped.
            if (auto* board = dynamic_cast<CBoard*>(model->getEntityFromId(*record.getDetails()->getIdentifier())))
                ViewRoutines::refreshViewBoard(*board, messages, registry);
        }
    });

    {
        ReplaceMaterialDialog dialog;
        dialog.show();
        QTimer poll;
        // Boards go Oak, Walnut, Oak and so on; picking the same material twice running would
        // leave nothing to change.
        const QString targets[] = {QStringLiteral("Walnut"), QStringLiteral("Oak")};
        int run = 0;
        int steps = 0;
        for (auto _ : state) {
            const int before = controller->undoCount();
            // Must come before the click: Change All opens a modal dialog and does not return
            // until that is answered, so nothing after it could do so.
            pickWhenAsked(poll, targets[run++ % 2]);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("changeAllButton")), Qt::LeftButton);
            // The growth of the undo list in this round, 1 when all boards changed as one step;
            // the counter reports the last round.
            steps = controller->undoCount() - before;
        }
        state.counters["boards"] = LargeProject::kAssemblies * LargeProject::kBoardsPerAssembly;
        state.counters["undo steps per run"] = steps;
        dialog.reject();
    }
    QObject::disconnect(redraw);
    // The render assemblies are deleted while their project and the engine still exist.
    for (auto& [identifier, assembly] : shown)
        ViewRoutines::deleteAssembly(assembly, identifier, &registry);
    registry.clear();
    controller->newModel();
    // The policy is a local object, so the static pointer to it is cleared before it goes.
    CTextureImage::setPolicy(nullptr);
}

// Six rounds make three changes each way.
BENCHMARK(BM_ChangeAll)->Unit(benchmark::kMillisecond)->Iterations(6);
} // namespace
