/*
 * Reads and writes the user's preferences through short-lived QSettings objects, each getter
 * carrying the fallback for a key that was never stored. QSettings finds its store by the
 * organization and application names of the running application, so these must be set before the
 * object is built, because the constructor already loads. The two cached values go back to the
 * store in save, which the destructor runs unless told not to. Save also writes the configuration
 * files through Config and the renderer's settings, if there is an engine. The scene's background
 * colour is kept in Config; only its change signal is sent from here.
 */
#include "Shell/ApplicationSettings.h"

#include "Shell/Config.h"
#include "Shell/OptimizerSettingsManager.h"
#include "SettingsManager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace
{
// The most recently built object. The constructor sets it, and the destructor clears it only while
// it still points to the object being destroyed, so an older object that goes away later leaves a
// newer one registered.
ApplicationSettings* g_instance = nullptr;

// These texts are the stored names of the preferences. After a change to one, values saved under
// the old text are no longer found and the getters return their fallbacks.
const QString kEnable3DAreaGestures = QStringLiteral("enable-3d-area-gestures");
const QString kAutoUpdateInterval = QStringLiteral("auto-update-interval");
const QString kLastMaterialTypeFilter = QStringLiteral("last-used-material-type-filter");
const QString kCurrentWorkspaceName = QStringLiteral("current-workspace-name");
const QString kUseSimplifiedLighting = QStringLiteral("use-simplified-lighting");
const QString kCurrentRendererId = QStringLiteral("current-renderer-id");
const QString kPreferredRendererId = QStringLiteral("preferred-renderer-id");
const QString kShowMaterialInfoInBoardName =
    QStringLiteral("spreadsheet-show-material-info-in-board-name");
const QString kAppcastLink = QStringLiteral("appcast_link");
const QString kSignUpFormLink = QStringLiteral("signup_form_link");
// The misspelt keys are the ones users' stores already hold.
const QString kUseRoundingToWholeFraction =
    QStringLiteral("use-rounding-to-whole-woodworking-fractin");
const QString kDatabasePath = QStringLiteral("database-path");
const QString kRegistrationAttempts = QStringLiteral("registration-attempts-number");
const QString kUserFirstName = QStringLiteral("user-first-name");
const QString kUserLastName = QStringLiteral("user-last-name");
const QString kUserEmail = QStringLiteral("user-email");
const QString kUserMobileNumber = QStringLiteral("user-mobile-number");
// This and the next constant are values rather than keys: the workspace assumed when none is
// stored, and the name of the database file inside the data folder.
const QString kDefaultWorkspace = QStringLiteral("standards");
const QString kDatabaseFileName = QStringLiteral("woodworking.local.db3");
const QString kQuickGuideAddress = QStringLiteral("help-quick-guide-address");
const QString kVideoLessonsAddress = QStringLiteral("help-video-lessons-address");
const QString kManualAddress = QStringLiteral("help-manual-address");
const QString kSupportPageAddress = QStringLiteral("help-support-page-address");
const QString kSupportMailAddress = QStringLiteral("help-support-mail-address");

// A key that is absent gives the fallback without storing it, so a fallback changed later also
// reaches users who never set the value.
QVariant readKey(const QString& key, const QVariant& fallback = QVariant())
{
    return QSettings().value(key, fallback);
}

void writeKey(const QString& key, const QVariant& value)
{
    QSettings().setValue(key, value);
}
}

ApplicationSettings::ApplicationSettings(QObject* parent)
    : QObject(parent)
    , m_optimizerSettingsManager(std::make_unique<OptimizerSettingsManager>())
{
    // Registered before load, so code reached from there can already use instance().
    g_instance = this;
    load();
}

// Saving comes first, while the object is still registered and its members, the optimizer settings
// among them, are still alive.
ApplicationSettings::~ApplicationSettings()
{
    if (m_saveOnExit)
        save();
    if (g_instance == this)
        g_instance = nullptr;
}

ApplicationSettings* ApplicationSettings::instance()
{
    return g_instance;
}

QString ApplicationSettings::applicationName()
{
    return QString::fromLatin1(kApplicationName);
}

QString ApplicationSettings::organizationName()
{
    return QString::fromLatin1(kOrganizationName);
}

QString ApplicationSettings::organizationDomain()
{
    return QString::fromLatin1(kOrganizationDomain);
}

// The current member values serve as fallbacks, so on a first start the flag stays false and the
// interval 1. Calling it again discards changes that save has not yet written.
void ApplicationSettings::load()
{
    m_enable3DAreaGestures = readKey(kEnable3DAreaGestures, m_enable3DAreaGestures).toBool();
    m_autoUpdateInterval = readKey(kAutoUpdateInterval, m_autoUpdateInterval).toInt();
}

