// The sign-up prompt over a network answering from memory: when it is offered, the Send
// button's rule and its warning lines, the request it sends, the form's refusal, a transport
// error, the thanks, and the counter each way of closing leaves; and the start's timer.

#include "DialogPrompt.h"
#include "MemoryNetwork.h"
#include "OnboardingFixture.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/ShellResources.h"
#include "Application/MainWindowController.h"
#include "ui/actions/ActionFactory.h"
#include "ui/dialogs/GetUserInfoDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const char* const kSettingsKeys[] = {"signup_form_link", "registration-attempts-number", "user-first-name",
                                     "user-last-name", "user-email", "user-mobile-number"};

class SignUp : public OnboardingFixture
{
protected:
    void SetUp() override
    {
        OnboardingFixture::SetUp();
        clearKeys();
        settings = std::make_unique<ApplicationSettings>();
        settings->setSaveOnExit(false);
        QSettings().setValue("signup_form_link", "https://forms.example.test");
    }

    void TearDown() override
    {
        settings.reset();
        clearKeys();
        OnboardingFixture::TearDown();
    }

    static void clearKeys()
    {
        QSettings store;
        for (const char* key : kSettingsKeys)
            store.remove(QString::fromLatin1(key));
    }

    static void setUser(const QString& first, const QString& last, const QString& email, const QString& phone)
    {
        QSettings store;
        store.setValue("user-first-name", first);
        store.setValue("user-last-name", last);
        store.setValue("user-email", email);
        store.setValue("user-mobile-number", phone);
    }

    int counter() const { return settings->getRegistrationAttemptsNumber(); }
    static QLineEdit* edit(const QWidget& dialog, const char* name) { return child<QLineEdit>(dialog, name); }

    // Whether the launch ran the prompt; a prompt that runs is closed through its window.
    bool launchShowsThePrompt()
    {
        bool shown = false;
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, qApp, [poll, &shown] {
            if (auto* dialog = qobject_cast<GetUserInfoDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->close();
            }
        });
        poll->start();
        GetUserInfoDialog::launchIfInternetIsReachable(nullptr);
        delete poll;
        return shown;
    }

    MemoryNetwork network;
    std::unique_ptr<ApplicationSettings> settings;
};

struct CounterRow
{
    const char* name;
    int counter;
    bool shown;
    int after;
};

class SignUpCounter : public SignUp, public ::testing::WithParamInterface<CounterRow>
{
};
}

TEST_P(SignUpCounter, DecidesWhetherTheLaunchShowsThePromptAndClosingCountsIt)
{
    const CounterRow& row = GetParam();
    settings->setRegistrationAttemptsNumber(row.counter);
    EXPECT_EQ(launchShowsThePrompt(), row.shown);
    EXPECT_EQ(counter(), row.after);
}

