/*
 * Keeps the program's options, stock sizes, joinery and edging presets and currencies in memory
 * and in two XML files, the currencies having one of their own. The single instance is built and
 * loaded on first use; a first start writes the defaults at once. Loading parses a file into a
 * document and replaces the tables from it, while saving builds both documents afresh from memory,
 * so whatever was not loaded is not written back. Stock sizes are stored in the units they were
 * entered in and converted only in the table made for the pickers. Nearly all failures are logged
 * and answered with a neutral value.
 */
#include "Shell/Config.h"

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Model/LengthUnits.h"
#include "Model/ModelEnvironment.h"
#include "Utils/BoundedXmlReader.h"
#include "FileReplacement.h"
#include "Utils/XmlDocumentFile.h"
#include "Utils/macOSHelpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace
{
// Names the folder under the system's application support folder. With another name the existing
// configuration, presets and user textures would no longer be found.
const QString kDataFolderName = QStringLiteral("Plankvane 3D v5");
const QString kVersionNumber = QStringLiteral("5.1");
const QString kBuildRevision = QStringLiteral("5846");
const QString kBuildDate = QStringLiteral("Wed Sep 9 18:42:10 2026 +0000");
const QString kDefaultCurrency = QStringLiteral("USD");
const QColor kDefaultLightColor(200, 200, 200);
const QColor kDefaultBackgroundColor(230, 230, 250);
constexpr int kDefaultZoomAmount = 4;
// Lengths and costs closer than this count as equal: 18.0005 and 18 match, 18.002 and 18 do not.
constexpr double kSizeTolerance = 0.001;

// The loader treats these differently: only Missing means a first start, on which defaults may be
// written straight away.
enum class XmlRead { Missing, Unreadable, Malformed, Ok };

// A configuration file that does not parse (or nests too deep to parse safely) is kept beside
// itself, because the next save writes the values in memory over it.
void keepMalformedCopy(const QString& path, const QByteArray& content, const QString& reason)
{
    const QString backupPath = path + QStringLiteral(".bak");
    QString failure;
    const bool kept = FileReplacement::writeBytes(backupPath, content, failure);
    if (kept)
        qWarning("Configuration file %s cannot be read (%s); kept as %s, defaults are used",
                 qUtf8Printable(path), qUtf8Printable(reason), qUtf8Printable(backupPath));
    else
        qWarning("Configuration file %s cannot be read (%s) and could not be kept as %s",
                 qUtf8Printable(path), qUtf8Printable(reason), qUtf8Printable(backupPath));
}

// Only the program's own files are backed up when they do not parse. A file the user pointed to is
// not going to be overwritten by a save, so a warning is enough.
XmlRead readXml(const QString& path, QDomDocument& document, bool keepBackup)
{
    QFile file(path);
    if (!file.exists())
        return XmlRead::Missing;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return XmlRead::Unreadable;
    const QByteArray content = file.readAll();
    QString reason;
    if (BoundedXmlReader::parse(content, document, reason))
        return XmlRead::Ok;
    if (keepBackup)
        keepMalformedCopy(path, content, reason);
    else
        qWarning("File %s cannot be read (%s)", qUtf8Printable(path), qUtf8Printable(reason));
    return XmlRead::Malformed;
}

// Without a precision, std::to_chars writes the shortest text that reads back as the same number,
// and does so with a point in every locale: the float 0.1 becomes 0.1, not 0.10000000149. The
// buffer is ample for that form, which is why the error code is not examined.
template <class Number>
QString numberText(Number value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An option that is absent arrives as empty text and is therefore off here, but on in isNotFalse.
// The choice between the two functions is thus the choice of the option's default for a file that
// lacks it.
bool isTrue(const QString& text)
{
    return text.toLower() == QLatin1String("true");
}

bool isNotFalse(const QString& text)
{
    return text.toLower() != QLatin1String("false");
}

// Text that is not entirely a number gives 0, so "12 mm" reads as 0 and not as 12.
int toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

double toDouble(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0.0;
}

// A cost beyond the range of a float becomes infinity, which the size check then refuses;
// converting it directly would be undefined.
float toFloat(double value)
{
    // NaN fails this comparison and passes through as NaN, which isStorable refuses as well. A
    // cost of 1e39 becomes infinity.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), value);
    return static_cast<float>(value);
}

// A board foot is 144 cubic inches, a board of 12 by 12 by 1 inch; with 25.4 mm to the inch that
// is 2359737.216 mm³.
constexpr double kCubicMillimetresPerBoardFoot = 144.0 * LengthUnits::kMillimetresPerInch *
                                                LengthUnits::kMillimetresPerInch * LengthUnits::kMillimetresPerInch;

// Converting between units needs to know both, so a size with any other number is kept in the
// configuration but not offered in the table.
bool knownUnits(int units, const QString& materialName)
{
    if (units == eUnits::eMetric || units == eUnits::eImperial)
        return true;
    qWarning("A stock size of %s left out: its units %d are neither metric nor imperial",
             qUtf8Printable(materialName), units);
    return false;
}

// A price per volume unit of from (mm³ or board foot) as one per volume unit of to.
float costPerVolumeIn(float cost, int from, int to)
{
    if (from == to)
        return cost;
    // A price per volume runs against the volume: a mm³ is far smaller than a board foot, so going
    // to metric divides. 5 per board foot becomes about 0.0000021 per mm³.
    return toFloat(to == eUnits::eMetric ? cost / kCubicMillimetresPerBoardFoot
                                         : cost * kCubicMillimetresPerBoardFoot);
}

// The size in the given units (left as it is without a project's units). Lengths are not
// rounded to any grid: 48 in stays 1219.2 mm, as near as a double holds it.
HeightWidth inUnits(HeightWidth size, int units)
{
    if ((units != eUnits::eMetric && units != eUnits::eImperial) || size.units == units)
        return size;
    // Remembered before units is overwritten below: the lengths, the price and boughtUnits all
    // need the unit the size came in.
    const eUnits from = size.units;
    size.width = LengthUnits::convert(size.width, from, units);
    size.height = LengthUnits::convert(size.height, from, units);
    size.thickness = LengthUnits::convert(size.thickness, from, units);
    // The cost per unit is left alone, since it does not depend on how the piece is measured.
    size.costPerVolume = costPerVolumeIn(size.costPerVolume, from, units);
    size.units = units;
    size.boughtUnits = from;
    return size;
}

// The size a material itself is kept in; it has no supplier or notes, and its cost is in the
// currency a stock size has when none is named.
HeightWidth ownSizeOf(const IMaterial& material)
{
    HeightWidth size;
    size.materialId = material.getId();
    size.width = material.width();
    // The material's length is the height of a stock size.
    size.height = material.length();
    size.thickness = material.thickness();
    size.grainDirection = material.grainDirection();
    size.units = material.units();
    size.costPerUnit = toFloat(material.costPerUnit());
    size.costPerVolume = 0.0f;
    size.currency = kDefaultCurrency;
    // Shown, so that the stock-size pickers list it.
    size.show = true;
    return size;
}

// Stored ids are what AddSize hands out: 0 and above.
std::optional<int> toSizeId(const QString& text)
{
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok || id < 0)
        return std::nullopt;
    return id;
}

// Absent and unreadable colours both give the fallback, because empty text makes an invalid
// QColor.
QColor toColor(const QString& text, const QColor& fallback)
{
    const QColor color(text);
    return color.isValid() ? color : fallback;
}

// A missing element is a null element whose attribute is empty text, so callers need no check of
// their own; the conversions turn the empty text into a default.
QString optionText(const QDomElement& root, const QString& element, const QString& attribute)
{
    return root.firstChildElement(element).attribute(attribute);
}

QDomElement optionElement(QDomDocument& document, const QString& name, const QString& attribute,
                          const QString& value)
{
    QDomElement element = document.createElement(name);
    element.setAttribute(attribute, value);
    return element;
}

// Attributes that are missing get the defaults named here, and numbers that do not parse become 0.
// Whether the result is finite is checked by the caller.
HeightWidth readSize(const QDomElement& element)
{
    HeightWidth size;
    size.materialId = toInt(element.attribute("MaterialId", "-1"));
    size.width = toDouble(element.attribute("Width", "0"));
    size.height = toDouble(element.attribute("Height", "0"));
    size.thickness = toDouble(element.attribute("Thickness", "0"));
    size.grainDirection = toInt(element.attribute("GrainDirection", "0"));
    size.supplier = element.attribute("MaterialSupplier");
    size.units = toInt(element.attribute("Unit", "1"));
    size.costPerUnit = toFloat(toDouble(element.attribute("CostPerUnit", "0")));
    size.costPerVolume = toFloat(toDouble(element.attribute("CostPerVol", "0")));
    size.currency = element.attribute("Currency", kDefaultCurrency);
    size.show = isTrue(element.attribute("Show", "true"));
    size.notes = element.attribute("Notes");
    // Files of older versions name no material and keep the price under another name.
    if (size.materialId < 0) {
        size.materialId = 1;
        size.costPerUnit = toFloat(toDouble(element.attribute("MaterialPrice", "0")));
    }
    return size;
}

Preset readPreset(const QDomElement& element)
{
    Preset preset;
    preset.BoxStop1 = toDouble(element.attribute("BoxStop1", "0.0"));
    preset.BoxLength = toDouble(element.attribute("BoxLength", "0.0"));
    preset.BoxStop2 = toDouble(element.attribute("BoxStop2", "0.0"));
    preset.BoxShoulder1 = toDouble(element.attribute("BoxShoulder1", "0.0"));
    preset.BoxRadius = toDouble(element.attribute("BoxRadius", "0.0"));
    preset.BoxShoulder2 = toDouble(element.attribute("BoxShoulder2", "0.0"));
    preset.BoxHorizontal = toDouble(element.attribute("BoxHorizontal", "0.0"));
    preset.IsJoinery = isTrue(element.attribute("IsJoinery", "false"));
    preset.TabIndex = toInt(element.attribute("TabIndex", "0"));
    return preset;
}

// Sizes and costs are lengths and prices: "nan" and "inf" read as numbers but are neither.
bool isStorable(const HeightWidth& size)
{
    return std::isfinite(size.width) && std::isfinite(size.height) && std::isfinite(size.thickness)
           && std::isfinite(size.costPerUnit) && std::isfinite(size.costPerVolume);
}

// Strictly less, and false when either number is NaN.
bool near(double a, double b)
{
    return std::fabs(a - b) < kSizeTolerance;
}

// Whether a size is shown is deliberately not compared, so a hidden size still counts as the same
// as a visible one. The unit must match, so 25.4 mm and 1 inch are different sizes.
bool sameSize(const HeightWidth& a, const HeightWidth& b, bool compareCurrency)
{
    return a.materialId == b.materialId && a.grainDirection == b.grainDirection
           && a.supplier == b.supplier && a.units == b.units && a.notes == b.notes
           && (!compareCurrency || a.currency == b.currency) && near(a.width, b.width)
           && near(a.height, b.height) && near(a.thickness, b.thickness)
           && near(a.costPerUnit, b.costPerUnit) && near(a.costPerVolume, b.costPerVolume);
}

// The values are matched to the members of HeightWidth by position, so their order here must
// follow the declaration of the struct. Members after the notes keep their defaults.
HeightWidth makeSize(int materialId, double width, double height, double thickness,
                     int grainDirection, const QString& supplier, int units, float costPerUnit,
                     float costPerVolume, const QString& currency, bool show, const QString& notes)
{
    return HeightWidth{materialId, width,         height,   thickness, grainDirection, supplier,
                       units,      costPerUnit,   costPerVolume, currency, show,      notes};
}
}