bool ApplicationSettings::save()
{
    // The result is only remembered here: a configuration file that fails must not keep the other
    // settings from being stored.
    const bool written = config()->_save();
    QSettings settings;
    settings.setValue(kEnable3DAreaGestures, m_enable3DAreaGestures);
    settings.setValue(kAutoUpdateInterval, m_autoUpdateInterval);
    // There may be no engine, for instance when the program ends early; its settings are then left
    // as they were stored.
    if (render::SettingsManager* renderSettings = render::SettingsManager::engineInstance())
        renderSettings->serialize();
    return written;
}

// The first call builds the configuration and reads its files, so even a plain getter that comes
// through here can touch the disk.
Config* ApplicationSettings::config() const
{
    return Config::instance();
}

OptimizerSettingsManager* ApplicationSettings::optimizerSettingsManager() const
{
    return m_optimizerSettingsManager.get();
}

// Setting the value it already has sends no signal. A change is announced at once but reaches the
// store only with the next save.
void ApplicationSettings::setEnable3DAreaGestures(bool value)
{
    if (value == m_enable3DAreaGestures)
        return;
    m_enable3DAreaGestures = value;
    emit enable3DAreaGesturesChanged(value);
}

void ApplicationSettings::setAutoUpdateInterval(int value)
{
    m_autoUpdateInterval = value;
}

void ApplicationSettings::setBackgroundColor(const QColor& color)
{
    Config* configuration = config();
    if (configuration->m_backgroundColor == color)
        return;
    // Stored before the signal, so that a slot which asks the configuration sees the new colour.
    // The file gets it when the configuration is saved.
    configuration->m_backgroundColor = color;
    emit sceneBackgroundColorChanged(color);
}

int ApplicationSettings::lastMaterialTypeFilter() const
{
    // Without a stored filter the result is -1.
    return readKey(kLastMaterialTypeFilter, -1).toInt();
}

void ApplicationSettings::setLastMaterialTypeFilter(int filter)
{
    writeKey(kLastMaterialTypeFilter, filter);
}

QString ApplicationSettings::getCurrentWorkspace() const
{
    return readKey(kCurrentWorkspaceName, kDefaultWorkspace).toString();
}

void ApplicationSettings::setCurrentWorkspace(QString name)
{
    writeKey(kCurrentWorkspaceName, name);
}

bool ApplicationSettings::useSimplifiedLighting() const
{
    return readKey(kUseSimplifiedLighting, true).toBool();
}

void ApplicationSettings::setUseSimplifiedLighting(bool value)
{
    writeKey(kUseSimplifiedLighting, value);
}

// The store holds the enumerator's number, 1 for LegacyOpenGL2Renderer, so the numbers in
// eRenderID must stay as they are once users have stored them. An absent key gives
// DefaultRenderer.
ApplicationSettings::eRenderID ApplicationSettings::currentRenderID() const
{
    return static_cast<eRenderID>(readKey(kCurrentRendererId, DefaultRenderer).toInt());
}

void ApplicationSettings::setCurrentRenderId(eRenderID id)
{
    writeKey(kCurrentRendererId, static_cast<int>(id));
}

// Kept under its own key, independent of the current renderer: setting one does not change the
// other.
ApplicationSettings::eRenderID ApplicationSettings::preferredRenderId() const
{
    return static_cast<eRenderID>(readKey(kPreferredRendererId, DefaultRenderer).toInt());
}

void ApplicationSettings::setPreferredRenderId(eRenderID id)
{
    writeKey(kPreferredRendererId, static_cast<int>(id));
}

bool ApplicationSettings::spreadsheetShowMaterialInfoInBoardName() const
{
    return readKey(kShowMaterialInfoInBoardName, false).toBool();
}

// This and the setters below can be const because the value goes straight to the store and no
// member changes.
void ApplicationSettings::setSpreadsheetSetShowMaterialInfoInBoardName(bool value) const
{
    writeKey(kShowMaterialInfoInBoardName, value);
}

// Empty unless the key is present in the store; this class only reads it.
QString ApplicationSettings::getAlternativeUpdateInfoSource() const
{
    return readKey(kAppcastLink, QString()).toString();
}

bool ApplicationSettings::getUseRoundingToWholeWoodworkingFraction() const
{
    return readKey(kUseRoundingToWholeFraction, false).toBool();
}

