// Projects replaced in the workspace window with its 3D views running: a new project, another
// opened, and a close followed by an open from the start screen, one after another in every
// order, each followed by an edit in the views; the views show only the open project.

#include "ShopProject.h"
#include "ViewPicture.h"
#include "WorkspaceFixture.h"

#include "ApplicationDatabase.h"
#include "EngineFixtures.h"
#include "SpinBoxTyping.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "Scene/PreviewLayout.h"
#include "SchemaCheck.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "Model/DALUtils.h"
#include "Onboarding/onboarding/OpenProjectDialog.h"
#include "Onboarding/onboarding/ProjectsModel.h"
#include "ui/widgets/StyledTableView.h"

#include "Assembly.h"
#include "Project.h"
#include "Views/OgreView.h"

#include <OgreRenderWindow.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QApplication>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr int kYes = 0;

QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

template <class Widget = QPushButton>
Widget* child(QWidget* parent, const char* name)
{
    return parent ? parent->findChild<Widget*>(QLatin1String(name)) : nullptr;
}

void retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// The share of the picture that is not its background (the colour of its top-left corner): faces
// of boards cover a good part of it, the lines of a bare box almost nothing.
double coveredShare(const QImage& picture)
{
    const QRgb background = picture.pixel(2, 2);
    int covered = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int difference = std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
                                   + std::abs(qBlue(pixel) - qBlue(background));
            covered += difference > 24 ? 1 : 0;
        }
    return static_cast<double>(covered) / (picture.width() * picture.height());
}

// How a project is replaced.
enum class Load
{
    New,          // File > New Project with one open, Yes to closing it
    Open,         // File > Open Project with one open
    CloseAndOpen, // File > Close project, then a project chosen on the start screen
};

const char* nameOf(Load load)
{
    switch (load) {
    case Load::New: return "new";
    case Load::Open: return "open";
    default: return "close and open";
    }
}

// The window built while the 3D engine runs, so that it has its views, over a real database.
class WorkspaceWithViews : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, settingsStore.path() + "/ogre.log", std::move(setup), messages);
        ASSERT_TRUE(application.ready());
        ModelStore::install(&store);
        smith = application.addCustomer("Smith");
        WorkspaceFixture::SetUp();
        central = window->findChild<MainViewProject*>();
        ASSERT_NE(central, nullptr);
        resizeWindow(1200, 800);
        showWindow();
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        session.stop();
    }

    IModel* model() const { return controller->accessModel(); }
    CProject* project() const { return model()->getCurrentProject(); }
    OgreViewLayout& views() const { return *central->mainViewForm()->layout(); }

    int storeShop(const std::string& name)
    {
        std::unique_ptr<CProject> shop(shop::build());
        shop->setName(name);
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*shop, application.database(), smith, eCustomerInfoTable);
        application.database().disconnect();
        return shop->getId();
    }

    // Fills the new-project dialog and creates the project once it runs.
    void whenNewProjectAsks(const QString& name)
    {
        whenModal([name] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(child<QLineEdit>(dialog, "projectNameEdit"), nullptr);
            retype(child<QLineEdit>(dialog, "projectNameEdit"), name);
            for (const char* box : {"projectHeightSpinBox", "projectWidthSpinBox", "projectDepthSpinBox"})
                typeInto(*child<FractionSpinBox>(dialog, box), QStringLiteral("900"));
            QTest::mouseClick(child(dialog, "createButton"), Qt::LeftButton);
        });
    }

    // Double-clicks the project's row in the open-project dialog once it runs.
    void whenOpenDialogAsks(const QString& name)
    {
        whenModal([name] {
            auto* dialog = qobject_cast<OpenProjectDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* table = child<StyledTableView>(dialog, "projectsTable");
            const QModelIndexList rows = table->model()->match(table->model()->index(0, ProjectsModelColumns::Name),
                                                               Qt::DisplayRole, name, 1, Qt::MatchExactly);
            if (rows.isEmpty()) {
                ADD_FAILURE() << name.toStdString() << " is not listed";
                dialog->reject();
                return;
            }
            const QRect cell = table->visualRect(rows.front());
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        });
    }

    void newProject(const QString& name)
    {
        prompt->answers = {kYes};
        whenNewProjectAsks(name);
        whenInsertDialogOpens("insertButton");
        ui().actionNewProject->trigger();
    }

    void openProject(const QString& name)
    {
        whenOpenDialogAsks(name);
        ui().actionOpenProject->trigger();
    }

    // The start screen hands the chosen project to the workspace by its id.
    void closeAndOpen(int projectId)
    {
        bool startScreen = false;
        const QMetaObject::Connection shown =
            QObject::connect(window.get(), &PV_V21::openProjectRequest, [&startScreen] { startScreen = true; });
        prompt->answers = {kYes};
        ui().actionClose_project->trigger();
        QObject::disconnect(shown);
        ASSERT_TRUE(startScreen);
        ASSERT_EQ(project(), nullptr);
        window->loadProjectById(projectId, false);
    }

    // Every shown view looks at a render object of the open project: the render project or an
    // object the registry holds for the project's items.
    void expectViewsOnTheOpenProject() const
    {
        const render::Object* room = central->mainViewForm()->renderProject();
        for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell) {
            render::OgreView* view = views().getOgreView(cell);
            if (!view || !view->isVisible() || !view->getViewTarget())
                continue;
            ItemIdentifier id;
            const render::Object* target = view->getViewTarget();
            EXPECT_TRUE(target == room || GraphicsHolder::m_instance.getItem(target, id)) << "view " << cell;
        }
    }

    // Into the first assembly, as a double click on its row does, then Insert > Door.
    void insertDoor()
    {
        int id = -1;
        CAssembly* assembly = project()->getAssemblyByNumber(0, id);
        ASSERT_NE(assembly, nullptr);
        if (model()->getCurrentLevel() != eAssemblyLevel)
            ASSERT_TRUE(controller->executeCommand(
                CChangeCurrentLevelCommand::create(eAssemblyLevel, ItemIdentifier(id, eAssemblyItem), true), nullptr));
        const int doors = assembly->doors().size();
        whenInsertDialogOpens("insertButton");
        ui().miInsertDoor->trigger();
        ASSERT_EQ(assembly->doors().size(), doors + 1);
    }

    // The perspective view as it draws the open project now.
    QImage perspective()
    {
        render::OgreView* view = views().getLastPerspective(true);
        EXPECT_NE(view, nullptr);
        // A view just shown gets its size, and its window that size, once its layout runs.
        EXPECT_TRUE(view && QTest::qWaitFor([view] { return view->height() > 1; }));
        return view ? viewPicture(*view) : QImage();
    }

    TemporarySettingsStore settingsStore;
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    int smith = 0;
    MainViewProject* central = nullptr;
};

