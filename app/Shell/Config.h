#pragma once

#include "Shell/HeightWidth.h"
#include "Shell/Preset.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <string>

class QDomDocument;
class QDomElement;

// Build month of the library as "yyyy.MM".
QString currentBuildVersion();

// Process-wide configuration: data folders, build texts, the options of the configuration
// file, the stock sizes, the presets and the currencies. Fields are read and written directly
// by their users; a change reaches the files only through _save.
class Config
{
public:
    static Config* instance();
    static Config* m_Instance;

    Config();
    ~Config();
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    static QString getAppDataFolder(bool machineWide);
    static QString getPath(const QString& folder, const QString& fileName);
    static QString getAddonsFolderPath();
    static QString svnLastRev();
    static QString svnLastDate();
    static QString buildVersion();
    static QString buildCommit();

    // The material's texture file inside the stock textures folder. Any type with a
    // getPath() giving the UTF-8 file name will do.
    template <class Material>
    QString getMaterialPath(const Material& material) const
    {
        const std::string name = material.getPath();
        return getPath(m_stockTexturesFolder, QString::fromStdString(name));
    }

    void _load(const QString& path, bool materialsOnly);
    // False when either file could not be written (each failure is logged); saveError() then
    // names the first file and says why, and that file keeps its earlier content; or, when the
    // data folder cannot be made, names the folder and says why.
    bool _save();
    const QString& saveError() const { return m_saveError; }
    QDomElement SerializeMaterialsSize(QDomDocument& document) const;
    QDomElement SerializePreset(QDomDocument& document) const;
    QDomElement SerializeCurrencies(QDomDocument& document) const;

    // What AddSize returns for a size it refuses.
    static constexpr int kNoSizeId = -1;

    // The id of the stored size (or of the equal one found with checkDuplicates), or
    // kNoSizeId when a size or cost is no finite number. ChangeSize leaves a size unchanged
    // for such values.
    int AddSize(int materialId, double width, double height, double thickness, int grainDirection,
                const QString& supplier, int units, float costPerUnit, float costPerVolume,
                const QString& currency, bool show, const QString& notes, bool checkDuplicates);
    bool SizeHasDublicate(int materialId, double width, double height, double thickness,
                          int grainDirection, const QString& supplier, int units, float costPerUnit,
                          float costPerVolume, const QString& currency, bool show,
                          const QString& notes) const;
    void ChangeSize(int id, int materialId, double width, double height, double thickness,
                    int grainDirection, const QString& supplier, int units, float costPerUnit,
                    float costPerVolume, const QString& currency, bool show, const QString& notes);
    void DeleteSize(int id);
    void DeleteSizesWithTextureId(int materialId);
    bool FindSizesDuplicates(QList<HeightWidth>& duplicates, int units) const;
    // The one stock-size table that everything offered, cut, costed, bought and reported reads:
    // per material of the current model, its stored sizes (key kStoredSizeKeyBase + stored id)
    // and its own size (key: the material's key in the model's material collection). Every
    // record is in the project's units (lengths through LengthUnits::convert, costs per volume
    // between mm³ and board feet, costs per unit as they are); a record of unknown units is
    // left out and logged. Empty without a model; the stored sizes are not touched.
    std::map<int, HeightWidth> SizesTable() const;
    static constexpr int kStoredSizeKeyBase = 1 << 30;
    // Whether a key of SizesTable names a stored size rather than a material's own.
    static bool isStoredSizeKey(int key);

    static int AddMaterialSize(int materialId, double width, double height, double thickness,
                               int grainDirection, const QString& supplier, int units,
                               float costPerUnit, float costPerVolume, const QString& currency,
                               bool show, const QString& notes, bool checkDuplicates);
    static bool materialSizeHasDublicate(int materialId, double width, double height,
                                         double thickness, int grainDirection,
                                         const QString& supplier, int units, float costPerUnit,
                                         float costPerVolume, const QString& currency, bool show,
                                         const QString& notes);
    static void ChangeMaterialSize(int id, int materialId, double width, double height,
                                   double thickness, int grainDirection, const QString& supplier,
                                   int units, float costPerUnit, float costPerVolume,
                                   const QString& currency, bool show, const QString& notes);

    void AddPreset(const QString& name, const Preset& preset);
    void DeletePres(const QString& name);
    static Preset& getPreset(const QString& name);
    QStringList getJoineryPresetsNames() const;
    QStringList getContourEdgingPresetsNames() const;

    static QStringList getCurrencies();
    static void setCurrencies(QStringList&& currencies);
    void addCurrencyPrivate(const QString& currency);
    void removeCurrencyPrivate(const QString& currency);

    QString m_machineDataFolder;
    QString m_dataFolder;
    QString m_configFilePath;
    QString m_currenciesFilePath;
    QString m_saveError;
    QString m_legacyLogFilePath;
    QString m_dbBackupsFolder;
    QString m_stockTexturesFolder;
    QString m_userTexturesFolder;
    QString m_version;
    QString m_reportSettingsFilePath;
    int m_lastShownMessage = 0;
    bool m_showConfigurationAtStartup = false;
    bool m_trackTimeAtStartup = true;
    bool m_checkForNewMessages = true;
    bool m_containerAutoResize = false;
    bool m_autoSave = true;
    bool m_openTutorialVideosWithoutConfirmation = false;
    int m_lastOpenedProjectId = 0;
    QColor m_lightColor;
    QColor m_backgroundColor;
    int m_zoomAmount = 4;
    std::map<int, HeightWidth> m_sizes;
    std::map<QString, Preset> m_preset;
    std::set<QString> m_currencies;

private:
    void readOptions(const QDomElement& root);
    void readSizes(const QDomElement& root);
    void readPresets(const QDomElement& root);
    bool readCurrencies();
    QDomDocument buildMainDocument() const;
    QDomDocument buildCurrenciesDocument() const;
    int storeSize(const HeightWidth& size);
    std::optional<int> nextSizeId() const;
    std::map<int, HeightWidth>::const_iterator findEqualSize(const HeightWidth& size,
                                                             bool compareCurrency) const;
};