INSTANTIATE_TEST_SUITE_P(SignUp, SignUpCounter,
                         ::testing::Values(CounterRow{"NeverClosed", 0, true, 1},
                                           CounterRow{"ClosedTwice", 2, true, 3},
                                           CounterRow{"ClosedThreeTimes", 3, false, 3},
                                           CounterRow{"SignedUp", -1, false, -1},
                                           CounterRow{"OtherNegative", -5, true, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignUp, IsNeverOfferedWithoutTheNetworkOrAnHttpsAddress)
{
    network.reachable = false;
    EXPECT_FALSE(launchShowsThePrompt());
    network.reachable = true;
    for (const char* address : {"", "http://forms.example.test", "forms.example.test", "https://"}) {
        QSettings().setValue("signup_form_link", QString::fromLatin1(address));
        EXPECT_FALSE(GetUserInfoDialog::isOffered()) << address;
        EXPECT_FALSE(launchShowsThePrompt()) << address;
    }
    EXPECT_EQ(counter(), 0);
}

TEST_F(SignUp, EmptySettingsDisableSendWithThreeWarningLines)
{
    GetUserInfoDialog dialog;
    dialog.show();
    EXPECT_FALSE(child(dialog, "sendButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "First name is empty\nLast name is empty\nEmail is empty");
    EXPECT_EQ(edit(dialog, "firstNameLineEdit")->placeholderText(), "Name");
    EXPECT_EQ(edit(dialog, "mobileLineEdit")->placeholderText(), "Mobile Phone Number");

    QTest::keyClicks(edit(dialog, "mobileLineEdit"), "555 0100");
    EXPECT_FALSE(child(dialog, "sendButton")->isEnabled());
    QTest::keyClicks(edit(dialog, "firstNameLineEdit"), "Ann");
    QTest::keyClicks(edit(dialog, "lastNameLineEdit"), "Lee");
    QTest::keyClicks(edit(dialog, "emailLineEdit"), "ann@example");
    EXPECT_TRUE(child(dialog, "sendButton")->isEnabled());
    EXPECT_EQ(infoMessage(dialog), "Email is invalid");
    QTest::keyClicks(edit(dialog, "emailLineEdit"), ".com");
    EXPECT_TRUE(infoMessage(dialog).isEmpty());
    edit(dialog, "mobileLineEdit")->clear();
    EXPECT_TRUE(child(dialog, "sendButton")->isEnabled());
}

TEST_F(SignUp, SendsTheUserValuesEncodedAfterTheFormsFixedFields)
{
    setUser("Ann", "A&B #1+2%", "ann@example.com", "+1 555");
    GetUserInfoDialog dialog;
    dialog.show();
    ASSERT_TRUE(child(dialog, "sendButton")->isEnabled());
    QTest::mouseClick(child(dialog, "sendButton"), Qt::LeftButton);

    ASSERT_EQ(network.asked.size(), 1u);
    const QUrl& url = network.asked.front();
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "forms.example.test");
    EXPECT_EQ(url.path(), "/proc.php");
    EXPECT_TRUE(url.query(QUrl::FullyEncoded).contains("&jsonp=true&&firstname=Ann&"));
    QStringList keys;
    for (const auto& pair : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        keys << pair.first;
    EXPECT_EQ(keys, QStringList({"u", "f", "s", "c", "m", "act", "v", "or", "field[62][]", "field[62][]", "jsonp",
                                 "", "firstname", "lastname", "email", "phone"}));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("u"), "7B3E90C4A1D8F");
    EXPECT_EQ(query.queryItemValue("or"), "9e71c0d4b28f6a3e07d5c91b4f8e2a6c");
    EXPECT_EQ(query.allQueryItemValues("field[62][]", QUrl::FullyDecoded), QStringList({"~|", "Plankvane 3D"}));
    EXPECT_EQ(query.queryItemValue("lastname", QUrl::FullyDecoded), "A&B #1+2%");
    EXPECT_EQ(query.queryItemValue("phone", QUrl::FullyDecoded), "+1 555");

    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes.front().text, "Thanks for registering!");
    EXPECT_EQ(counter(), -1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(SignUp, TheFormsRefusalIsShownAndKeepsThePromptOpen)
{
    setUser("Ann", "Lee", "ann@example.com", "");
    settings->setRegistrationAttemptsNumber(1);
    network.body = "jsonp({\"message\": \"E-mail address is invalid.\"})";
    GetUserInfoDialog dialog;
    dialog.show();
    QTest::mouseClick(child(dialog, "sendButton"), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, "Error");
    EXPECT_EQ(prompt->warnings.front().text, "E-mail address is invalid.");
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(child(dialog, "sendButton")->isEnabled());
    EXPECT_EQ(counter(), 1);
}

TEST_F(SignUp, ATransportErrorOrAnErrorStatusWarnsAndKeepsTheCounter)
{
    setUser("Ann", "Lee", "ann@example.com", "");
    GetUserInfoDialog dialog;
    dialog.show();
    network.error = QNetworkReply::HostNotFoundError;
    QTest::mouseClick(child(dialog, "sendButton"), Qt::LeftButton);
    network.error = QNetworkReply::NoError;
    network.status = 500;
    QTest::mouseClick(child(dialog, "sendButton"), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), 2u);
    for (const auto& warning : prompt->warnings)
        EXPECT_TRUE(warning.text.startsWith("The sign-up could not be sent")) << warning.text.toStdString();
    EXPECT_TRUE(prompt->notes.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(counter(), 0);
    dialog.close();
    EXPECT_EQ(counter(), 1);
}

TEST_F(SignUp, TheStartArmsTheOneSecondTimerOnlyWhenThePromptIsOffered)
{
    initShellResources();
    ActionFactory actions;
    const struct
    {
        int counter;
        const char* address;
        bool armed;
    } rows[] = {{2, "https://forms.example.test", true},
                {3, "https://forms.example.test", false},
                {-1, "https://forms.example.test", false},
                {0, "", false}};
    for (const auto& row : rows) {
        settings->setRegistrationAttemptsNumber(row.counter);
        QSettings().setValue("signup_form_link", QString::fromLatin1(row.address));
        MainWindowController windowController(*prompt, actions);
        windowController.init();
        windowController.runApplicationUi();
        EXPECT_EQ(windowController.signUpTimer().isActive(), row.armed) << row.counter << row.address;
        EXPECT_EQ(windowController.signUpTimer().interval(), 1000);
        EXPECT_TRUE(windowController.signUpTimer().isSingleShot());
    }
}
