#include "EngineFixtures.h"
#include "ScriptedPrompt.h"
#include "SmallDisk.h"

#include "Shell/ApplicationSettings.h"
#include "ui/photorender/PhotoRenderDialog.h"
#include "ui/photorender/PhotoRenderProgressPage.h"
#include "ui/photorender/PhotoRenderSettingsPage.h"

#include "SettingsManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

class PhotoRenderPages : public ::testing::Test
{
protected:
    // The stored values are read when the engine's settings are made.
    void storeRendererValue(const char* key, const QVariant& value)
    {
        QSettings store;
        store.beginGroup(QStringLiteral("PhotoRenderer"));
        store.setValue(QLatin1String(key), value);
    }

    std::unique_ptr<PhotoRenderSettingsPage> makeSettingsPage()
    {
        engineSettings = std::make_unique<render::SettingsManager>();
        return std::make_unique<PhotoRenderSettingsPage>(nullptr, prompt);
    }

    template <class T>
    static T* child(QWidget* parent, const char* name)
    {
        T* found = parent->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Red in the middle, blue around: a picture whose centre and corners tell apart.
    static QPixmap picture()
    {
        QImage image(640, 540, QImage::Format_RGB32);
        image.fill(QColor(20, 40, 200));
        QPainter(&image).fillRect(QRect(220, 170, 200, 200), QColor(220, 30, 20));
        return QPixmap::fromImage(image);
    }

    TemporarySettingsStore store;
    ApplicationSettings applicationSettings;
    std::unique_ptr<render::SettingsManager> engineSettings;
    ScriptedPrompt prompt;
};

} // namespace

TEST_F(PhotoRenderPages, FreshSettingsShowTheDefaults)
{
    auto page = makeSettingsPage();
    EXPECT_EQ(child<QSlider>(page.get(), "qualitySlider")->value(), 25);
    for (const char* name : {"solidLumberSlider", "sheetGoodsSlider", "objectsSlider", "othersSlider"})
        EXPECT_EQ(child<QSlider>(page.get(), name)->value(), 0) << name;
    EXPECT_EQ(child<QComboBox>(page.get(), "sizeComboBox")->currentText(), QStringLiteral("1280x1080"));
    EXPECT_EQ(child<QLabel>(page.get(), "backgroundColorHEXLabel")->text(), QStringLiteral("#2e0c78"));
    EXPECT_TRUE(page->useSimplifiedLighting());
    EXPECT_EQ(page->quality(), 25);
}

TEST_F(PhotoRenderPages, StoredValuesTheControlsCannotShowAreStoredAsShown)
{
    storeRendererValue("quality", 1.0);
    storeRendererValue("image-width", 1280);
    storeRendererValue("image-height", 1024);
    auto page = makeSettingsPage();
    EXPECT_EQ(child<QSlider>(page.get(), "qualitySlider")->value(), 99);
    EXPECT_FLOAT_EQ(engineSettings->quality, 0.99f);
    EXPECT_EQ(child<QComboBox>(page.get(), "sizeComboBox")->currentText(), QStringLiteral("640x540"));
    EXPECT_EQ(engineSettings->yafaraySettings.width, 640);
    EXPECT_EQ(engineSettings->yafaraySettings.height, 540);

    child<QComboBox>(page.get(), "sizeComboBox")->setCurrentIndex(3);
    EXPECT_EQ(engineSettings->yafaraySettings.width, 1080);
    EXPECT_EQ(engineSettings->yafaraySettings.height, 1280);
}

TEST_F(PhotoRenderPages, TheLightSwitchWritesTheSettingOnEveryChange)
{
    auto page = makeSettingsPage();
    QSignalSpy updated(page.get(), &PhotoRenderSettingsPage::useSimplifiedLightingUpdated);
    QAbstractButton* switcher = child<QWidget>(page.get(), "lightModeSwitcher")->findChild<QAbstractButton*>();
    ASSERT_NE(switcher, nullptr);
    QTest::mouseClick(switcher, Qt::LeftButton);
    ASSERT_EQ(updated.size(), 1);
    EXPECT_FALSE(updated[0].at(0).toBool());
    EXPECT_FALSE(applicationSettings.useSimplifiedLighting());
    QTest::mouseClick(switcher, Qt::LeftButton);
    EXPECT_EQ(updated.size(), 2);
    EXPECT_TRUE(applicationSettings.useSimplifiedLighting());
    page->setUseSimplifiedLighting(true);
    EXPECT_EQ(updated.size(), 2) << "the mode already set changes nothing";
}

