/*
 * Runs four views in real windows and checks when they draw, how they resize, how their windows
 * are named and how a failed frame is logged. The fixture hooks a counter to each render window,
 * waits until the marks left by showing are drawn, then zeroes the counts. Timers fire only while
 * events are pumped, so a test lets time pass with runTimers(), while update() asks a view to draw
 * directly. The windows borrow their listeners, which must be removed before they are destroyed.
 */
#include "ViewFixture.h"

#include "Views/PlainViewCamera.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreViewport.h>

#include <QElapsedTimer>

namespace {

using render::OgreView;
using render::View;

// Lets the views' 30 ms timers run for a while.
void runTimers(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Pumps events instead of sleeping, since Qt timers need a running event loop; each pass
    // handles events for at most about 10 ms.
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ViewWidget : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        showLayout(false);
        for (int i = 0; i < 4; ++i) {
            counters[i] = std::make_unique<FrameCounter>();
            view(i)->getRenderWindow()->addListener(counters[i].get());
        }
        settle();
        for (auto& counter : counters)
            counter->frames = 0;
    }

    // Lets the marks of showing and exposing the windows be drawn; a loaded machine delivers
    // the window system's events late.
    void settle()
    {
        // At most 40 rounds of 100 ms, about 4 seconds; it returns after the first round that
        // leaves no view marked.
        for (int round = 0; round < 40; ++round) {
            runTimers(100);
            bool marked = false;
            for (int i = 0; i < 4; ++i)
                marked = marked || view(i)->needsRedraw();
            if (!marked)
                return;
        }
    }

    void TearDown() override
    {
        // Comes before the base's TearDown(), which destroys the layout and with it the windows
        // these calls need.
        for (int i = 0; i < 4; ++i)
            view(i)->getRenderWindow()->removeListener(counters[i].get());
        ViewTest::TearDown();
    }

    int total() const
    {
        int frames = 0;
        for (const auto& counter : counters)
            frames += counter->frames;
        return frames;
    }

    std::unique_ptr<FrameCounter> counters[4];
};

// 100 ms covers about three timer steps, so a mark that was not cleared by its frame would show as
// more than one.
TEST_F(ViewWidget, DrawsOnItsTimerOnlyWhenShownUnpausedAndMarked)
{
    runTimers(100);
    EXPECT_EQ(total(), 0) << "nothing marked, nothing drawn";

    view(1)->requestUpdate();
    runTimers(100);
    EXPECT_EQ(counters[1]->frames, 1) << "one frame for one mark, in its own window only";
    EXPECT_EQ(total(), 1);

    view(1)->pauseRendering(true);
    view(1)->requestUpdate();
    runTimers(100);
    EXPECT_EQ(counters[1]->frames, 1);
    EXPECT_FALSE(view(1)->needsRedraw()) << "the skipped step still takes the mark";

    view(1)->pauseRendering(false);
    // Hides the parent, not the view itself; neither the timer nor the direct update() may then
    // draw, yet the mark must be taken.
    view(2)->parentWidget()->hide();
    view(2)->requestUpdate();
    view(2)->update();
    runTimers(100);
    EXPECT_EQ(counters[2]->frames, 0);
    EXPECT_FALSE(view(2)->needsRedraw());
}

TEST_F(ViewWidget, ResizingToNothingWithForceGivesOnePixel)
{
    view(0)->resize(0, 0, true);
    QCoreApplication::processEvents();
    view(0)->resize(0, 0, true);
    EXPECT_EQ(view(0)->getRenderWindow()->getWidth(), 1u);
    EXPECT_EQ(view(0)->getRenderWindow()->getHeight(), 1u);
}

TEST_F(ViewWidget, OrthographicViewsKeepTheirWidthWhenTheWindowGrowsTaller)
{
    OgreView* top = view(0);
    ASSERT_EQ(top->viewType(), View::VT_TOP);
    // An arbitrary width to recognise afterwards. Only the aspect ratio may follow the new window
    // shape, so a taller window shows more height.
    top->getCamera()->setOrthoWindowWidth(77.0f);
    layout->resize(400, 700);
    runTimers(100);
    EXPECT_FLOAT_EQ(top->getCamera()->getOrthoWindowWidth(), 77.0f);
    const Ogre::Viewport* viewport = top->getViewport();
    EXPECT_FLOAT_EQ(top->getCamera()->getAspectRatio(),
                    static_cast<float>(viewport->getActualWidth()) / static_cast<float>(viewport->getActualHeight()));
    EXPECT_GT(viewport->getActualHeight(), 200);
}

TEST_F(ViewWidget, RenderWindowsAreNumberedInCreationOrder)
{
    const std::string first = view(0)->getRenderWindow()->getName();
    ASSERT_EQ(first.rfind("OgreView_", 0), 0u);
    // Skips the 9 characters of the prefix. The first number is read, not assumed, because the
    // numbering may have started in an earlier test.
    const int number = std::stoi(first.substr(9));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(view(i)->getRenderWindow()->getName(), "OgreView_" + std::to_string(number + i));
    EXPECT_EQ(view(0)->getCamera()->getName(), first);
}

// Throws the engine's exception with the given text before every frame.
class FailingFrame : public Ogre::RenderTargetListener
{
public:
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override
    {
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, text, "FailingFrame");
    }
    std::string text;
};

// A Qt message handler is a plain function that cannot capture, so it collects into this list.
QStringList criticalMessages;

void recordCritical(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg)
        criticalMessages << message;
}

TEST_F(ViewWidget, LogsOneRenderFailureOncePerText)
{
    FailingFrame failing;
    // The view logs a text once for the program's life: texts of this run alone, so that a
    // repeated run sees its own logged.
    static int run = 0;
    const std::string suffix = " of run " + std::to_string(++run);
    failing.text = "the window went away" + suffix;
    view(3)->getRenderWindow()->addListener(&failing);
    criticalMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordCritical);
    // Three failures with one text and two with another must leave exactly two messages.
    for (int i = 0; i < 3; ++i)
        view(3)->update();
    failing.text = "another failure" + suffix;
    view(3)->update();
    view(3)->update();
    // The handler is global, so the previous one is put back before the checks can end the test
    // early.
    qInstallMessageHandler(previous);
    view(3)->getRenderWindow()->removeListener(&failing);
    ASSERT_EQ(criticalMessages.size(), 2);
    EXPECT_TRUE(criticalMessages[0].startsWith("OgreView::update() renderOneFrame failed while drawing"));
    EXPECT_TRUE(criticalMessages[0].contains("the window went away"));
    EXPECT_TRUE(criticalMessages[1].contains("another failure"));
}

} // namespace
