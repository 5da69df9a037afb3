#include "ModalStep.h"
#include "TempConfiguration.h"
#include "UnwritableFolder.h"
#include "../commands/ControllerFixture.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/IRenderEngine.h"
#include "ui/dialogs/CurrencyDelegate.h"
#include "ui/dialogs/SettingsDialog.h"
#include "updater/SoftwareUpdater.h"

#include <QFile>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStringListModel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

namespace
{
constexpr int kYes = 0;
constexpr int kKeepOpen = 1;

const QString kDiscardQuestion =
    QStringLiteral("Changes are made. Are you sure you want to close this window and discard changes?");

// Keeps what the dialog hands to the 3D engine.
class RecordingEngine : public IRenderEngine
{
public:
    bool start(const Options&, QString&) override { return true; }
    bool startShaderSystem(QString&) override { return true; }
    void setPixelRatio(qreal) override {}
    void setMainLightColor(const QColor& color) override { light = color; }
    void setZoomSteps(int steps) override { zoom = steps; }
    void stop() override {}

    QColor light;
    int zoom = 0;
};

// Runs after the modal loop of a colour dialog has started: picks the colour and accepts.
[[nodiscard]] std::unique_ptr<QTimer> pickColorWhenAsked(const QColor& color)
{
    return whenDialogUp<QColorDialog>([color](QColorDialog& dialog) {
        dialog.setCurrentColor(color);
        dialog.accept();
    });
}

class SettingsDialogTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        files.config().m_zoomAmount = 4;
        files.config().m_autoSave = true;
        files.config().m_currencies = {QStringLiteral("EUR"), QStringLiteral("USD")};
    }

    void TearDown() override
    {
        dialog.reset();
        IRenderEngine::setRunning(nullptr);
        ControllerFixture::TearDown();
    }

    void open()
    {
        dialog = std::make_unique<SettingsDialog>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    const Ui_SettingsDialog& ui() const { return dialog->form(); }
    bool applyEnabled() const { return ui().btnApply->isEnabled(); }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void clickBox(QAbstractButton* box) { ::clickBox(box); }

    void moveSlider(Qt::Key key, int steps)
    {
        ui().zoomingHorizontalSlider->setFocus();
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(ui().zoomingHorizontalSlider, key);
    }

    QStringList listedCurrencies() const
    {
        return static_cast<QStringListModel*>(ui().currenciesView->model())->stringList();
    }

    QRect rowRect(int row) const { return ui().currenciesView->visualRect(ui().currenciesView->model()->index(row, 0)); }

    QPoint deleteIconOf(int row) const
    {
        QStyleOptionViewItem option;
        option.initFrom(ui().currenciesView);
        option.rect = rowRect(row);
        return CurrencyDelegate::deleteIconRect(option).center();
    }

    QStringList discardQuestions() const
    {
        QStringList asked;
        for (const ScriptedPrompt::Question& question : prompt->questions)
            asked << question.text;
        return asked;
    }

    TempConfiguration files;
    ApplicationSettings settings;
    std::unique_ptr<SettingsDialog> dialog;
};

TEST_F(SettingsDialogTest, UntouchedDialogClosesWithoutAQuestion)
{
    open();
    EXPECT_FALSE(applyEnabled());
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());

    open();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(prompt->questions.empty());
}

TEST_F(SettingsDialogTest, ZoomMovedAndBackStillAsksBeforeDiscarding)
{
    open();
    moveSlider(Qt::Key_Right, 2);
    EXPECT_EQ(ui().zoomingLevelLabel->text(), QStringLiteral("Zoom Level: 6"));
    moveSlider(Qt::Key_Left, 2);
    EXPECT_EQ(ui().zoomingHorizontalSlider->value(), 4);
    EXPECT_TRUE(applyEnabled());

    prompt->answers = {kKeepOpen, kKeepOpen, kYes};
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(discardQuestions(), QStringList({kDiscardQuestion, kDiscardQuestion, kDiscardQuestion}));
    EXPECT_EQ(files.config().m_zoomAmount, 4);
}

struct IntervalRow
{
    const char* name;
    int stored;
    const char* checked;
};

class StoredInterval : public SettingsDialogTest, public ::testing::WithParamInterface<IntervalRow>
{
};

TEST_P(StoredInterval, ChecksExactlyOneRadioButton)
{
    settings.setAutoUpdateInterval(GetParam().stored);
    open();
    QStringList checked;
    for (QRadioButton* radio :
         {ui().updateRadioDaily, ui().updateRadioWeekly, ui().updateRadioMonthly, ui().updateRadioDontCheck})
        if (radio->isChecked())
            checked << radio->text();
    EXPECT_EQ(checked, QStringList{QString::fromLatin1(GetParam().checked)});
    EXPECT_FALSE(applyEnabled());
}

