// The project preview picture: fitted into its area, loaded through the prompt's file choice,
// deleted and generated, with the auto-generate-on-save choice it keeps.

#include "ProjectPanelFixture.h"

#include "Forms/ProjectPreviewImageWidget.h"
#include "Model/DALUtils.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QPixmap picture(int width, int height)
{
    QPixmap result(width, height);
    result.fill(Qt::darkCyan);
    return result;
}

QStringList visibleEntries(QMenu& menu)
{
    QStringList entries;
    for (QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text() + (action->isEnabled() ? "" : " (off)") +
                           (action->isCheckable() ? (action->isChecked() ? " [x]" : " [ ]") : "");
    return entries;
}

// The widget's controls live in its scene, not among its children.
template <class T>
T* inScene(const QGraphicsView& view, const char* name)
{
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* proxy = qgraphicsitem_cast<QGraphicsProxyWidget*>(item))
            if (proxy->widget()->objectName() == name)
                return qobject_cast<T*>(proxy->widget());
    return nullptr;
}

class PreviewImage : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        filePrompt = new FilePrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(filePrompt));
        widget.resize(150, 120);
        widget.show();
    }

    QPushButton* loadButton() const { return inScene<QPushButton>(widget, "uploadPreviewImageButton"); }
    QLabel* label() const { return inScene<QLabel>(widget, "previewImageLabel"); }
    QSize shown() const { return label()->pixmap() ? label()->pixmap()->size() : QSize(); }

    FilePrompt* filePrompt = nullptr;
    ProjectPreviewImageWidget widget;
};

} // namespace

TEST(PreviewImageStore, PicturesLargerThanTheStoredSizeAreScaledDown)
{
    EXPECT_EQ(DALUtils::preparePreviewImage(picture(200, 50)).size(), QSize(100, 25));
    EXPECT_EQ(DALUtils::preparePreviewImage(picture(80, 60)).size(), QSize(80, 60));
}

TEST_F(PreviewImage, ASmallerPictureIsShownUnscaledALargerOneFittedToTheAreaLessFour)
{
    widget.onPreviewImageGenerated(picture(60, 40));
    EXPECT_EQ(shown(), QSize(60, 40));
    widget.onPreviewImageGenerated(picture(600, 200));
    EXPECT_EQ(shown(), QSize(146, 48));
    widget.resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(shown(), QSize(296, 98)) << "a resize did not fit the picture again";
}

TEST_F(PreviewImage, InitTellsNoListenerGeneratingAndDeletingTurnAutoGenerateOn)
{
    QSignalSpy pictures(&widget, &ProjectPreviewImageWidget::previewPixmapChanged);
    QSignalSpy flags(&widget, &ProjectPreviewImageWidget::autoGenerateOnSaveChanged);
    widget.init(picture(50, 50), false);
    EXPECT_EQ(pictures.count() + flags.count(), 0);
    EXPECT_FALSE(widget.isAutoGenerateOnSaveEnabled());
    EXPECT_TRUE(widget.hasPreviewImage());
    EXPECT_FALSE(loadButton()->isVisible());

    widget.onPreviewImageGenerated(picture(30, 30));
    EXPECT_TRUE(widget.isAutoGenerateOnSaveEnabled());
    EXPECT_EQ(pictures.count(), 1);

    widget.enableAutoGenerateOnSave(false);
    EXPECT_EQ(visibleEntries(*widget.optionsMenu()),
              QStringList({"Replace Preview Image", "Delete Preview Image", "Auto Generate",
                           "Auto Generate on Save [ ]"}));
    widget.optionsMenu()->actions().at(1)->trigger();
    EXPECT_FALSE(widget.hasPreviewImage());
    EXPECT_TRUE(loadButton()->isVisible());
    EXPECT_TRUE(widget.isAutoGenerateOnSaveEnabled());
    EXPECT_EQ(visibleEntries(*widget.optionsMenu()),
              QStringList({"Delete Preview Image (off)", "Auto Generate", "Auto Generate on Save [x]"}));

    QSignalSpy asked(&widget, &ProjectPreviewImageWidget::generatePreview);
    widget.optionsMenu()->actions().at(1)->trigger();
    EXPECT_EQ(asked.count(), 1);
    widget.optionsMenu()->actions().at(2)->trigger();
    EXPECT_FALSE(widget.isAutoGenerateOnSaveEnabled());
    EXPECT_EQ(flags.takeLast().at(0).toBool(), false);
}

TEST_F(PreviewImage, LoadingAFileKeepsTheFlagAFileThatIsNoPictureChangesNothing)
{
    QTemporaryDir folder;
    filePrompt->file = folder.filePath("picture.png");
    ASSERT_TRUE(picture(40, 20).save(filePrompt->file));
    widget.enableAutoGenerateOnSave(false);
    QTest::mouseClick(loadButton(), Qt::LeftButton);
    ASSERT_EQ(filePrompt->captions.size(), 1);
    EXPECT_EQ(filePrompt->captions[0], "Load Preview Image | Images (*.png *.bmp *.jpg *.jpeg)");
    EXPECT_EQ(widget.getCurrentImage().size(), QSize(40, 20));
    EXPECT_FALSE(widget.isAutoGenerateOnSaveEnabled());

    filePrompt->file = folder.filePath("notes.png");
    QFile text(filePrompt->file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // A click on the picture replaces it.
    QTest::mousePress(label(), Qt::LeftButton);
    ASSERT_EQ(filePrompt->warnings.size(), 1u);
    EXPECT_EQ(filePrompt->warnings[0].title, "Preview Image");
    EXPECT_EQ(filePrompt->warnings[0].text, "Failed to load the image.");
    EXPECT_EQ(widget.getCurrentImage().size(), QSize(40, 20));

    filePrompt->file.clear();
    QTest::mousePress(label(), Qt::LeftButton);
    EXPECT_EQ(widget.getCurrentImage().size(), QSize(40, 20)) << "a cancelled dialog changed the picture";
}