TEST_F(PhotoRenderPages, TheColourButtonTakesAnAcceptedColourOnly)
{
    auto page = makeSettingsPage();
    auto* button = child<QAbstractButton>(page.get(), "backgroundColorIconButton");
    prompt.colours = {QColor(0x12, 0x34, 0x56)};
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(page.get(), "backgroundColorHEXLabel")->text(), QStringLiteral("#123456"));
    EXPECT_EQ(page->backgroundColor(), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(button->styleSheet().contains(QStringLiteral("background-color: #123456")));
    QTest::mouseClick(button, Qt::LeftButton);   // cancelled: nothing scripted
    EXPECT_EQ(page->backgroundColor(), QColor(0x12, 0x34, 0x56));
}

TEST_F(PhotoRenderPages, RenderIsDisabledFromItsClickUntilThePageShowsAgain)
{
    auto page = makeSettingsPage();
    page->show();
    QSignalSpy launched(page.get(), &PhotoRenderSettingsPage::renderLaunched);
    auto* render = child<QPushButton>(page.get(), "renderButton");
    QTest::mouseClick(render, Qt::LeftButton);
    EXPECT_EQ(launched.size(), 1);
    EXPECT_FALSE(render->isEnabled());
    page->hide();
    page->show();
    EXPECT_TRUE(render->isEnabled());
}

TEST_F(PhotoRenderPages, AbortShowsTheStoppingLookAndAsksOnce)
{
    PhotoRenderProgressPage page(nullptr, prompt);
    page.show();
    QSignalSpy abort(&page, &PhotoRenderProgressPage::renderAbortRequested);
    auto* button = child<QPushButton>(&page, "abortRenderButton");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(abort.size(), 1);
    EXPECT_EQ(child<QLabel>(&page, "renderingLabel")->text(), QStringLiteral("Rendering stopped."));
    EXPECT_EQ(button->text(), QStringLiteral("Aborting..."));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(child<QProgressBar>(&page, "renderProgressBar")->maximum(), 0) << "busy";
}

TEST_F(PhotoRenderPages, TheResultEnablesItsButtonsAndShowingThePageAgainClearsThem)
{
    PhotoRenderProgressPage page(nullptr, prompt);
    page.show();
    auto* adjust = child<QPushButton>(&page, "adjustRenderButton");
    auto* save = child<QPushButton>(&page, "saveButton");
    EXPECT_FALSE(adjust->isVisible());
    EXPECT_FALSE(save->isEnabled());
    page.displayRenderedImage(picture());
    EXPECT_TRUE(adjust->isVisible());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&page, "printButton")->isEnabled());
    page.hide();
    page.show();
    EXPECT_FALSE(adjust->isVisible());
    EXPECT_FALSE(save->isEnabled());
}

TEST(PhotoRenderFileNames, TheNameSaysTheFormat)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    for (const Case c : {Case{"a", "a.png"}, Case{"A.PNG", "A.PNG"}, Case{"b.jpg", "b.jpg"}, Case{"c.JPEG", "c.JPEG"},
                         Case{"d.exr", "d.exr.png"}, Case{"dir.x/e", "dir.x/e.png"}})
        EXPECT_EQ(PhotoRenderProgressPage::imageFileName(QLatin1String(c.chosen)), QLatin1String(c.written)) << c.chosen;
}

TEST_F(PhotoRenderPages, SaveWritesTheFormatTheNameSaysAndRemembersTheFolder)
{
    QTemporaryDir folder;
    PhotoRenderProgressPage page(nullptr, prompt);
    page.show();
    page.displayRenderedImage(picture());
    prompt.saveFiles = {folder.filePath(QStringLiteral("first")), folder.filePath(QStringLiteral("second.jpg"))};
    child<QPushButton>(&page, "saveButton")->click();
    child<QPushButton>(&page, "saveButton")->click();
    ASSERT_EQ(prompt.saveFilters.size(), 2u);
    EXPECT_TRUE(prompt.saveFilters[0].contains(QStringLiteral("*.png")));
    EXPECT_TRUE(prompt.saveFilters[0].contains(QStringLiteral("*.jpg")));
    EXPECT_TRUE(prompt.warnings.empty());

    QFile png(folder.filePath(QStringLiteral("first.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));
    const QImage written(folder.filePath(QStringLiteral("first.png")));
    EXPECT_EQ(written.size(), QSize(640, 540));
    EXPECT_EQ(written.pixelColor(320, 270), QColor(220, 30, 20));
    EXPECT_EQ(written.pixelColor(0, 0), QColor(20, 40, 200));
    QFile jpeg(folder.filePath(QStringLiteral("second.jpg")));
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jpeg.read(3).startsWith("\xFF\xD8\xFF")) << "JPEG data";

    prompt.saveFiles.clear();
    page.saveImage();
    ASSERT_EQ(prompt.fileCaptions.size(), 3u);
    QSettings settings;
    EXPECT_EQ(QDir(settings.value(QStringLiteral("PhotoRenderProgressPage/last-save-directory")).toString()),
              QDir(folder.path()));
}

TEST_F(PhotoRenderPages, AnUnwritableFolderIsReportedAndNotRemembered)
{
    PhotoRenderProgressPage page(nullptr, prompt);
    page.displayRenderedImage(picture());
    prompt.saveFiles = {QStringLiteral("/proc/no-such-folder/picture.png")};
    page.saveImage();
    ASSERT_EQ(prompt.warnings.size(), 1u);
    EXPECT_TRUE(prompt.warnings[0].text.contains(QStringLiteral("picture.png")));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("PhotoRenderProgressPage/last-save-directory")));
}

