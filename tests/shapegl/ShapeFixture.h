#pragma once

// An outline editor on a 300 x 200 render board with a camera on a target of a known size, so
// that presses hit its handles and edges, and the program's resources for the panels.
#include "PixelTarget.h"
#include "ViewFixture.h"

#include "OgreContourEditor.h"
#include "ui/UiResources.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

class ShapeEditing : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        initUiResources();
    }

    void TearDown() override
    {
        editor.reset();
        if (camera) {
            target.reset();
            engine->mSceneManager->destroyCamera(camera);
        }
        ViewTest::TearDown();
    }

    // Outline coordinates (u, v); a board whose thickness runs along X lies in (z, x).
    void edit(const std::vector<Ogre::Vector2>& points,
              render::Board::BoardOrientation orientation = render::Board::ThicknessAlongZ)
    {
        const bool alongX = orientation == render::Board::ThicknessAlongX;
        board->set(alongX ? Ogre::Vector3(20, 200, 300) : Ogre::Vector3(300, 200, 20), orientation, true);
        board->setPosition(0, 0, 0);
        board->outline().clean();
        for (const Ogre::Vector2& p : points)
            board->addPoint(p);
        board->update(render::Object::AllPending);
        board->outline().saveContour();
        editor = std::make_unique<OgreContourEditor>(board.get());
    }

    // unitsPerPixel of the outline in each pixel of a 400 pixels wide view.
    void aim(float unitsPerPixel)
    {
        if (!camera) {
            target = std::make_unique<PixelTarget>(400, 400);
            camera = engine->mSceneManager->createCamera("ShapeEditingCamera");
            camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
            target->addViewport(camera);
        }
        camera->setOrthoWindowWidth(400 * unitsPerPixel);
        editor->setCamera(camera);
    }

    void press(const Ogre::Vector2& at, OgreContourEditor::ShapeAction tool)
    {
        editor->setShapeAction(tool);
        const bool alongX = board->getBoardOrientation() == render::Board::ThicknessAlongX;
        editor->mousePress(alongX ? Ogre::Vector3(at.y, 0, at.x) : Ogre::Vector3(at.x, 0, at.y),
                           Ogre::Vector3::NEGATIVE_UNIT_Y);
        editor->mouseRelease();
    }

    // Types into a number field as a user does: everything replaced, then Return.
    static void type(QAbstractSpinBox* field, const QString& text)
    {
        field->setFocus();
        field->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    Ogre::Vector2 location(int point) const
    {
        return board->outline().controlPoints[static_cast<std::size_t>(point)]->location;
    }

    std::unique_ptr<OgreContourEditor> editor;
    std::unique_ptr<PixelTarget> target;
    Ogre::Camera* camera = nullptr;
};
