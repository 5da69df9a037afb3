// The view overlay layer drawn in real views: names, hints, the scale rectangle and the grids.
#include "ViewFixture.h"

#include "SettingsManager.h"
#include "Views/OgreViewTitle.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <QEvent>

namespace {

using render::OgreView;
using render::OgreViewTitle;

// The hint panel's translucent blue over the views' background.
bool isHintPanel(QRgb pixel)
{
    return std::abs(qRed(pixel) - 147) < 12 && std::abs(qGreen(pixel) - 172) < 12 && std::abs(qBlue(pixel) - 201) < 12;
}

bool isBackground(QRgb pixel)
{
    return qRed(pixel) == 230 && qGreen(pixel) == 230 && qBlue(pixel) == 250;
}

Ogre::OverlayElement* overlayElement(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

class ViewOverlay : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false, 800, 600);
        layout->setViewMode(assembly.get());
        for (std::size_t i = 0; i < layout->views().size(); ++i)
            view(int(i))->initializeOverlay();
        top = view(0);
        front = view(1);
        perspective = view(3);
    }

    static void makeCurrent(OgreView* v)
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(v, &enter);
    }

    // One frame first: a text drawn for the first time is missing from its first frame.
    static QImage frame(OgreView* v)
    {
        grab(v);
        return grab(v);
    }

    static OgreViewTitle* title(OgreView* v) { return static_cast<OgreViewTitle*>(v->titleOverlay()); }

    render::ViewTools tools;
    render::ViewServicesScope toolsInstalled{&selection, &tools};
    OgreView* top = nullptr;
    OgreView* front = nullptr;
    OgreView* perspective = nullptr;
};

TEST_F(ViewOverlay, HintsShowBesideThePointerInTheCurrentViewOnly)
{
    top->showGrid(false);
    front->showGrid(false);
    makeCurrent(front);
    front->setTrackerMousePosition(10, 10);
    top->setTrackerMousePosition(10, 10);
    const QImage current = frame(front);
    const QImage other = frame(top);
    current.save("/tmp/i91/hint-front.png");
    other.save("/tmp/i91/hint-top.png");
    EXPECT_TRUE(isHintPanel(current.pixel(36, 36))) << "panel from pointer + (20, 20)";
    EXPECT_FALSE(isHintPanel(current.pixel(28, 36))) << "nothing left of it";
    EXPECT_TRUE(isBackground(other.pixel(36, 36)));
    EXPECT_FLOAT_EQ(overlayElement("ViewHintPanel")->getHeight(), 40.0f) << "two coordinate lines, 20 px each";
}

} // namespace
