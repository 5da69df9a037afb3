#pragma once

// The edge panels reached from the board details panel of the workspace with its 3D views: one
// board of the open project, its edges picked as a pick in a view picks them, and its mesh in
// the main view.

#include "EngineWorkspaceFixture.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Scene/GraphicsHolder.h"
#include "Widgets/TabBar.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"

#include "Board.h"
#include "SelectionManager.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSubMesh.h>

#include <QPushButton>
#include <QTest>

#include <vector>

class EdgePanelFixture : public EngineWorkspaceFixture
{
protected:
    static constexpr int kEdge = 1;

    explicit EdgePanelFixture(const ItemIdentifier& board) : m_board(board) {}

    // The vertices of the board's detailed mesh: they change with its edges' profiles.
    static std::size_t verticesOf(render::Board* board)
    {
        std::size_t count = 0;
        if (!board)
            return 0;
        Ogre::Entity* entity = board->entity(render::Board::DetailedMesh);
        if (!entity)
            return 0;
        const Ogre::MeshPtr& mesh = entity->getMesh();
        for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
            if (const Ogre::VertexData* data = mesh->getSubMesh(i)->vertexData)
                count += data->vertexCount;
        return count;
    }

    CBoard* side() const { return dynamic_cast<CBoard*>(model()->getEntityFromId(m_board)); }
    render::Board* shownSide() const { return GraphicsHolder::m_instance.getItem<render::Board>(m_board); }

    // Inside the board, its edge picked: current and selected.
    void pickEdge(int index = kEdge)
    {
        ASSERT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, m_board, true), nullptr));
        FaceIdentifier face;
        ASSERT_TRUE(side()->getEdgeByIndex(index)->getIdentifier(&face));
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentFace::create(face), nullptr));
        ASSERT_NE(shownSide(), nullptr);
        QCoreApplication::processEvents();
    }

    // The picked edge and these too, as a pick with the multi-selection key does.
    void addToSelection(const std::vector<int>& edges)
    {
        for (int index : edges)
            render::SelectionManager::instance()->select({index, shownSide(), render::SelectionManager::ST_EDGE}, true);
        QCoreApplication::processEvents();
    }

    static void clickTab(QWidget& form, const QString& caption)
    {
        for (QPushButton* button : form.findChild<TabBar*>()->findChildren<QPushButton*>())
            if (button->text() == caption)
                QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

private:
    const ItemIdentifier m_board;
};
