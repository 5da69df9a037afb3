// After the wizard adds a cabinet, its Undo and another Add, with the wizard still open on its
// preview: the main scene holds the project's items and nothing else, and so does the 3D PDF of
// the project, read back from the file's U3D data.

#include "CabinetPreviewFixture.h"
#include "PdfModelTree.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Scene/GraphicsHolder.h"

#include "Engine/OgreEngine.h"
#include "Object.h"

#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <set>

using namespace cabinetwizardgl_test;

namespace {

using render::OgreEngine;

// The project's items: their render objects, and their names under their containers' as the
// 3D PDF gives them (hardware left out, a board of hardware under the hardware's container).
class ProjectItems
{
public:
    explicit ProjectItems(const CProject& project)
    {
        add(project, nullptr);
        int id = -1;
        for (int n = 0; const CAssembly* assembly = project.getAssemblyByNumber(n, id); ++n) {
            add(*assembly, nullptr);
            container(*assembly);
            int front = -1;
            for (int d = 0; const CDoor* door = assembly->getDoorByNumber(d, front); ++d) {
                add(*door, assembly);
                container(*door);
            }
            for (int d = 0; const CDrawer* drawer = assembly->getDrawerByNumber(d, front); ++d) {
                add(*drawer, assembly);
                container(*drawer);
            }
        }
        inFile.emplace_back("Walls and floor", "");
        std::sort(inFile.begin(), inFile.end());
    }

    std::set<const render::Object*> objects;
    pdf3d::ModelTree inFile;

private:
    void add(const IEntity& item, const IEntity* parent, bool exported = true)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(item, identifier);
        objects.insert(GraphicsHolder::m_instance.getItem<render::Object>(identifier));
        if (exported && parent)
            inFile.emplace_back(item.getName(), parent->getName());
        else if (exported && dynamic_cast<const CAssembly*>(&item))
            inFile.emplace_back(item.getName(), "");
    }

    template <class Container>
    void container(const Container& holder)
    {
        boards(holder, holder);
        int id = -1;
        for (int n = 0; const CHardware* hardware = holder.getHardwareByNumber(n, id); ++n) {
            add(*hardware, &holder, false);
            boards(*hardware, holder);
        }
    }

    void boards(const CBoardMixinCollection& holder, const IEntity& parent)
    {
        int id = -1;
        for (int n = 0; const CBoard* board = holder.getBoardByNumber(n, id); ++n)
            add(*board, &parent);
    }
};

void collectStrays(Ogre::SceneNode& node, const std::set<const render::Object*>& items, std::set<std::string>& strays)
{
    for (Ogre::MovableObject* movable : node.getAttachedObjects()) {
        if (movable->getMovableType() != "Entity")
            continue;
        const render::Object* object = render::Object::fromEntity(static_cast<const Ogre::Entity*>(movable));
        if (object && !items.count(object))
            strays.insert(movable->getName());
    }
    for (Ogre::Node* child : node.getChildren())
        collectStrays(*static_cast<Ogre::SceneNode*>(child), items, strays);
}

class OnlyTheProjectsParts : public CabinetPreview
{
protected:
    void add()
    {
        prompt->notes.clear();
        QTest::mouseClick(editor->addButton(), Qt::LeftButton);
        ASSERT_EQ(prompt->notes.size(), 1u);
        ASSERT_EQ(prompt->notes[0].text, "The item was successfully moved.");
        settle();
    }

    // The render objects hung in the main scene that are no item of the project, by entity name.
    std::set<std::string> strays() const
    {
        std::set<std::string> found;
        collectStrays(*OgreEngine::instance()->mSceneManager->getRootSceneNode(), ProjectItems(*project()).objects,
                      found);
        return found;
    }
};

TEST_F(OnlyTheProjectsParts, AfterAnAddItsUndoAndAnotherAddTheSceneAndThe3dPdfHoldOnlyTheProjectsItems)
{
    open("Base cabinet.pcab", applicationModels());
    add();
    controller->Undo();
    settle();
    ASSERT_EQ(project()->getAssembliesCount(), 0);
    EXPECT_EQ(strays(), std::set<std::string>()) << "after the Undo";
    add();
    ASSERT_EQ(project()->getAssembliesCount(), 1);
    EXPECT_EQ(strays(), std::set<std::string>()) << "after the second Add";

    QTemporaryDir folder;
    const QString pdf = folder.filePath("Kitchen.pdf");
    prompt->saveFiles.push_back(pdf);
    ui().actionExport_PDF->trigger();
    QString problem;
    pdf3d::ModelTree inFile = pdf3d::modelTreeOf(pdf, &problem);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    std::sort(inFile.begin(), inFile.end());
    EXPECT_EQ(inFile, ProjectItems(*project()).inFile);
}

} // namespace