// Set by instance and cleared by the destructor; a call to instance after that builds and loads a
// new configuration.
Config* Config::m_Instance = nullptr;

// Year and month of the day this source was compiled, in the form yyyy.MM. The C locale is needed
// because the compiler writes English month names whatever the user's language.
QString currentBuildVersion()
{
    // __DATE__ is "Mmm dd yyyy" with a blank before a one-digit day.
    const QDate date = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), "MMM d yyyy");
    return date.toString("yyyy.MM");
}

// Nothing here guards against two threads making the first call at the same time, so that call
// belongs in start-up, before others run.
Config* Config::instance()
{
    if (m_Instance)
        return m_Instance;
    // Registered before loading: a first start saves its defaults through the instance.
    m_Instance = new Config();
    m_Instance->_load(QString(), false);
    return m_Instance;
}

// The paths are built from m_dataFolder, and members are initialized in the order of their
// declaration, so the class must declare that folder ahead of them. Nothing is read or created
// yet; that is left to _load and _save.
Config::Config()
    : m_machineDataFolder(getAppDataFolder(true))
    , m_dataFolder(getAppDataFolder(false))
    , m_configFilePath(getPath(m_dataFolder, "PV_V21.config"))
    , m_currenciesFilePath(getPath(m_dataFolder, "PV_V21_add.config"))
    , m_legacyLogFilePath(getPath(m_dataFolder, "app.log"))
    , m_dbBackupsFolder(getPath(m_dataFolder, "DBBackups"))
    , m_stockTexturesFolder(QCoreApplication::applicationDirPath()
                            + QStringLiteral("/../share/plankvane/Textures"))
    , m_userTexturesFolder(
          QDir::toNativeSeparators(QStringLiteral("%1/%2").arg(m_dataFolder, "Textures")))
    , m_version(QStringLiteral("%1 v%2 %3").arg(kVersionNumber, currentBuildVersion(), kBuildRevision))
    , m_reportSettingsFilePath(getPath(m_dataFolder, "reporting_settings.xml"))
    , m_lightColor(kDefaultLightColor)
    , m_backgroundColor(kDefaultBackgroundColor)
{
}