INSTANTIATE_TEST_SUITE_P(Intervals, StoredInterval,
                         ::testing::Values(IntervalRow{"Daily", 1, "daily"}, IntervalRow{"Weekly", 2, "weekly"},
                                           IntervalRow{"Monthly", 3, "monthly"},
                                           IntervalRow{"Never", 0, "don't check"},
                                           IntervalRow{"OutOfRange", 7, "don't check"},
                                           IntervalRow{"Negative", -1, "don't check"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(SettingsDialogTest, DontCheckStoresZeroAndSwitchesAutomaticChecksOff)
{
    settings.setAutoUpdateInterval(2);
    SoftwareUpdater updater;
    updater.setAutoUpdateCheckInterval(604800);
    updater.setAutoUpdateEnabled(true);
    open();
    clickBox(ui().updateRadioDontCheck);
    ASSERT_TRUE(applyEnabled());
    click(ui().btnApply);

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(QSettings().value(QStringLiteral("auto-update-interval")).toInt(), 0);
    EXPECT_FALSE(updater.autoUpdateEnabled());
    EXPECT_EQ(updater.autoUpdateCheckInterval(), 86400u);
}

TEST_F(SettingsDialogTest, LegacyRendererIsStoredAtOnceAndKeptAfterCancel)
{
    open();
    EXPECT_FALSE(ui().rendererChangeHintLabel->isVisible());
    ui().rendererCombo->setFocus();
    QTest::keyClick(ui().rendererCombo, Qt::Key_Down);
    EXPECT_TRUE(ui().rendererChangeHintLabel->isVisible());
    EXPECT_EQ(QSettings().value(QStringLiteral("preferred-renderer-id")).toInt(), 1);

    QTest::keyClick(ui().rendererCombo, Qt::Key_Up);
    EXPECT_FALSE(ui().rendererChangeHintLabel->isVisible());
    QTest::keyClick(ui().rendererCombo, Qt::Key_Down);
    click(ui().btnCancel);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(QSettings().value(QStringLiteral("preferred-renderer-id")).toInt(), 1);

    open();
    EXPECT_EQ(ui().rendererCombo->currentIndex(), 1);
    EXPECT_TRUE(ui().rendererChangeHintLabel->isVisible());
}

TEST_F(SettingsDialogTest, RestartLinkEndsTheEventLoopWithTheRestartCode)
{
    open();
    QTimer::singleShot(0, ui().rendererChangeHintLabel,
                       [this] { emit ui().rendererChangeHintLabel->linkActivated(QStringLiteral("/")); });
    // The application's own loop, which clears the request to end once it has ended, so later
    // modal loops still run.
    EXPECT_EQ(QCoreApplication::exec(), 1024);
}

TEST_F(SettingsDialogTest, DeleteIconRemovesTheRowAndTextOnlySelects)
{
    open();
    ASSERT_EQ(listedCurrencies(), QStringList({"EUR", "USD"}));
    QWidget* viewport = ui().currenciesView->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowRect(1).topLeft() + QPoint(12, rowRect(1).height() / 2));
    EXPECT_EQ(listedCurrencies(), QStringList({"EUR", "USD"}));
    EXPECT_EQ(ui().currenciesView->currentIndex().row(), 1);
    EXPECT_FALSE(applyEnabled());

    QTest::mouseClick(viewport, Qt::LeftButton, {}, deleteIconOf(0));
    EXPECT_EQ(listedCurrencies(), QStringList({"USD"}));
    EXPECT_TRUE(applyEnabled());
}

TEST_F(SettingsDialogTest, CurrencyAddedTwiceIsStoredOnce)
{
    open();
    EXPECT_FALSE(ui().addCurrencyBtn->isEnabled());
    for (int i = 0; i < 2; ++i) {
        QTest::keyClicks(ui().currencyLineEdit, QStringLiteral("CAD"));
        click(ui().addCurrencyBtn);
        EXPECT_TRUE(ui().currencyLineEdit->text().isEmpty());
    }
    EXPECT_EQ(listedCurrencies(), QStringList({"CAD", "CAD", "EUR", "USD"}));
    click(ui().btnApply);

    open();
    EXPECT_EQ(listedCurrencies(), QStringList({"CAD", "EUR", "USD"}));
}

TEST_F(SettingsDialogTest, NewBackgroundColourIsAnnouncedOnceBeforeTheDialogCloses)
{
    const QColor chosen(QStringLiteral("#336699"));
    open();
    std::vector<bool> openWhenAnnounced;
    QObject::connect(&settings, &ApplicationSettings::sceneBackgroundColorChanged, dialog.get(),
                     [&] { openWhenAnnounced.push_back(dialog->isVisible()); });
    const auto poll = pickColorWhenAsked(chosen);
    click(ui().changeBackgroundColorBtn);
    EXPECT_EQ(ui().changeBackgroundColorBtn->text(), QStringLiteral("#336699"));
    EXPECT_NE(files.config().m_backgroundColor, chosen) << "nothing changes before Apply";
    click(ui().btnApply);

    EXPECT_EQ(openWhenAnnounced, std::vector<bool>{true});
    EXPECT_EQ(files.config().m_backgroundColor, chosen);
}

TEST_F(SettingsDialogTest, ApplyWithTheStoredBackgroundAnnouncesNoColourButOneSettingsRecord)
{
    recordBroadcasts();
    open();
    QSignalSpy colours(&settings, &ApplicationSettings::sceneBackgroundColorChanged);
    clickBox(ui().autoSaveCheckBox);
    click(ui().btnApply);
    EXPECT_EQ(colours.count(), 0);
    EXPECT_EQ(broadcasts, std::vector<std::string>{"37 "});
    EXPECT_FALSE(files.config().m_autoSave);
}

TEST_F(SettingsDialogTest, LightColourAndZoomReachTheEngineAtOnceAndStayAfterCancel)
{
    RecordingEngine engine;
    IRenderEngine::setRunning(&engine);
    const QColor light(QStringLiteral("#ffcc00"));
    open();
    const auto poll = pickColorWhenAsked(light);
    click(ui().changeLightColorBtn);
    moveSlider(Qt::Key_Right, 3);
    EXPECT_EQ(engine.light, light);
    EXPECT_EQ(engine.zoom, 7);

    prompt->answers = {kYes};
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(files.config().m_lightColor, light);
    EXPECT_EQ(files.config().m_zoomAmount, 4) << "the stored zoom changes only on Apply";
}

TEST_F(SettingsDialogTest, UnwritableConfigurationIsReportedAndTheDialogStaysOpen)
{
    recordBroadcasts();
    open();
    files.makeUnwritable();
    clickBox(ui().autoSaveCheckBox);
    click(ui().btnApply);
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings.front().text.contains(QStringLiteral("could not be written")));
    EXPECT_TRUE(broadcasts.empty());
    EXPECT_TRUE(applyEnabled());
}
}