// On a nearly full disk, over an earlier picture: the whole picture, or the warning with the
// reason and the earlier picture as it was.
TEST_F(PhotoRenderPages, OnANearlyFullDiskThePictureIsWholeOrTheEarlierOneIsKept)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    PhotoRenderProgressPage page(nullptr, prompt);
    page.displayRenderedImage(picture());
    const QString file = disk.path(QStringLiteral("picture.png"));
    for (const qint64 room : {qint64(0), qint64(3 * 1024 * 1024)}) {
        {
            QFile earlier(file);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier picture");
        }
        ASSERT_TRUE(disk.leaveFree(room));
        prompt.warnings.clear();
        const bool written = page.writeImage(file);
        EXPECT_EQ(written, room > 0);
        if (written) {
            const QImage back(file);
            EXPECT_EQ(back.size(), QSize(640, 540));
            EXPECT_EQ(back.pixelColor(320, 270), QColor(220, 30, 20));
        } else {
            ASSERT_EQ(prompt.warnings.size(), 1u);
            EXPECT_TRUE(prompt.warnings[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
                << prompt.warnings[0].text.toStdString();
            EXPECT_TRUE(prompt.warnings[0].text.endsWith(QStringLiteral("The earlier file was left as it was.")));
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("earlier picture"));
        }
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("picture.png")}) << "no partial file is left";
    }
}

TEST_F(PhotoRenderPages, AReadOnlyPictureIsRefusedAndKeptAsItWas)
{
    QTemporaryDir folder;
    PhotoRenderProgressPage page(nullptr, prompt);
    page.displayRenderedImage(picture());
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    {
        QFile earlier(file);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier picture");
    }
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(page.writeImage(file));
    ASSERT_EQ(prompt.warnings.size(), 1u);
    EXPECT_TRUE(prompt.warnings[0].text.contains(QString::fromLocal8Bit(std::strerror(EACCES))));
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("earlier picture"));
}

TEST_F(PhotoRenderPages, PrintingPutsThePictureOnOnePage)
{
    QTemporaryDir folder;
    PhotoRenderProgressPage page(nullptr, prompt);
    page.displayRenderedImage(picture());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("print.pdf")));
    page.printTo(printer);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("print.pdf"))});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegExp(QStringLiteral("Pages:\\s+1\\n"))));
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                              folder.filePath(QStringLiteral("print.pdf")),
                                              folder.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(raster.waitForFinished(20000));
    QImage pageImage(folder.filePath(QStringLiteral("page-1.png")));
    ASSERT_FALSE(pageImage.isNull());
    // The picture fills the page's width from its top-left corner: blue there, red further in.
    const int w = pageImage.width();
    const QColor corner = pageImage.pixelColor(w / 20, w / 20);
    const QColor centre = pageImage.pixelColor(w / 2, w * 270 / 640);
    EXPECT_GT(corner.blue(), 150);
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.blue(), 100);
}

TEST(PhotoRenderTimes, WholeSecondsThenMinutes)
{
    using namespace std::chrono;
    struct Case
    {
        nanoseconds duration;
        const char* text;
    };
    for (const Case c : {Case{milliseconds(400), "0 seconds"}, Case{seconds(1), "1 second"},
                         Case{milliseconds(1999), "1 second"}, Case{milliseconds(60900), "60 seconds"},
                         Case{seconds(61), "1 minute 1 second"}, Case{seconds(119), "1 minute 59 seconds"},
                         Case{seconds(120), "2 minutes 0 seconds"}, Case{hours(3), "180 minutes 0 seconds"}})
        EXPECT_EQ(PhotoRenderDialog::renderingTimeText(c.duration), QLatin1String(c.text)) << c.text;
}