void ApplicationSettings::setUseRoundingToWholeWoodworkingFraction(bool value) const
{
    writeKey(kUseRoundingToWholeFraction, value);
}

int ApplicationSettings::getRegistrationAttemptsNumber() const
{
    return readKey(kRegistrationAttempts, 0).toInt();
}

void ApplicationSettings::setRegistrationAttemptsNumber(int number) const
{
    writeKey(kRegistrationAttempts, number);
}

QString ApplicationSettings::getUserFirstName() const
{
    return readKey(kUserFirstName, QString()).toString();
}

void ApplicationSettings::setUserFirstName(const QString& name) const
{
    writeKey(kUserFirstName, name);
}

QString ApplicationSettings::getUserLastName() const
{
    return readKey(kUserLastName, QString()).toString();
}

void ApplicationSettings::setUserLastName(const QString& name) const
{
    writeKey(kUserLastName, name);
}

QString ApplicationSettings::getUserEmail() const
{
    return readKey(kUserEmail, QString()).toString();
}

void ApplicationSettings::setUserEmail(const QString& email) const
{
    writeKey(kUserEmail, email);
}

QString ApplicationSettings::getUserMobileNumber() const
{
    return readKey(kUserMobileNumber, QString()).toString();
}

void ApplicationSettings::setUserMobileNumber(const QString& number) const
{
    writeKey(kUserMobileNumber, number);
}

QString ApplicationSettings::getSignUpFormLink() const
{
    return readKey(kSignUpFormLink, QString()).toString();
}

// The key comes from a public constant of the class, so other code can name the same entry. On
// when nothing is stored, unlike the corner point option below, which is off.
bool ApplicationSettings::projectRelativeOrientation() const
{
    return readKey(QString::fromLatin1(kProjectRelativeOrientation), true).toBool();
}

void ApplicationSettings::setProjectRelativeOrientation(bool value) const
{
    writeKey(QString::fromLatin1(kProjectRelativeOrientation), value);
}

bool ApplicationSettings::cornerPointConventionalCoordinates() const
{
    return readKey(QString::fromLatin1(kCornerPointConventionalCoordinates), false).toBool();
}

void ApplicationSettings::setCornerPointConventionalCoordinates(bool value) const
{
    writeKey(QString::fromLatin1(kCornerPointConventionalCoordinates), value);
}

// The first answer is kept for the life of the object, so later calls do not read the store.
// Without a stored path the database file in the configuration's data folder is used.
QString ApplicationSettings::databasePath()
{
    if (!m_databasePath.isEmpty())
        return m_databasePath;
    m_databasePath = readKey(kDatabasePath).toString();
    if (m_databasePath.isEmpty()) {
        m_databasePath = QStringLiteral("%1/%2").arg(config()->m_dataFolder, kDatabaseFileName);
        // The default is stored only if the file already exists. Otherwise the key stays empty,
        // the path is still returned, and the next start works out the default again.
        setDatabasePath(m_databasePath);
    }
    return m_databasePath;
}

// A path to nothing is refused with a warning and the stored one stays, so the store does not come
// to name a file that was absent when it was set.
void ApplicationSettings::setDatabasePath(const QString& path)
{
    if (QFileInfo::exists(path)) {
        qInfo() << "Database path is set to" << path;
        writeKey(kDatabasePath, path);
    } else {
        qWarning() << "Database path is invalid" << path;
    }
}

// Only builds the path; the folder is not created here.
QString ApplicationSettings::getLogDirectory() const
{
    return config()->m_dataFolder + QDir::separator() + QStringLiteral("logs");
}

// This and the addresses below are built in, but a value stored under the key takes precedence, so
// they can be redirected without a new build.
QString ApplicationSettings::getQuickGuideAddress() const
{
    return readKey(kQuickGuideAddress, QStringLiteral("https://www.plankvane.com/videos/quick-guide")).toString();
}

QString ApplicationSettings::getVideoLessonsAddress() const
{
    return readKey(kVideoLessonsAddress, QStringLiteral("https://www.plankvane.com/videos/lessons")).toString();
}

QString ApplicationSettings::getManualAddress() const
{
    return readKey(kManualAddress, QStringLiteral("https://www.plankvane.com/docs/plankvane-manual.pdf")).toString();
}

QString ApplicationSettings::getSupportPageAddress() const
{
    return readKey(kSupportPageAddress, QStringLiteral("https://www.plankvane.com/support")).toString();
}

// A bare mail address, without a scheme in front.
QString ApplicationSettings::getSupportMailAddress() const
{
    return readKey(kSupportMailAddress, QStringLiteral("support@plankvane.com")).toString();
}