TEST_F(WorkspaceWithViews, ProjectsReplacedTenTimesInEveryOrderAreEachEditedAndSaved)
{
    // The stored projects by name and id, in the order they were made.
    std::vector<std::pair<QString, int>> stored{{QStringLiteral("Shop"), storeShop("Shop")}};
    window->loadProjectById(stored.front().second, false);
    ASSERT_NE(project(), nullptr);
    // Every ordered pair of the three ways follows once.
    const Load order[] = {Load::New,          Load::New,  Load::Open, Load::Open, Load::CloseAndOpen,
                          Load::CloseAndOpen, Load::New,  Load::CloseAndOpen, Load::Open, Load::New};
    for (int step = 0; step < 10; ++step) {
        const Load load = order[step];
        SCOPED_TRACE(std::to_string(step) + " " + nameOf(load));
        const QString open = QString::fromStdString(project() ? project()->getName() : std::string());
        // Open and close-and-open take the stored project after the open one.
        QString next;
        if (load == Load::New) {
            next = QStringLiteral("Project %1").arg(step);
            newProject(next);
            ASSERT_NE(project(), nullptr);
            stored.emplace_back(next, project()->getId());
        } else {
            const auto at = std::find_if(stored.begin(), stored.end(), [&open](const auto& entry) { return entry.first == open; });
            const auto& chosen = at == stored.end() || at + 1 == stored.end() ? stored.front() : *(at + 1);
            next = chosen.first;
            if (load == Load::Open)
                openProject(next);
            else
                closeAndOpen(chosen.second);
        }
        ASSERT_NE(project(), nullptr);
        ASSERT_EQ(project()->getName(), next.toStdString());
        ASSERT_NE(views().getLastPerspective(true), nullptr);
        EXPECT_NE(views().getLastPerspective(true)->getViewTarget(), nullptr) << "the views show the loaded project";
        expectViewsOnTheOpenProject();

        insertDoor();
        expectViewsOnTheOpenProject();
        EXPECT_GT(coveredShare(perspective()), 0.02) << "the level is drawn with what is in it";

        prompt->notes.clear();
        named("kSaveProjectAction")->trigger();
        ASSERT_FALSE(prompt->notes.empty());
        EXPECT_EQ(prompt->notes.front().text, "Project successfully saved");
    }
}

