// The engine's messages during the start-up are kept for the start-up's own box, in order.

#include "Shell/StartupMessageSink.h"

#include <gtest/gtest.h>

// Sends engine messages to a sink and reads them back from a Kept object that the caller owns.
// Messages are joined by line breaks in order of arrival, and the title passed with each is left
// out.
TEST(StartupMessageSink, KeepsEveryMessageOfTheStartOneALine)
{
    StartupMessageSink::Kept kept;
    StartupMessageSink sink(kept);
    sink.showMessage(render::LogManager::LT_ERROR, "Error loading", "Error loading plugin RenderSystem_GL3Plus");
    sink.showMessage(render::LogManager::LT_ERROR, "Error", "No available renderers");
    EXPECT_EQ(kept.text.toStdString(), "Error loading plugin RenderSystem_GL3Plus\nNo available renderers");
}

TEST(StartupMessageSink, KeptTextOutlivesTheSink)
{
    StartupMessageSink::Kept kept;
    {
        // The block ends the sink before the text is read.
        StartupMessageSink sink(kept);
        sink.showMessage(render::LogManager::LT_WARNING, "Error loading", "Could not initialize render window");
    }
    EXPECT_EQ(kept.text.toStdString(), "Could not initialize render window");
}
