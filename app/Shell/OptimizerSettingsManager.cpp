#include "Shell/OptimizerSettingsManager.h"

#include "FileReplacement.h"
#include "Shell/Config.h"
#include "Utils/BoundedXmlReader.h"
#include "Utils/XmlDocumentFile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QtDebug>

#include <optional>

namespace
{
const QString kFileName = QStringLiteral("optimizer_settings.xml");
const QString kSettingTag = QStringLiteral("OptimizerSetting");
const QString kElementTag = QStringLiteral("OptimizerElement");
const QString kScrapTag = QStringLiteral("ScrapSize");
// Enough significant digits that a double reads back as the same value.
constexpr int kNumberPrecision = 17;
// Offcuts come back with the grain along the length; the file does not keep the code.
constexpr int kStoredOffcutGrain = 2;

// Missing: the fallback; present but no number: 0.
int intAttribute(const QDomElement& element, const QString& name, int fallback)
{
    if (!element.hasAttribute(name))
        return fallback;
    bool ok = false;
    const int value = QLocale::c().toInt(element.attribute(name), &ok);
    return ok ? value : 0;
}

double doubleAttribute(const QDomElement& element, const QString& name, double fallback)
{
    if (!element.hasAttribute(name))
        return fallback;
    bool ok = false;
    const double value = QLocale::c().toDouble(element.attribute(name), &ok);
    return ok ? value : 0.0;
}

QString numberText(double value)
{
    return QString::number(value, 'g', kNumberPrecision);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool matches(const QDomElement& setting, int projectId, const QString& name)
{
    return intAttribute(setting, "ProjectID", -1) == projectId && setting.attribute("Name") == name;
}

QDomElement firstMatch(const QDomDocument& document, int projectId, const QString& name)
{
    const QDomNodeList settings = document.documentElement().elementsByTagName(kSettingTag);
    for (int i = 0; i < settings.count(); ++i) {
        const QDomElement setting = settings.at(i).toElement();
        if (matches(setting, projectId, name))
            return setting;
    }
    return QDomElement();
}

OptimizerSettingElement readRecord(const QDomElement& element)
{
    OptimizerSettingElement record;
    record.materialType = intAttribute(element, "MaterialType", -1);
    record.materialId = intAttribute(element, "MaterialID", -1);
    record.thickness = doubleAttribute(element, "Thickness", -1.0);
    record.boardId = intAttribute(element, "BoardID", -1);
    record.sizeId = intAttribute(element, "SizeID", -1);
    record.name = element.attribute("Name");
    record.optimize = !element.hasAttribute("Optimize") || element.attribute("Optimize") == "true";
    record.expanded = element.attribute("Expanded") == "true";
    const QDomNodeList scraps = element.elementsByTagName(kScrapTag);
    for (int i = 0; i < scraps.count(); ++i) {
        const QDomElement scrap = scraps.at(i).toElement();
        const QSizeF size(doubleAttribute(scrap, "Width", -1.0), doubleAttribute(scrap, "Height", -1.0));
        record.offcuts.append(qMakePair(size, kStoredOffcutGrain));
    }
    return record;
}

QDomElement recordElement(QDomDocument& document, const OptimizerSettingElement& record)
{
    QDomElement element = document.createElement(kElementTag);
    element.setAttribute("MaterialType", QString::number(record.materialType));
    element.setAttribute("MaterialID", QString::number(record.materialId));
    element.setAttribute("Thickness", numberText(record.thickness));
    element.setAttribute("BoardID", QString::number(record.boardId));
    element.setAttribute("SizeID", QString::number(record.sizeId));
    element.setAttribute("Name", record.name);
    element.setAttribute("Optimize", boolText(record.optimize));
    element.setAttribute("Expanded", boolText(record.expanded));
    for (const auto& offcut : record.offcuts) {
        QDomElement scrap = document.createElement(kScrapTag);
        scrap.setAttribute("Width", numberText(offcut.first.width()));
        scrap.setAttribute("Height", numberText(offcut.first.height()));
        element.appendChild(scrap);
    }
    return element;
}
}

struct OptimizerSettingsManager::Impl
{
    QString path;