namespace
{
// The dialog stays open and names the file and the system's reason; the file keeps every byte.
TEST_F(SettingsDialogTest, ApplyOverAReadOnlyConfigurationIsToldAndKeepsTheEarlierFile)
{
    ASSERT_TRUE(files.config()._save());
    QFile earlier(files.configFile());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();
    ASSERT_TRUE(QFile::setPermissions(files.configFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    open();
    moveSlider(Qt::Key_Right, 2);
    click(ui().btnApply);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_TRUE(prompt->warnings[0].text.endsWith("PV_V21.config: " + QString::fromLocal8Bit(std::strerror(EACCES))
                                                  + "\nThe earlier file was left as it was."))
        << prompt->warnings[0].text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
}
} // namespace

namespace
{
// A data folder that cannot be made is named with the system's reason, not as a missing file.
class SettingsInAFolderThatCannotBeMade : public SettingsDialogTest,
                                          public ::testing::WithParamInterface<UnwritableFolder::Means>
{
};

TEST_P(SettingsInAFolderThatCannotBeMade, ApplyTellsWhichFolderAndWhy)
{
    QTemporaryDir parent;
    const UnwritableFolder blocked(GetParam(), parent.path());
    if (!blocked.skipReason().empty())
        GTEST_SKIP() << blocked.skipReason();
    const QString folder = blocked.folder(QStringLiteral("Plankvane 3D v5"));
    files.config().m_dataFolder = folder;
    files.config().m_configFilePath = Config::getPath(folder, QStringLiteral("PV_V21.config"));
    files.config().m_currenciesFilePath = Config::getPath(folder, QStringLiteral("PV_V21_add.config"));
    open();
    moveSlider(Qt::Key_Right, 2);
    click(ui().btnApply);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    const QString text = prompt->warnings.front().text;
    EXPECT_TRUE(text.contains("The folder " + folder + " cannot be made: " + blocked.systemText())) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << text.toStdString();
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Means, SettingsInAFolderThatCannotBeMade, UnwritableFolder::everyMeans(), UnwritableFolder::nameOf);
} // namespace
