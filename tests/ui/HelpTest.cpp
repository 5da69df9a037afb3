/*
 * Checks which web address the help system opens, and when, for dialogs, wizards and windows that
 * use the event filter. Each test triggers help by a key, an event or a direct call and reads the
 * addresses collected in browser.opened. The address is always https with a fixed path; the topic
 * travels as the page query value and the host can come from a setting.
 */
#include "RowName.h"
#include "SettingsSandbox.h"
#include "UrlCatcher.h"

#include "ui/help/CHelpDialog.h"
#include "ui/help/CHelpFilter.h"
#include "ui/help/CHelpWizard.h"
#include "ui/help/HelpWidget.h"

#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <QUrlQuery>
#include <QWhatsThis>

#include <gtest/gtest.h>

namespace
{
QString page(const QUrl& url)
{
    // Full decoding is needed because the default form may leave reserved characters
    // percent-encoded, and the topic would not compare equal.
    return QUrlQuery(url).queryItemValue(QStringLiteral("page"), QUrl::FullyDecoded);
}

// gtest builds a new fixture for each test, so the list of opened addresses starts afresh.
class Help : public ::testing::Test
{
protected:
    SettingsSandbox settings;
    UrlCatcher browser;
};

TEST_F(Help, F1InAVisibleDialogOpensTheTopicsPage)
{
    CHelpDialog dialog(QStringLiteral("settings.html"));
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    field->setFocus();
    // The line edit has the focus, so the key must find its way from the child to the dialog.
    QTest::keyClick(field, Qt::Key_F1);

    ASSERT_EQ(browser.opened.size(), 1u);
    const QUrl url = browser.opened[0];
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), HelpWidget::kDefaultHost);
    EXPECT_EQ(url.path(), "/help/");
    EXPECT_EQ(page(url), "settings.html");
}

TEST_F(Help, F1InAHiddenDialogDoesNothing)
{
    CHelpDialog dialog(QStringLiteral("settings.html"));
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The event is delivered directly, so only the dialog's own visibility check can stop it.
    QCoreApplication::sendEvent(&dialog, &f1);
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(Help, WhatsThisModeOpensThePageInsteadOfStarting)
{
    CHelpDialog dialog(QStringLiteral("materials.html"), nullptr, Qt::WindowContextHelpButtonHint);
    dialog.show();
    QWhatsThis::enterWhatsThisMode();

    // The mode applies to the whole application, so it must be off again once the call returns;
    // the page opens in its place.
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(page(browser.opened[0]), "materials.html");
}

TEST_F(Help, AnEmptyTopicOpensTheAddressWithoutQuery)
{
    HelpWidget::showHelp(QString());
    ASSERT_EQ(browser.opened.size(), 1u);
    // Without a topic there must be no question mark either, since a bare one already counts as a
    // query.
    EXPECT_FALSE(browser.opened[0].hasQuery());
    EXPECT_EQ(browser.opened[0].toString(), QStringLiteral("https://%1/help/").arg(HelpWidget::kDefaultHost));
}

TEST_F(Help, TopicsAreEncodedAsQueryValues)
{
    const QUrl url = HelpWidget::helpAddress(QStringLiteral("a&b=c #d.html"));
    EXPECT_EQ(page(url), "a&b=c #d.html");
    // Left unencoded, the & would split the topic into two items and the # would start a fragment.
    EXPECT_EQ(QUrlQuery(url).queryItems().size(), 1);
    EXPECT_FALSE(url.hasFragment());
}

struct HostRow
{
    const char* name;
    const char* setting;
    const char* host;
};

// Adds only the parameter interface, because TestWithParam would bring in gtest's Test base a
// second time.
class HelpHost : public Help, public ::testing::WithParamInterface<HostRow>
{
};

TEST_P(HelpHost, ComesFromTheSettingWhenItIsAPlainHostName)
{
    // The setting is written before helpAddress() is called, as the host is looked up when the
    // address is built.
    QSettings().setValue(QLatin1String(HelpWidget::kHostSetting), QString::fromUtf8(GetParam().setting));
    const QUrl url = HelpWidget::helpAddress(QStringLiteral("x.html"));
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), GetParam().host);
    EXPECT_EQ(url.path(), "/help/");
}

// A value with a path, query or scheme is refused as a whole: it is not trimmed to its host part,
// and the default host is used.
INSTANTIATE_TEST_SUITE_P(Settings, HelpHost,
                         ::testing::Values(HostRow{"Unset", "", HelpWidget::kDefaultHost},
                                           HostRow{"OwnHost", "docs.example.org", "docs.example.org"},
                                           HostRow{"WithPathIsRefused", "evil.example/x?y", HelpWidget::kDefaultHost},
                                           HostRow{"WithSchemeIsRefused", "http://evil.example",
                                                   HelpWidget::kDefaultHost}),
                         rowName);

TEST_F(Help, TheFilterGivesAnyVisibleWindowItsTopic)
{
    QWidget window;
    CHelpFilter filter(QStringLiteral("layouts.html"));
    window.installEventFilter(&filter);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // The window is still hidden, so the filter must ignore this key; the same key counts once the
    // window is shown.
    QCoreApplication::sendEvent(&window, &f1);
    EXPECT_TRUE(browser.opened.empty());

    window.show();
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(page(browser.opened[0]), "layouts.html");
}

TEST_F(Help, TheWizardOpensItsTopicOnF1)
{
    CHelpWizard wizard(QStringLiteral("wizard.html"));
    // The wizard takes ownership of the page.
    wizard.addPage(new QWizardPage);
    wizard.show();
    QTest::keyClick(&wizard, Qt::Key_F1);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(page(browser.opened[0]), "wizard.html");
}
}
