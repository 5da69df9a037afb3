// Pictures made through the main layout's hidden Image view, by each route that makes one, leave
// the scene the shown views draw as they found it; and the 3D PDF made afterwards holds every
// item of the project under its container, read back from the file's U3D data.

#include "EngineWorkspaceFixture.h"
#include "PdfModelTree.h"
#include "ViewPicture.h"

#include "MainView/ViewUtils.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Scene/GraphicsHolder.h"
#include "ui/dialogs/ModalDialogs.h"
#include "ui/drawing-reports/images-report/ImagesReportDialog.h"

#include "Object.h"
#include "Views/OgreView.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace {

using Shown = std::map<std::string, bool>;
// Each view of the layout: its type, mode and target.
using Modes = std::vector<std::tuple<int, int, render::Object*>>;

void collectShown(Ogre::SceneNode& node, Shown& shown)
{
    for (Ogre::MovableObject* object : node.getAttachedObjects())
        shown[object->getMovableType() + " " + object->getName()] = object->getVisible();
    for (Ogre::Node* child : node.getChildren())
        collectShown(*static_cast<Ogre::SceneNode*>(child), shown);
}

// What differs between two states of the scene, named.
std::string changed(const Shown& before, const Shown& after)
{
    std::string text;
    for (const auto& [name, visible] : before) {
        const auto now = after.find(name);
        if (now == after.end())
            text += name + " went; ";
        else if (now->second != visible)
            text += name + (visible ? " was shown, now hidden; " : " was hidden, now shown; ");
    }
    return text;
}

int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The project's items as the 3D PDF names them: every assembly, door, drawer and board under its
// container; a board of hardware, which the file leaves out, under the hardware's container.
class ItemTree
{
public:
    explicit ItemTree(const CProject& project)
    {
        int id = -1;
        for (int n = 0; const CAssembly* assembly = project.getAssemblyByNumber(n, id); ++n) {
            add(*assembly, "");
            container(*assembly);
            int front = -1;
            for (int d = 0; const CDoor* door = assembly->getDoorByNumber(d, front); ++d) {
                add(*door, assembly->getName());
                container(*door);
            }
            for (int d = 0; const CDrawer* drawer = assembly->getDrawerByNumber(d, front); ++d) {
                add(*drawer, assembly->getName());
                container(*drawer);
            }
        }
        items.emplace_back("Walls and floor", "");
        std::sort(items.begin(), items.end());
    }

    pdf3d::ModelTree items;

private:
    void add(const IEntity& item, const std::string& parent) { items.emplace_back(item.getName(), parent); }

    template <class Container>
    void container(const Container& holder)
    {
        boards(holder, holder.getName());
        int id = -1;
        for (int n = 0; const CHardware* hardware = holder.getHardwareByNumber(n, id); ++n)
            boards(*hardware, holder.getName());
    }

    void boards(const CBoardMixinCollection& holder, const std::string& parent)
    {
        int id = -1;
        for (int n = 0; const CBoard* board = holder.getBoardByNumber(n, id); ++n)
            add(*board, parent);
    }
};

class PicturesLeaveTheScene : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        openShop();
        ASSERT_TRUE(folder.isValid());
        settleViews();
    }
    void TearDown() override
    {
        ModalDialogs::install(nullptr);
        EngineWorkspaceFixture::TearDown();
    }

    OgreViewLayout& layout() const { return *central->mainViewForm()->layout(); }
    render::OgreView& imageView() const { return *layout().getView(render::View::VT_IMAGE, false, false); }
    render::Object* renderOf(const ItemIdentifier& item) const
    {
        return GraphicsHolder::m_instance.getItem<render::Object>(item);
    }

    // The views fitted to their targets, as every report leaves them, and drawn.
    void settleViews()
    {
        layout().zoomToFit();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    Shown shown() const
    {
        Shown state;
        collectShown(*imageView().sceneManager()->getRootSceneNode(), state);
        return state;
    }

    Modes modes() const
    {
        Modes state;
        for (int cell = 1; cell <= OgreViewLayout::kCellCount; ++cell)
            if (render::OgreView* view = layout().getOgreView(cell))
                state.emplace_back(view->viewType(), view->viewMode(), view->getViewTarget());
        return state;
    }

    std::vector<QImage> pictures() const
    {
        std::vector<QImage> shots;
        for (render::OgreView* view : shownViews())
            shots.push_back(viewPicture(*view));
        return shots;
    }

    void expectPicturesAsBefore(const std::vector<QImage>& before) const
    {
        const std::vector<QImage> after = pictures();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_LE(largestDifference(after[i], before[i]), 12) << "shown view " << i;
    }

    // Runs steps on the images report while the menu command's modal run lasts.
    void withImagesReport(const std::function<void(ImagesReportDialog&)>& steps)
    {
        bool ran = false;
        ModalDialogs::install([&](QDialog& dialog) {
            if (auto* report = qobject_cast<ImagesReportDialog*>(&dialog)) {
                ran = true;
                report->show();
                EXPECT_TRUE(QTest::qWaitForWindowExposed(report));
                steps(*report);
            }
            return int(QDialog::Rejected);
        });
        window->findChild<QAction*>(QStringLiteral("actionImagesReport"))->trigger();
        EXPECT_TRUE(ran) << "the report was opened";
    }

    QTemporaryDir folder;
};