// The shop's assembly "Base" (boards "Side" and "Top") as the views show its level.
class AssemblyInTheViews : public WorkspaceWithViews
{
protected:
    void SetUp() override
    {
        WorkspaceWithViews::SetUp();
        window->loadProjectById(storeShop("Shop"), false);
        ASSERT_NE(project(), nullptr);
        central->mainViewForm()->setViewNum(1);
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, shop::kBase, true),
                                               nullptr));
    }
};

TEST_F(AssemblyInTheViews, AfterInsertDoorTheViewShowsTheLevelsBoards)
{
    const double before = coveredShare(perspective());
    ASSERT_GT(before, 0.02) << "the assembly's boards are drawn";
    insertDoor();
    render::OgreView* view = views().getLastPerspective(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewTarget(), GraphicsHolder::m_instance.getItem<render::Assembly>(shop::kBase))
        << "the view stays on the assembly";
    EXPECT_GT(coveredShare(perspective()), before * 0.8) << "the boards stay drawn with the new door";
}

TEST_F(AssemblyInTheViews, AnItemPreviewGoesWithItsProject)
{
    int id = -1;
    CBoard* side = project()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id);
    ASSERT_NE(side, nullptr);
    window->enterPreviewMode();
    PreviewLayout* preview = window->getPreviewLayout();
    ASSERT_NE(preview, nullptr);
    preview->setPreview(side);
    ASSERT_NE(preview->getPreviewObject(), nullptr);

    window->loadProjectById(storeShop("Other Shop"), false);
    EXPECT_EQ(preview->getPreviewObject(), nullptr);
    ASSERT_NE(preview->getPerspectiveView(), nullptr);
    EXPECT_EQ(preview->getPerspectiveView()->getViewTarget(), nullptr);
    window->exitPreviewMode();
}

struct PhotoRow
{
    const char* name;
    render::View::ViewType shown;
    bool asked;
};

class PhotoRender : public AssemblyInTheViews, public ::testing::WithParamInterface<PhotoRow>
{
};

// Tools > 3D Photo-Render, as the tool bar's Photo triggers it too.
TEST_P(PhotoRender, AsksToSwitchOnlyWithoutAPerspectiveView)
{
    render::OgreView* view = views().getView(render::View::VT_PERSPECTIVE, true, true);
    ASSERT_NE(view, nullptr);
    view->setView(GetParam().shown, true);
    prompt->answers = {kYes};
    // The dialog is modal: closed by a poll once it shows.
    QString shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->windowTitle();
            dialog->close();
        }
    });
    poll.start(50);
    clickInMenu(ui().menuTools, ui().miToolsPhotoRender);

    EXPECT_EQ(prompt->questions.size(), GetParam().asked ? 1u : 0u);
    if (GetParam().asked)
        EXPECT_EQ(prompt->questions.front().title, "Missing render source");
    EXPECT_EQ(shown, QStringLiteral("Photo Render")) << "the dialog opens on the render source";
    ASSERT_NE(views().getLastPerspective(false), nullptr) << "the render source is a perspective view";
    EXPECT_EQ(views().getLastPerspective(false), view);
}

INSTANTIATE_TEST_SUITE_P(Views, PhotoRender,
                         ::testing::Values(PhotoRow{"Perspective", render::View::VT_PERSPECTIVE, false},
                                           PhotoRow{"Top", render::View::VT_TOP, true}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

// The save gives the project a fresh preview picture, which is no edit of the user's: Undo, Save,
// Redo redoes, and the picture is stored.
TEST_F(AssemblyInTheViews, ASaveWithItsPreviewPictureKeepsTheRedoList)
{
    ASSERT_TRUE(DALUtils::shouldAutoGeneratePreviewOnSave(project()));
    auto* rename = new CUpdateProjectInfoCommand(project());
    rename->name = "Workshop";
    ASSERT_TRUE(controller->executeCommand(rename, nullptr));
    named("kUndoAction")->trigger();
    ASSERT_EQ(project()->getName(), "Shop");
    named("kSaveProjectAction")->trigger();
    ASSERT_FALSE(prompt->notes.empty());
    ASSERT_EQ(prompt->notes.front().text, "Project successfully saved");
    EXPECT_FALSE(application.storedProject(project()->getId())->getPreviewImage().isNull()) << "the picture is stored";
    EXPECT_TRUE(named("kRedoAction")->isEnabled());
    named("kRedoAction")->trigger();
    EXPECT_EQ(project()->getName(), "Workshop");
}
