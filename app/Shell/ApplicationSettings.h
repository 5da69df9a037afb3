#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

class Config;
class OptimizerSettingsManager;

// Typed access to the user's preferences in the platform settings store. Each accessor opens
// the store for its one key, so a value written is read back at once; only the 3D gesture
// flag and the update interval are cached and written by save.
class ApplicationSettings : public QObject
{
    Q_OBJECT
public:
    enum eRenderID { DefaultRenderer = 0, LegacyOpenGL2Renderer = 1 };

    static constexpr const char* kApplicationName = "Plankvane 3D v5";
    static constexpr const char* kOrganizationName = "Plankvane Inc.";
    static constexpr const char* kOrganizationDomain = "plankvane.com";
    static constexpr const char* kProjectRelativeOrientation = "project-relative-orintation";
    static constexpr const char* kCornerPointConventionalCoordinates =
        "corner-point-conventional-coordinates";
    static constexpr int kCurrentDatabaseVersion = 5008;

    explicit ApplicationSettings(QObject* parent = nullptr);
    ~ApplicationSettings() override;

    // The settings of the running application object.
    static ApplicationSettings* instance();

    static QString applicationName();
    static QString organizationName();
    static QString organizationDomain();

    void load();
    // False when a configuration file could not be written; the settings store is written anyway.
    bool save();
    // Whether the destructor saves; a start that ended before the main window changed nothing.
    void setSaveOnExit(bool save) { m_saveOnExit = save; }
    Config* config() const;
    // Owned, built and destroyed with these settings.
    OptimizerSettingsManager* optimizerSettingsManager() const;

    bool enable3DAreaGestures() const { return m_enable3DAreaGestures; }
    void setEnable3DAreaGestures(bool value);
    int autoUpdateInterval() const { return m_autoUpdateInterval; }
    void setAutoUpdateInterval(int value);
    void setBackgroundColor(const QColor& color);

    int lastMaterialTypeFilter() const;
    void setLastMaterialTypeFilter(int filter);
    QString getCurrentWorkspace() const;
    void setCurrentWorkspace(QString name);
    bool useSimplifiedLighting() const;
    void setUseSimplifiedLighting(bool value);
    eRenderID currentRenderID() const;
    void setCurrentRenderId(eRenderID id);
    eRenderID preferredRenderId() const;
    void setPreferredRenderId(eRenderID id);
    bool spreadsheetShowMaterialInfoInBoardName() const;
    void setSpreadsheetSetShowMaterialInfoInBoardName(bool value) const;
    QString getAlternativeUpdateInfoSource() const;
    bool getUseRoundingToWholeWoodworkingFraction() const;
    void setUseRoundingToWholeWoodworkingFraction(bool value) const;
    int getRegistrationAttemptsNumber() const;
    void setRegistrationAttemptsNumber(int number) const;
    QString getUserFirstName() const;
    void setUserFirstName(const QString& name) const;
    QString getUserLastName() const;
    void setUserLastName(const QString& name) const;
    QString getUserEmail() const;
    void setUserEmail(const QString& email) const;
    QString getUserMobileNumber() const;
    void setUserMobileNumber(const QString& number) const;
    // The sign-up form's address (scheme and host); empty when none is configured.
    QString getSignUpFormLink() const;
    bool projectRelativeOrientation() const;
    void setProjectRelativeOrientation(bool value) const;
    bool cornerPointConventionalCoordinates() const;
    void setCornerPointConventionalCoordinates(bool value) const;

    QString databasePath();
    void setDatabasePath(const QString& path);
    int currentDatabaseVersion() const { return kCurrentDatabaseVersion; }
    QString getLogDirectory() const;

    // The addresses the Help menu opens.
    QString getQuickGuideAddress() const;
    QString getVideoLessonsAddress() const;
    QString getManualAddress() const;
    QString getSupportPageAddress() const;
    QString getSupportMailAddress() const;

signals:
    void sceneBackgroundColorChanged(QColor color);
    void enable3DAreaGesturesChanged(bool value);

private:
    std::unique_ptr<OptimizerSettingsManager> m_optimizerSettingsManager;
    bool m_enable3DAreaGestures = false;
    bool m_saveOnExit = true;
    int m_autoUpdateInterval = 1;
    QString m_databasePath;
};