// Reports > 2D Images Report of one assembly, then Export PDF with the project picked: the views
// draw what they drew before, the floor and the other assembly too, and the file holds every
// item of the project under its container.
TEST_F(PicturesLeaveTheScene, AnImagesReportThenThe3dPdfOfTheProject)
{
    const std::vector<QImage> before = pictures();
    ASSERT_FALSE(before.empty());
    const Shown shownBefore = shown();
    const Modes modesBefore = modes();

    const QString report = folder.filePath("images.pdf");
    withImagesReport([&](ImagesReportDialog& dialog) {
        for (QCheckBox* side : dialog.findChildren<QCheckBox*>())
            side->setChecked(side->objectName() == QStringLiteral("frontViewRadioButton"));
        prompt->saveFiles.push_back(report);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    });
    ASSERT_FALSE(prompt->notes.empty());
    ASSERT_EQ(prompt->notes.back().title, QStringLiteral("Save succeeded"));
    settleViews();

    EXPECT_EQ(changed(shownBefore, shown()), "");
    EXPECT_EQ(modes(), modesBefore);
    expectPicturesAsBefore(before);

    clickTreeRow(shop::kProject);
    const QString pdf = folder.filePath("Shop.pdf");
    prompt->saveFiles.push_back(pdf);
    ui().actionExport_PDF->trigger();
    QString problem;
    pdf3d::ModelTree inFile = pdf3d::modelTreeOf(pdf, &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    std::sort(inFile.begin(), inFile.end());
    EXPECT_EQ(inFile, ItemTree(*model()->getCurrentProject()).items);
}

// Every route that draws through the Image view, whatever that view showed before: each object of
// the scene shows or hides as before, every view keeps its type, mode and target, and the shown
// views draw what they drew.
TEST_F(PicturesLeaveTheScene, EveryPictureRouteGivesTheSceneAndTheViewsBack)
{
    render::Object* base = renderOf(shop::kBase);
    render::Object* wall = renderOf(shop::kWall);
    ASSERT_TRUE(base && wall);
    const QSize size(240, 180);
    const struct
    {
        const char* route;
        std::function<QPixmap()> picture;
    } routes[] = {
        {"a side of the images report", [&] { return ViewUtils::getSidePicture(base, layout(), render::View::VT_FRONT, size); }},
        {"a side in wireframe",
         [&] { return ViewUtils::getSidePicture(base, layout(), render::View::VT_LEFT, size, true); }},
        {"a screenshot", [&] { return ViewUtils::getScreenshot(base, &layout(), size); }},
        {"an object preview",
         [&] {
             QPixmap pixmap;
             imageView().render(pixmap, base);
             return pixmap;
         }},
        {"a report picture",
         [&] {
             QPixmap pixmap;
             imageView().render(pixmap, base, 1, 1, 1, size.width(), size.height(), false, true);
             return pixmap;
         }},
    };
    const struct
    {
        const char* before;
        render::Object* target;
    } starts[] = {{"the Image view without a target", nullptr}, {"the Image view at the other assembly", wall}};
    for (const auto& start : starts) {
        if (start.target)
            ASSERT_TRUE(ViewUtils::target(imageView(), start.target));
        settleViews();
        for (const auto& route : routes) {
            SCOPED_TRACE(std::string(route.route) + ", " + start.before);
            const std::vector<QImage> before = pictures();
            const Shown shownBefore = shown();
            const Modes modesBefore = modes();

            EXPECT_FALSE(route.picture().isNull());

            EXPECT_EQ(changed(shownBefore, shown()), "");
            EXPECT_EQ(modes(), modesBefore);
            expectPicturesAsBefore(before);
        }
    }
}

} // namespace