Config::~Config()
{
    if (m_Instance == this)
        m_Instance = nullptr;
}

QString Config::getAppDataFolder(bool machineWide)
{
    return getPath(macOSHelpers::g_MacOSX_appSupportFolder(machineWide), kDataFolderName);
}

// An absolute file name is returned as it is, without the folder. The file need not exist.
QString Config::getPath(const QString& folder, const QString& fileName)
{
    return QDir(folder).absoluteFilePath(fileName);
}

QString Config::getAddonsFolderPath()
{
    return QDir(QStringLiteral("%1/addons/").arg(instance()->m_dataFolder)).absolutePath();
}

// The part of the revision before the first blank, or all of it when there is none. Worked out
// once, on the first call.
QString Config::svnLastRev()
{
    static const QString revision = kBuildRevision.split(QLatin1Char(' ')).first();
    return revision;
}

QString Config::svnLastDate()
{
    return kBuildDate;
}

// Version and revision joined by a point: 5.1 and 5846 give 5.1.5846.
QString Config::buildVersion()
{
    return QStringLiteral("%1.%2").arg(kVersionNumber, svnLastRev());
}

QString Config::buildCommit()
{
    return kBuildRevision;
}

// An empty path means the program's own file. Another file replaces the sizes and presets in
// memory rather than adding to them, and with materialsOnly leaves the options alone. The
// currencies come from the program's own currency file in either case.
void Config::_load(const QString& path, bool materialsOnly)
{
    const bool ownFile = path.isEmpty();
    const QString filePath = ownFile ? m_configFilePath : path;
    QDomDocument document;
    const XmlRead result = readXml(filePath, document, ownFile);
    // A given file that does not exist changes nothing.
    if (result == XmlRead::Missing) {
        if (ownFile) {
            // A first start: keep currencies a user may already have, then write both files.
            readCurrencies();
            _save();
        }
        return;
    }
    if (result != XmlRead::Ok) {
        // The currencies live in their own file; the next save must not drop them too.
        readCurrencies();
        return;
    }
    const QDomElement root = document.documentElement();
    if (!materialsOnly)
        readOptions(root);
    readSizes(root);
    readPresets(root);
    readCurrencies();
}