    std::optional<QDomDocument> loadDocument() const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return std::nullopt;
        QDomDocument document;
        QString error;
        if (!BoundedXmlReader::parse(file.readAll(), document, error)) {
            qWarning("Optimizer settings file %s cannot be read (%s)", qUtf8Printable(path),
                     qUtf8Printable(error));
            return std::nullopt;
        }
        return document;
    }

    // A file that cannot be written is left as it was.
    bool saveDocument(const QDomDocument& document) const
    {
        QString reason;
        if (XmlDocumentFile::write(path, document, reason))
            return true;
        qWarning("Unable to write %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
        return false;
    }

    // A file that is there but cannot be read is set aside before a new one replaces it, so
    // that its configurations can still be recovered by hand.
    void keepUnreadableFile() const
    {
        if (!QFile::exists(path))
            return;
        const QString kept = path + QStringLiteral(".bad");
        QString reason;
        if (!FileReplacement::copy(path, kept, reason))
            qWarning("Optimizer settings file %s could not be kept as %s: %s", qUtf8Printable(path),
                     qUtf8Printable(kept), qUtf8Printable(reason));
    }
};

OptimizerSettingsManager::OptimizerSettingsManager()
    : m_impl(std::make_unique<Impl>())
{
    m_impl->path = Config::instance()->m_dataFolder + QDir::separator() + kFileName;
}

OptimizerSettingsManager::~OptimizerSettingsManager() = default;

bool OptimizerSettingsManager::listSettingsForProject(int projectId, QStringList& names) const
{
    const std::optional<QDomDocument> document = m_impl->loadDocument();
    if (!document)
        return false;
    const QDomNodeList settings = document->documentElement().elementsByTagName(kSettingTag);
    for (int i = 0; i < settings.count(); ++i) {
        const QDomElement setting = settings.at(i).toElement();
        if (intAttribute(setting, "ProjectID", -1) == projectId)
            names.append(setting.attribute("Name"));
    }
    return true;
}

bool OptimizerSettingsManager::loadSettings(int projectId, const QString& name,
                                            QVector<OptimizerSettingElement>& records) const
{
    const std::optional<QDomDocument> document = m_impl->loadDocument();
    if (!document)
        return false;
    const QDomElement setting = firstMatch(*document, projectId, name);
    const QDomNodeList elements = setting.elementsByTagName(kElementTag);
    for (int i = 0; i < elements.count(); ++i)
        records.append(readRecord(elements.at(i).toElement()));
    return true;
}

bool OptimizerSettingsManager::saveSettings(int projectId, const QString& name,
                                            const QVector<OptimizerSettingElement>& records) const
{
    std::optional<QDomDocument> read = m_impl->loadDocument();
    if (!read)
        m_impl->keepUnreadableFile();
    QDomDocument document = read.value_or(XmlDocumentFile::newDocument("Root"));
    QDomElement root = document.documentElement();
    for (QDomElement child = root.firstChildElement(kSettingTag); !child.isNull();) {
        const QDomElement next = child.nextSiblingElement(kSettingTag);
        if (matches(child, projectId, name))
            root.removeChild(child);
        child = next;
    }
    QDomElement setting = document.createElement(kSettingTag);
    setting.setAttribute("ProjectID", QString::number(projectId));
    setting.setAttribute("Name", name);
    for (const OptimizerSettingElement& record : records)
        setting.appendChild(recordElement(document, record));
    root.appendChild(setting);
    return m_impl->saveDocument(document);
}

bool OptimizerSettingsManager::deleteSettings(int projectId, const QString& name) const
{
    std::optional<QDomDocument> document = m_impl->loadDocument();
    if (!document)
        return false;
    QDomElement setting = firstMatch(*document, projectId, name);
    if (setting.isNull())
        return false;
    setting.parentNode().removeChild(setting);
    return m_impl->saveDocument(*document);
}
