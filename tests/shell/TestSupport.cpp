/*
 * Points the test binary's data, configuration and settings at a temporary folder and records Qt
 * messages on request. The environment object is registered during static initialisation, so its
 * setup runs before the first test. A capture installs a handler that fills two file-wide buffers,
 * and its destructor puts the earlier handler back. Buffers and saved handler are shared, so
 * captures must not overlap.
 */
#include "TestSupport.h"

#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"

#include <QCoreApplication>
#include <QSettings>

#include <utility>
#include <vector>

namespace
{
std::vector<std::pair<QtMsgType, QString>> g_captured;
QStringList g_texts;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    g_captured.emplace_back(type, text);
    g_texts << text;
}

// Every test of this binary runs against temporary folders and a temporary settings store,
// never the user's own.
class ShellTestEnvironment : public ::testing::Environment
{
public:
    // The paths and application names have to be set before the configuration is first asked for
    // below.
    void SetUp() override
    {
        qputenv("XDG_DATA_HOME", (m_root.path() + "/data").toUtf8());
        qputenv("XDG_DATA_DIRS", (m_root.path() + "/system").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_root.path() + "/config");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_root.path() + "/config");
        QCoreApplication::setOrganizationName(ApplicationSettings::organizationName());
        QCoreApplication::setOrganizationDomain(ApplicationSettings::organizationDomain());
        QCoreApplication::setApplicationName(ApplicationSettings::applicationName());
        // The process-wide configuration lives in the temporary data folder for every test.
        Config::instance();
    }

private:
    QTemporaryDir m_root;
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new ShellTestEnvironment);
}

MessageCapture::MessageCapture()
{
    g_captured.clear();
    g_texts.clear();
    g_previous = qInstallMessageHandler(capture);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(g_previous);
}

const QStringList& MessageCapture::messages() const
{
    // The reference is to the shared list, which grows while the handler is installed and is
    // emptied by the next capture.
    return g_texts;
}

bool MessageCapture::contains(QtMsgType type, const QString& part) const
{
    for (const auto& [messageType, text] : g_captured) {
        if (messageType == type && text.contains(part))
            return true;
    }
    return false;
}