// The names of elements and attributes, odd spellings included, must match those in
// buildMainDocument, or an option would be lost on each restart.
void Config::readOptions(const QDomElement& root)
{
    m_showConfigurationAtStartup = isTrue(optionText(root, "configurationWizard", "showAtStartup"));
    m_lastOpenedProjectId = toInt(optionText(root, "configurationWizard", "lastOpenedProjectID"));
    m_trackTimeAtStartup = isTrue(optionText(root, "showTimer", "showAtStartup"));
    m_checkForNewMessages = isTrue(optionText(root, "showInfoMsessage", "showAtStartup"));
    m_lastShownMessage = toInt(optionText(root, "showInfoMsessage", "LastShownMsg"));
    m_containerAutoResize = isTrue(optionText(root, "containerAutoResize", "resize"));
    m_autoSave = isNotFalse(optionText(root, "autoSave", "enabled"));
    m_openTutorialVideosWithoutConfirmation =
        isNotFalse(optionText(root, "showYouTubeVideos", "enabled"));
    m_lightColor = toColor(optionText(root, "lightColor", "value"), kDefaultLightColor);
    m_backgroundColor =
        toColor(optionText(root, "backgroundColor", "value"), kDefaultBackgroundColor);
    // Absent, unreadable and 0 all read as 0 and give the default of 4, so a zoom amount of 0
    // cannot be kept.
    const int zoom = toInt(optionText(root, "zoomingAmount", "value"));
    m_zoomAmount = zoom == 0 ? kDefaultZoomAmount : zoom;
}

void Config::readSizes(const QDomElement& root)
{
    // Cleared before the element is looked for: saving leaves out an empty table, so a missing
    // element stands for no sizes.
    m_sizes.clear();
    const QDomElement materials = root.firstChildElement("Materials");
    if (materials.isNull())
        return;
    const QDomNodeList elements = materials.elementsByTagName("Material");
    std::vector<HeightWidth> withoutId;
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        const HeightWidth size = readSize(element);
        // A size without the attribute counts as having id 0, not as one without an id.
        const QString idText = element.attribute("Id", "0");
        if (!isStorable(size)) {
            qWarning("Stock size %s of the configuration file is left out: a size or cost is no "
                     "finite number", qUtf8Printable(idText));
            continue;
        }
        const std::optional<int> id = toSizeId(idText);
        if (!id) {
            qWarning("Stock size with the id \"%s\" of the configuration file gets a new id",
                     qUtf8Printable(idText));
            withoutId.push_back(size);
            continue;
        }
        // The first size with an id wins.
        m_sizes.emplace(*id, size);
    }
    // Only now are all ids of the file taken. With the ids 0, x and 7 the second size gets 8;
    // numbered on the spot it would have got 1, which a later element might claim.
    for (const HeightWidth& size : withoutId)
        storeSize(size);
}

void Config::readPresets(const QDomElement& root)
{
    m_preset.clear();
    const QDomElement presets = root.firstChildElement("Presets");
    if (presets.isNull())
        return;
    const QDomNodeList elements = presets.elementsByTagName("Preset");
    for (int i = 0; i < elements.count(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        // Here the last preset with a name wins, unlike the sizes, where the first with an id
        // does.
        m_preset[element.attribute("Name")] = readPreset(element);
    }
}

// False when the file could not be read, in which case the currencies in memory stay. A readable
// file replaces them, even with an empty set when it has no list.
bool Config::readCurrencies()
{
    QDomDocument document;
    if (readXml(m_currenciesFilePath, document, true) != XmlRead::Ok)
        return false;
    m_currencies.clear();
    const QDomElement currencies = document.documentElement().firstChildElement("Currencies");
    if (currencies.isNull())
        return true;
    const QDomNodeList elements = currencies.elementsByTagName("Currency");
    for (int i = 0; i < elements.count(); ++i)
        m_currencies.insert(elements.at(i).toElement().attribute("name", kDefaultCurrency));
    return true;
}

// Writes both files from memory and returns whether both were written. The reason for the first
// failure stays in m_saveError, which a new save clears.
bool Config::_save()
{
    m_saveError.clear();
    // Without its folder neither file can be written: that is the reason to tell.
    if (!FileReplacement::makeFolder(m_dataFolder, m_saveError)) {
        qWarning("Unable to write the configuration: %s", qUtf8Printable(m_saveError));
        return false;
    }
    const auto write = [this](const QString& path, const QDomDocument& document) {
        QString reason;
        if (XmlDocumentFile::write(path, document, reason))
            return true;
        qWarning("Unable to write %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
        // Only the first reason is kept for the user; a later one is found in the log.
        if (m_saveError.isEmpty())
            m_saveError = QFileInfo(path).fileName() + QStringLiteral(": ") + reason;
        return false;
    };
    // Both results are taken before they are combined. With the calls placed directly around && a
    // failure of the first file would skip the second.
    const bool mainWritten = write(m_configFilePath, buildMainDocument());
    const bool currenciesWritten = write(m_currenciesFilePath, buildCurrenciesDocument());
    return mainWritten && currenciesWritten;
}

// Written from the members alone: elements of the old file that this class does not know are not
// carried over.
QDomDocument Config::buildMainDocument() const
{
    QDomDocument document = XmlDocumentFile::newDocument("root");
    QDomElement root = document.documentElement();
    QDomElement wizard =
        optionElement(document, "configurationWizard", "showAtStartup",
                      boolText(m_showConfigurationAtStartup));
    wizard.setAttribute("lastOpenedProjectID", QString::number(m_lastOpenedProjectId));
    root.appendChild(wizard);
    root.appendChild(
        optionElement(document, "showTimer", "showAtStartup", boolText(m_trackTimeAtStartup)));
    QDomElement messages = optionElement(document, "showInfoMsessage", "showAtStartup",
                                         boolText(m_checkForNewMessages));
    messages.setAttribute("LastShownMsg", QString::number(m_lastShownMessage));
    root.appendChild(messages);
    root.appendChild(optionElement(document, "containerAutoResize", "resize",
                                   boolText(m_containerAutoResize)));
    root.appendChild(optionElement(document, "autoSave", "enabled", boolText(m_autoSave)));
    root.appendChild(optionElement(document, "showYouTubeVideos", "enabled",
                                   boolText(m_openTutorialVideosWithoutConfirmation)));
    // name() gives the form #rrggbb, so 200, 200, 200 is written as #c8c8c8, which toColor reads
    // back. Transparency is not part of it.
    root.appendChild(optionElement(document, "lightColor", "value", m_lightColor.name()));
    root.appendChild(optionElement(document, "backgroundColor", "value", m_backgroundColor.name()));
    root.appendChild(
        optionElement(document, "zoomingAmount", "value", QString::number(m_zoomAmount)));
    // Empty tables are left out, which the readers take to mean the same as an empty table.
    if (!m_sizes.empty())
        root.appendChild(SerializeMaterialsSize(document));
    if (!m_preset.empty())
        root.appendChild(SerializePreset(document));
    root.appendChild(optionElement(document, "Flags", "defaultMaterialsAdded", "true"));
    return document;
}

QDomDocument Config::buildCurrenciesDocument() const
{
    QDomDocument document = XmlDocumentFile::newDocument("root");
    if (!m_currencies.empty())
        document.documentElement().appendChild(SerializeCurrencies(document));
    return document;
}

QDomElement Config::SerializeMaterialsSize(QDomDocument& document) const
{
    QDomElement materials = document.createElement("Materials");
    // The count is information only; loading goes by the elements themselves.
    materials.setAttribute("nMaterials", QString::number(m_sizes.size()));
    for (const auto& [id, size] : m_sizes) {
        QDomElement element = document.createElement("Material");
        // The id is written along with the size because it identifies it to the rest of the
        // program: a new number on the next start would make a remembered id mean another size.
        element.setAttribute("Id", QString::number(id));
        element.setAttribute("MaterialId", QString::number(size.materialId));
        element.setAttribute("Width", numberText(size.width));
        element.setAttribute("Height", numberText(size.height));
        element.setAttribute("Thickness", numberText(size.thickness));
        element.setAttribute("GrainDirection", QString::number(size.grainDirection));
        element.setAttribute("MaterialSupplier", size.supplier);
        element.setAttribute("Unit", QString::number(size.units));
        element.setAttribute("CostPerUnit", numberText(size.costPerUnit));
        element.setAttribute("CostPerVol", numberText(size.costPerVolume));
        element.setAttribute("Currency", size.currency);
        element.setAttribute("Show", boolText(size.show));
        element.setAttribute("Notes", size.notes);
        materials.appendChild(element);
    }
    return materials;
}

QDomElement Config::SerializePreset(QDomDocument& document) const
{
    QDomElement presets = document.createElement("Presets");
    presets.setAttribute("nPresets", QString::number(m_preset.size()));
    for (const auto& [name, preset] : m_preset) {
        QDomElement element = document.createElement("Preset");
        element.setAttribute("Name", name);
        element.setAttribute("BoxStop1", numberText(preset.BoxStop1));
        element.setAttribute("BoxLength", numberText(preset.BoxLength));
        element.setAttribute("BoxStop2", numberText(preset.BoxStop2));
        element.setAttribute("BoxShoulder1", numberText(preset.BoxShoulder1));
        element.setAttribute("BoxRadius", numberText(preset.BoxRadius));
        element.setAttribute("BoxShoulder2", numberText(preset.BoxShoulder2));
        element.setAttribute("BoxHorizontal", numberText(preset.BoxHorizontal));
        element.setAttribute("IsJoinery", boolText(preset.IsJoinery));
        element.setAttribute("TabIndex", QString::number(preset.TabIndex));
        presets.appendChild(element);
    }
    return presets;
}

QDomElement Config::SerializeCurrencies(QDomDocument& document) const
{
    QDomElement currencies = document.createElement("Currencies");
    currencies.setAttribute("nCurrencies", QString::number(m_currencies.size()));
    for (const QString& currency : m_currencies) {
        QDomElement element = document.createElement("Currency");
        element.setAttribute("name", currency);
        currencies.appendChild(element);
    }
    return currencies;
}

// Returns the match with the lowest id, or the end of the table. It looks at every size, since the
// table is ordered by id and not by content.
std::map<int, HeightWidth>::const_iterator Config::findEqualSize(const HeightWidth& size,
                                                                 bool compareCurrency) const
{
    for (auto it = m_sizes.begin(); it != m_sizes.end(); ++it) {
        if (sameSize(it->second, size, compareCurrency))
            return it;
    }
    return m_sizes.end();
}

// Returns the id of the new size, or that of an equal one when duplicates are checked; then
// nothing is stored and the existing size keeps its own currency and visibility. kNoSizeId means
// the size was not stored. The change is in memory until the next save.
int Config::AddSize(int materialId, double width, double height, double thickness,
                    int grainDirection, const QString& supplier, int units, float costPerUnit,
                    float costPerVolume, const QString& currency, bool show, const QString& notes,
                    bool checkDuplicates)
{
    const HeightWidth size = makeSize(materialId, width, height, thickness, grainDirection,
                                      supplier, units, costPerUnit, costPerVolume, currency, show,
                                      notes);
    if (!isStorable(size)) {
        qWarning("A stock size whose size or cost is no finite number was not stored");
        return kNoSizeId;
    }
    if (checkDuplicates) {
        // The currency is ignored here, so the same size priced in another currency is not added a
        // second time. SizeHasDublicate does compare it.
        const auto existing = findEqualSize(size, false);
        if (existing != m_sizes.end())
            return existing->first;
    }
    return storeSize(size);
}

// Expects a size that has passed isStorable, since it only looks for an id.
int Config::storeSize(const HeightWidth& size)
{
    const std::optional<int> id = nextSizeId();
    if (!id) {
        qWarning("A stock size was not stored: every id is taken");
        return kNoSizeId;
    }
    m_sizes.emplace(*id, size);
    return *id;
}

// One more than the largest id, so gaps left by deleted sizes are normally not filled: 0, 1 and 5
// give 6. This makes it unlikely that an id still remembered elsewhere comes to mean a new size,
// although the id of a deleted last size is used again.
std::optional<int> Config::nextSizeId() const
{
    if (m_sizes.empty())
        return 0;
    const int largest = m_sizes.rbegin()->first;
    if (largest < std::numeric_limits<int>::max())
        return largest + 1;
    // The largest id has no successor: take the first free one instead.
    int candidate = 0;
    // Walks along the ids as long as they run without a gap. With 0, 1 and 2147483647 the
    // candidate goes from 0 to 2, where the next stored id differs, and 2 is returned.
    for (auto it = m_sizes.lower_bound(0); it != m_sizes.end() && it->first == candidate; ++it) {
        // Reached only when every id from 0 up is taken; stopping here also keeps the increment
        // from overflowing.
        if (candidate == std::numeric_limits<int>::max())
            return std::nullopt;
        ++candidate;
    }
    return candidate;
}

bool Config::SizeHasDublicate(int materialId, double width, double height, double thickness,
                              int grainDirection, const QString& supplier, int units,
                              float costPerUnit, float costPerVolume, const QString& currency,
                              bool show, const QString& notes) const
{
    const HeightWidth size = makeSize(materialId, width, height, thickness, grainDirection,
                                      supplier, units, costPerUnit, costPerVolume, currency, show,
                                      notes);
    return findEqualSize(size, true) != m_sizes.end();
}

// Replaces the whole size under its id. An unknown id is ignored, and no check for duplicates is
// made.
void Config::ChangeSize(int id, int materialId, double width, double height, double thickness,
                        int grainDirection, const QString& supplier, int units, float costPerUnit,
                        float costPerVolume, const QString& currency, bool show,
                        const QString& notes)
{
    const auto it = m_sizes.find(id);
    if (it == m_sizes.end())
        return;
    const HeightWidth size = makeSize(materialId, width, height, thickness, grainDirection,
                                      supplier, units, costPerUnit, costPerVolume, currency, show,
                                      notes);
    if (!isStorable(size)) {
        qWarning("Stock size %d was left unchanged: a size or cost is no finite number", id);
        return;
    }
    it->second = size;
}

void Config::DeleteSize(int id)
{
    m_sizes.erase(id);
}

// Removes all sizes of one material. The iterator comes from erase because the erased one can no
// longer be advanced.
void Config::DeleteSizesWithTextureId(int materialId)
{
    for (auto it = m_sizes.begin(); it != m_sizes.end();) {
        if (it->second.materialId == materialId)
            it = m_sizes.erase(it);
        else
            ++it;
    }
}

// Lists the repeats among the sizes in the given units, not the first of each group: three sizes
// with the same uniqueID give two entries. The one with the lowest id counts as the original.
// Returns whether there were any.
bool Config::FindSizesDuplicates(QList<HeightWidth>& duplicates, int units) const
{
    duplicates.clear();
    std::set<QString> seen;
    for (const auto& [id, size] : m_sizes) {
        if (size.units != units)
            continue;
        if (!seen.insert(size.uniqueID()).second)
            duplicates.append(size);
    }
    return !duplicates.isEmpty();
}

// Keys in the table made by SizesTable that lie at or above the base stand for stored sizes, and
// the id is the key less the base; the keys below belong to the materials' own sizes.
bool Config::isStoredSizeKey(int key)
{
    return key >= kStoredSizeKeyBase;
}

// Joins the stored sizes with the size each material itself has, all converted to the project's
// units, under keys that tell the two kinds apart. Sizes of a material that is not in the
// collection do not appear. The result is a copy, so changing it leaves the configuration as it
// is.
std::map<int, HeightWidth> Config::SizesTable() const
{
    std::map<int, HeightWidth> table;
    const EntityCollection<IMaterial>* materials = ModelEnvironment::materials();
    if (!materials)
        return table;
    const int units = ModelEnvironment::currentUnits();
    int key = -1;
    // The collection also supplies the material's key, used below for its own size. The loop ends
    // at the first number without a material.
    for (int n = 0; const IMaterial* material = materials->getElemByNumber(n, key); ++n) {
        const QString name = QString::fromStdString(material->getName());
        for (const auto& [id, size] : m_sizes) {
            if (size.materialId != material->getId())
                continue;
            // Compared by subtracting from the maximum, because adding the base to a very large id
            // would overflow before it could be tested.
            if (id > std::numeric_limits<int>::max() - kStoredSizeKeyBase)
                qWarning("Stock size %d of %s left out: its id has no key", id, qUtf8Printable(name));
            else if (knownUnits(size.units, name))
                table.emplace(kStoredSizeKeyBase + id, inUnits(size, units));
        }
        if (knownUnits(material->units(), name))
            table.emplace(key, inUnits(ownSizeOf(*material), units));
    }
    return table;
}

// This and the two static functions like it below serve callers that hold no configuration; they
// go through the instance, which the first call builds and loads.
int Config::AddMaterialSize(int materialId, double width, double height, double thickness,
                            int grainDirection, const QString& supplier, int units,
                            float costPerUnit, float costPerVolume, const QString& currency,
                            bool show, const QString& notes, bool checkDuplicates)
{
    return instance()->AddSize(materialId, width, height, thickness, grainDirection, supplier,
                               units, costPerUnit, costPerVolume, currency, show, notes,
                               checkDuplicates);
}

bool Config::materialSizeHasDublicate(int materialId, double width, double height,
                                      double thickness, int grainDirection,
                                      const QString& supplier, int units, float costPerUnit,
                                      float costPerVolume, const QString& currency, bool show,
                                      const QString& notes)
{
    return instance()->SizeHasDublicate(materialId, width, height, thickness, grainDirection,
                                        supplier, units, costPerUnit, costPerVolume, currency,
                                        show, notes);
}

void Config::ChangeMaterialSize(int id, int materialId, double width, double height,
                                double thickness, int grainDirection, const QString& supplier,
                                int units, float costPerUnit, float costPerVolume,
                                const QString& currency, bool show, const QString& notes)
{
    instance()->ChangeSize(id, materialId, width, height, thickness, grainDirection, supplier,
                           units, costPerUnit, costPerVolume, currency, show, notes);
}

// Replaces a preset that already has the name. An empty name is refused, as the presets are listed
// and fetched by name alone.
void Config::AddPreset(const QString& name, const Preset& preset)
{
    if (name.isEmpty()) {
        qCritical("A preset without a name was not stored");
        return;
    }
    m_preset[name] = preset;
}

void Config::DeletePres(const QString& name)
{
    if (m_preset.erase(name) == 0)
        qCritical("There is no preset \"%s\" to delete", qUtf8Printable(name));
}

// The reference leads into the table itself, so a change made through it is a change to the stored
// preset and is written by the next save. It must not be used after that preset is deleted.
Preset& Config::getPreset(const QString& name)
{
    auto& presets = instance()->m_preset;
    const auto it = presets.find(name);
    if (it != presets.end())
        return it->second;
    // A caller asked for a name it never stored: hand out neutral values, store nothing.
    qCritical("There is no preset \"%s\"", qUtf8Printable(name));
    static Preset missing;
    // Reset on each miss, since an earlier caller may have written to the shared object.
    // References from earlier misses see the reset too.
    missing = Preset();
    return missing;
}

// Joinery and contour edging presets share one table and one set of names; the flag alone decides
// which of the two lists a preset appears in. The names come sorted, as the map keeps them.
QStringList Config::getJoineryPresetsNames() const
{
    QStringList names;
    for (const auto& [name, preset] : m_preset) {
        if (preset.IsJoinery)
            names << name;
    }
    return names;
}

QStringList Config::getContourEdgingPresetsNames() const
{
    QStringList names;
    for (const auto& [name, preset] : m_preset) {
        if (!preset.IsJoinery)
            names << name;
    }
    return names;
}

// Sorted and without repeats, because the currencies are held in a set.
QStringList Config::getCurrencies()
{
    const auto& currencies = instance()->m_currencies;
    return QStringList(currencies.begin(), currencies.end());
}

void Config::setCurrencies(QStringList&& currencies)
{
    // Taking the list over leaves the caller's one unspecified. Being const, the local list gives
    // out const iterators, so neither call below makes a copy of the data.
    const QStringList taken = std::move(currencies);
    instance()->m_currencies = std::set<QString>(taken.begin(), taken.end());
}

void Config::addCurrencyPrivate(const QString& currency)
{
    m_currencies.insert(currency);
}

void Config::removeCurrencyPrivate(const QString& currency)
{
    m_currencies.erase(currency);
}
