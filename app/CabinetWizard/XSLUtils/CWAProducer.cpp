/*
 * Opens a cabinet model archive, turns its template into editable parameters, runs its transform
 * on them and builds a cabinet from the resulting XML. setConfigurationPath has to succeed first,
 * since it creates the processor; until then changes start no run. A changed parameter or profile
 * goes through workOnCabinet to the processor, whose signals return to the two
 * onXSLTProcessorOperations slots. A change made during a run only sets m_rerunRequested, which
 * those slots follow up. exportCabinet builds afresh from the last result text and checks more.
 * Profiles live in QSettings per model, or in XML files.
 */
#include "CWAProducer.h"

#include "CWASettings.h"
#include "CWATemplateProcessor.h"
#include "Private/CWAProducerPrivate.h"
#include "FileReplacement.h"
#include "Private/BoardOverlapCheck.h"
#include "Private/CabinetContentsCheck.h"
#include "Private/XsltRunBudget.h"

#include "CWAWizardTexts.h"

#include "Model/CAssembly.h"
#include "Utils/BoundedXmlReader.h"
#include "QuotedText.h"
#include "Model/LengthUnits.h"
#include "Utilities/FractionEntry.h"
#include "ZipArchive.h"
#include "commands/IUserPrompt.h"
#include "Utils/WriteAccess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QSignalBlocker>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <cmath>

namespace CabinetBuilder {
namespace {

// Both names are matched exactly, case included, so an entry inside a folder of the archive does
// not count.
const QString kTemplateEntry = "template.xml";
const QString kTransformEntry = "transform.xsl";
const QString kDefaultProfile = "Default";
// This text is itself the stored group name, so changing it would cut users off from the profiles
// they have saved.
const QString kProfileStorage = "kSettingsProfileStorage";
constexpr float kDefaultOrder = 100.0f;
// Far above any real model or profile; a larger one is refused before it is parsed.
constexpr qint64 kMaxModelFileBytes = 1 << 20;
// The finest fraction an imperial length field takes.
constexpr double kImperialStepsPerInch = 64.0;

// A model's lengths are millimetres; an imperial project gets the inches the property names as
// its shop's size (attribute "inches": a 1/16 in reveal for 2 mm), else their inch equivalent on
// its fraction grid, so that the cabinet opens at the size the model means.
QString defaultInProjectUnits(const QDomElement& property, const QString& type)
{
    const QString value = property.text();
    bool ok = false;
    const double millimetres = value.toDouble(&ok);
    // Text that is no finite number, and any type other than "number", passes through unchanged in
    // both unit systems.
    if (type != QLatin1String("number") || !ok || !std::isfinite(millimetres)
        || CWASettings::instance().useMetricUnits())
        return value;
    bool named = false;
    const double shopInches = QLocale::c().toDouble(property.attribute(QStringLiteral("inches")).trimmed(), &named);
    if (named && std::isfinite(shopInches))
        return QString::number(shopInches, 'g', 12);
    const double inches = LengthUnits::convert(millimetres, eUnits::eMetric, eUnits::eImperial);
    // Without a usable "inches" attribute, 19 mm is about 0.748 in, or 47.87 steps of 1/64; that
    // rounds to 48 steps and gives 0.75.
    return QString::number(std::round(inches * kImperialStepsPerInch) / kImperialStepsPerInch, 'g', 12);
}

bool hasModelEntries(const ZipArchive& archive)
{
    QStringList names;
    archive.listFiles(names);
    return names.contains(kTemplateEntry) && names.contains(kTransformEntry);
}

// The entry's bytes; a null array when it cannot be had whole, with the reader's reason in an
// empty reason.
QByteArray entry(const ZipArchive& archive, const QString& name, QString& reason)
{
    QByteArray bytes;
    int code = ZipArchive::Ok;
    if (archive.extractFile(name, bytes, &code))
        return bytes;
    if (reason.isEmpty())
            reason = QCoreApplication::translate("CabinetBuilder::CWAProducer", "%1 is damaged or too large (%2)")
                     .arg(name, ZipArchive::errorText(code));
    return QByteArray();
}

// The entry's text: the zip reader's closing zero bytes, and whatever follows a zero, are no XML.
QByteArray textOf(const QByteArray& bytes)
{
    // The XML parser would otherwise meet the zero bytes as content after the root element.
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

QString wizardText(const char* text) { return QCoreApplication::translate(kTranslationContext, text); }

// Parts split at ";" with empty parts kept; a blank part stands for the default group.
QStringList groupNames(const QDomElement& element, const QString& defaultGroup)
{
    // With the default "Cabinet", a missing attribute gives just Cabinet, and "Base;;Doors" gives
    // Base, Cabinet and Doors.
    if (!element.hasAttribute("group"))
        return {defaultGroup};
    QStringList names;
    for (const QString& part : element.attribute("group").split(';'))
        names << (part.trimmed().isEmpty() ? defaultGroup : part.trimmed());
    return names;
}

// A missing or unreadable "sort" gives kDefaultOrder, so an element has to state a number below
// 100 to get a smaller order than the unsorted ones.
float orderOf(const QDomElement& element)
{
    bool ok = false;
    const double order = element.attribute("sort").toDouble(&ok);
    return ok ? float(order) : kDefaultOrder;
}

QList<Param::SelectionItem> selectionItems(const QDomElement& list)
{
    QList<Param::SelectionItem> items;
    for (QDomElement item = list.firstChildElement("item"); !item.isNull(); item = item.nextSiblingElement("item")) {
        Param::SelectionItem read{item.attribute("id").trimmed(), item.attribute("title").trimmed(),
                                  item.attribute("value").trimmed()};
        // selectedId relies on no item having an empty id: a missing attribute reads as an empty
        // text and must match nothing.
        if (read.id.isEmpty())
            continue;
        if (read.title.isEmpty())
            read.title = read.id;
        items << read;
    }
    return items;
}

// An imperial project starts on the item the attribute "inches" names, when it names one.
QString selectedId(const QDomElement& list, const QList<Param::SelectionItem>& items)
{
    const QString inches = list.attribute(QStringLiteral("inches")).trimmed();
    const bool inchItem = !CWASettings::instance().useMetricUnits()
        && std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.id == inches; });
    QString id = inchItem ? inches : list.attribute("selected_item_id").trimmed();
    const bool named = std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.id == id; });
    // A preselected id that names no item is dropped here, so that the first item takes its place
    // below.
    if (!id.isEmpty() && !named)
        id.clear();
    if (id.isEmpty() && !items.isEmpty())
        id = items.first().id;
    return id;
}

// "param_name" wins over "name". An empty result makes readSelectionLists skip the whole list.
QString selectionListName(const QDomElement& list)
{
    const QString name = list.attribute("param_name").trimmed();
    return name.isEmpty() ? list.attribute("name").trimmed() : name;
}

// Visits the elements of that tag at any depth of the document, unlike forEachChildElement, which
// stays with the direct children.
template <class Visit>
void forEachElement(const QDomDocument& document, const QString& tag, Visit visit)
{
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        visit(nodes.at(i).toElement());
}

// The next sibling is looked up after the visit, so a visitor must not take the child out of its
// parent.
template <class Visit>
void forEachChildElement(const QDomElement& parent, Visit visit)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        visit(child);
}

// False with the reason, naming the file, when the profile file cannot be read.
bool readProfileFile(const QString& path, QDomDocument& document, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "Failed to open session file." << file.errorString();
        error = QString("%1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    QString reason;
    // One byte more than the limit is read, so that a file over the limit can be told from one
    // that is exactly as long as allowed.
    if (!BoundedXmlReader::parse(file.read(kMaxModelFileBytes + 1), document, reason, kMaxModelFileBytes)) {
        qDebug() << "Failed to parse session file." << reason;
        error = QString("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    }
    return true;
}

} // namespace

// The parameter lists are children of the producer and go with it. The processor is not made here
// but with the first model that opens, so a null m_processor means that no model has been opened
// yet.
CWAProducer::CWAProducer(IUserPrompt& prompt, QObject* parent)
    : QObject(parent), m_prompt(prompt), m_parameters(new ParamGroupList(this)), m_structure(new ParamGroupList(this)),
      m_structureDefaults(new ParamGroupList(this)), m_builder(std::make_unique<Private::CWAProducerPrivate>())
{
    connect(m_parameters, &ParamGroupList::sig_parameterUpdated, this, &CWAProducer::onParameterUpdated);
    m_structure->setName("cabinetStructure");
}

// Defined here, where CWAProducerPrivate is a complete type, as the unique_ptr holding it needs
// for deletion.
CWAProducer::~CWAProducer() = default;

bool CWAProducer::isUsableArchive(const QString& path)
{
    return archiveProblem(path).isEmpty();
}

// Looks only at whether the archive opens and lists both entries. Their contents are read and
// judged later, in setConfigurationPath.
QString CWAProducer::archiveProblem(const QString& path)
{
    const ZipArchive archive(path);
    if (!archive.isOpen())
        return archive.openProblem();
    if (!hasModelEntries(archive))
        return QCoreApplication::translate("CabinetBuilder::CWAProducer", "it holds no %1 and %2")
            .arg(kTemplateEntry, kTransformEntry);
    return QString();
}

bool CWAProducer::setConfigurationPath(const QString& path)
{
    // A model that does not open leaves the one open before whole.
    ZipArchive archive(path);
    // The refusal runs through all the steps below: each one works only while it is still empty,
    // so the user gets the first reason and nothing is read from an archive already refused.
    QString refusal = archiveProblem(path);
    // Neither is read when it would inflate past what it may hold.
    archive.setMaxEntrySize(kMaxModelFileBytes);
    const QByteArray templateBytes = refusal.isEmpty() ? entry(archive, kTemplateEntry, refusal) : QByteArray();
    const QByteArray transformBytes = refusal.isEmpty() ? entry(archive, kTransformEntry, refusal) : QByteArray();
    QDomDocument document;
    if (refusal.isEmpty())
        refusal = modelRefusal(templateBytes, transformBytes, document);
    if (!refusal.isEmpty()) {
        m_lastError = tr("The cabinet model \"%1\" cannot be opened: %2")
                          .arg(QFileInfo(path).fileName(), refusal);
        qWarning().noquote() << "CWA:" << m_lastError;
        m_prompt.warn(wizardText(kWizardMessagesTitle), m_lastError);
        return false;
    }
    // All checks are done by now; from here on the members of the earlier model are replaced. The
    // root key has to be set and both structure lists emptied before extractParameters, because
    // that saves the profile "Default" under this key and would write leftover structure values
    // into it.
    m_configurationPath = path;
    m_profileRootKey = createProfileRootKeyName(path);
    m_structure->clear();
    m_structureDefaults->clear();
    // Created and connected once, then reused for later models; connecting again for each model
    // would deliver every result several times.
    if (!m_processor) {
        m_processor = new CWATemplateProcessor(this);
        connect(m_processor, &CWATemplateProcessor::sig_processingCompleted, this,
                &CWAProducer::onXSLTProcessorOperationsCompleted);
        connect(m_processor, &CWATemplateProcessor::sig_processingError, this,
                &CWAProducer::onXSLTProcessorOperationsFailed);
    }
    m_processor->setTemplate(templateBytes);
    m_processor->setTransform(transformBytes);
    extractParameters(document);
    return true;
}

// Returns the reason for refusing the model, or an empty text. On success templateDocument holds
// the parsed template, which extractParameters then reads, so the template is parsed only once.
QString CWAProducer::modelRefusal(const QByteArray& templateBytes, const QByteArray& transformBytes,
                                  QDomDocument& templateDocument)
{
    QString error;
    if (!BoundedXmlReader::parse(textOf(templateBytes), templateDocument, error, kMaxModelFileBytes))
        return QString("%1 %2").arg(kTemplateEntry, error);
    // Each would be a row of a page and a key of the profile "Default"; no run takes more.
    const int declared = templateDocument.elementsByTagName("property").size()
        + templateDocument.elementsByTagName("selection_list").size();
    if (const QString problem = Private::XsltRunBudget::parameterProblem(declared); !problem.isEmpty())
        return QString("%1: %2").arg(kTemplateEntry, problem);
    // Parsed only to find out early whether it is well-formed XML; the processor is given the
    // bytes, not this document.
    QDomDocument stylesheet;
    if (!BoundedXmlReader::parse(textOf(transformBytes), stylesheet, error, kMaxModelFileBytes))
        return QString("%1 %2").arg(kTransformEntry, error);
    return QString();
}

// Properties come before selection lists, because a list may add its items to a parameter that a
// property has already created. The save comes last, so that "Default" holds the model's own
// starting values, and it is repeated each time the model is opened.
void CWAProducer::extractParameters(const QDomDocument& document)
{
    m_parameters->clear();
    readProperties(document);
    readSelectionLists(document);
    saveConfigurationProfile(kDefaultProfile);
}

void CWAProducer::readProperties(const QDomDocument& document)
{
    forEachElement(document, "property", [this](const QDomElement& property) {
        // Properties without a name all share the one parameter "noname".
        const QString name = property.attribute("name").isEmpty() ? "noname" : property.attribute("name");
        const QStringList groups = groupNames(property, "Cabinet");
        const QString type = property.attribute("item_type", "number");
        const QString value = defaultInProjectUnits(property, type);
        const float order = orderOf(property);
        const QString description = property.attribute("description", "-");
        const QString readableName = property.attribute("readable_name", name);
        for (const QString& group : groups) {
            // One Param object serves all its groups: for "Base;Doors" the first pass creates it
            // and the second adds the same object to Doors, so both show one value. A later
            // property of the same name likewise only adds groups; the value and texts of the
            // first one stay.
            if (Param* existing = m_parameters->parametersWithName(name))
                (*m_parameters)[group].addParameter(existing);
            else
                (*m_parameters)[group].addParameter(name, readableName, description, value, type, order);
        }
    });
}

void CWAProducer::readSelectionLists(const QDomDocument& document)
{
    forEachElement(document, "selection_list", [this](const QDomElement& list) {
        const QString name = selectionListName(list);
        if (name.isEmpty())
            return;
        const QList<Param::SelectionItem> items = selectionItems(list);
        const QString selected = selectedId(list, items);
        const QStringList groups = groupNames(list, "All");
        const QString readableName = list.attribute("readable_name", name);
        const QString description = list.attribute("description", "-");
        const float order = orderOf(list);
        for (const QString& group : groups) {
            Param* parameter = m_parameters->parametersWithName(name);
            // Here, unlike in readProperties, a later declaration wins: its items, and its
            // selected id if there is one, replace what the parameter had.
            if (parameter) {
                parameter->setSelectionItems(items);
                if (!selected.isEmpty())
                    parameter->setValue(selected, true);
                (*m_parameters)[group].addParameter(parameter);
            } else {
                parameter =
                    (*m_parameters)[group].addParameter(name, readableName, description, selected, "selection", order);
                parameter->setSelectionItems(items);
            }
        }
    });
}

// Runs the model without counting a change, so such a run does not by itself report one to the
// listeners of sig_configurationProcessingCompleted.
void CWAProducer::reAssemblyCabinet()
{
    workOnCabinet();
}

bool CWAProducer::isRunning() const
{
    return m_processor && m_processor->isRunning();
}

// Call this right before workOnCabinet when a changed value is the cause of the run. The completed
// slot takes one off again for each cabinet it delivers.
void CWAProducer::countChange()
{
    m_pendingChanges.fetchAndAddOrdered(1);
}

void CWAProducer::onParameterUpdated(Param* param, int)
{
    if (!m_processor)
        return;
    // Remembered even while a run is under way, because refusalText names this parameter and its
    // value when the cabinet cannot be built.
    m_lastChanged = param;
    if (isRunning()) {
        // Run once more after the delivery, so that preview and export see this value.
        m_rerunRequested = true;
        return;
    }
    // Not reached for a change made during a run; runRequestedRerun counts that one when its run
    // really starts.
    countChange();
    workOnCabinet();
}

void CWAProducer::workOnCabinet()
{
    if (!m_processor)
        return;
    emit sig_configurationProcessingStarted();
    m_lastError.clear();
    // Kept so that runRequestedRerun can compare the values this run was given with those the user
    // has set by then.
    m_runValues = m_parameters->xmlFlatList();
    m_processor->processWithParams(m_runValues);
}

// Both result slots call this as their last step. However many changes came during a run, they
// lead to one more run with the latest values.
void CWAProducer::runRequestedRerun()
{
    if (!m_rerunRequested || isRunning())
        return;
    m_rerunRequested = false;
    // A value changed from 600 to 650 and back to 600 during the run needs no second one.
    if (m_parameters->xmlFlatList() == m_runValues)
        return; // the delivered run already had these values
    countChange();
    workOnCabinet();
}

// Builds the preview cabinet from the text the processor has delivered. m_currentModel is replaced
// only once the build and the overlap check have both succeeded.
void CWAProducer::onXSLTProcessorOperationsCompleted()
{
    m_resultText = m_processor->result();
    std::shared_ptr<CAssembly> built(m_builder->makeModelFromXMLString(m_resultText, *m_structure, false));
    const QString overlap = built ? Private::BoardOverlapCheck::firstOverlap(*built, m_builder->boardLabels()) : QString();
    if (!built || !overlap.isEmpty()) {
        // The earlier cabinet stays in the preview; a refused value is told in the user's words.
        const QString reason = built ? overlap : m_builder->refusal();
        m_lastError = reason.isEmpty() ? tr("Failed to build 3D Model out of PCAB configuration.") : refusalText(reason);
        emit sig_configurationProcessingFailed();
        runRequestedRerun();
        return;
    }
    m_currentModel = built;
    // Taken from the first cabinet that builds after a model is opened, since setConfigurationPath
    // empties this list. Loading a profile later starts from these values.
    if (m_structureDefaults->groups().isEmpty())
        m_structureDefaults->copyFrom(*m_structure);
    // The flag is read before the count goes down, so it still includes the change that led to
    // this run.
    emit sig_configurationProcessingCompleted(m_pendingChanges.loadAcquire() > 0);
    // fetchAndAddOrdered returns the old value. One counted change goes from 1 to 0; a run that
    // nobody counted goes from 0 to -1 and is put back to 0, so that the next change is not
    // swallowed.
    if (m_pendingChanges.fetchAndAddOrdered(-1) == 0)
        m_pendingChanges.testAndSetOrdered(-1, 0);
    runRequestedRerun();
}

// The message is kept for exportCabinet, which gives it as the reason when there is no result to
// export. The cabinet shown before stays as it is.
void CWAProducer::onXSLTProcessorOperationsFailed(const QString& message)
{
    m_lastError = message;
    emit sig_configurationProcessingFailed();
    runRequestedRerun();
}

// Returns a cabinet built anew, not the preview's m_currentModel, or null. Where the user can act
// on the cause, a prompt has already told it; otherwise nothing is shown and m_silentExportReason
// holds the reason.
std::shared_ptr<CAssembly> CWAProducer::exportCabinet()
{
    m_silentExportReason.clear();
    m_resultText = m_processor ? m_processor->result() : QString();
    if (m_resultText.isEmpty()) {
        qDebug() << "Export cabinet has [silently] failed due to empty cabinet config. Perhaps PCAB processing "
                    "failed or not completed?";
        // workOnCabinet clears m_lastError at the start of each run, so an empty one here means
        // that no failure has been noted since.
        m_silentExportReason = m_lastError.isEmpty()
                                   ? tr("the cabinet model has given no result yet")
                                   : tr("the cabinet model's last run failed: %1").arg(m_lastError);
        return {};
    }
    std::shared_ptr<CAssembly> assembly(m_builder->makeModelFromXMLString(m_resultText, *m_structure, true));
    // The builder's refusal belongs to the call just made, so it is read before anything else is
    // built.
    if (!assembly && !m_builder->refusal().isEmpty()) {
        m_prompt.inform(tr("Error"), refusalText(m_builder->refusal()));
        return {};
    }
    if (!assembly) {
        qDebug() << "Export cabinet has [silently] failed. Was not able to build 3D Model out of PCAB configuration.";
        m_silentExportReason = tr("the cabinet model's result describes no cabinet");
        return {};
    }
    if (isEmptyCabinet(*assembly)) {
        m_prompt.inform(tr("Error"), tr("The cabinet model \"%1\" gives no board, door or drawer.")
                                         .arg(QFileInfo(m_configurationPath).fileName()));
        return {};
    }
    // No two boards of one cabinet share space.
    const QString overlap = Private::BoardOverlapCheck::firstOverlap(*assembly, m_builder->boardLabels());
    if (!overlap.isEmpty()) {
        m_prompt.inform(tr("Error"), refusalText(overlap));
        return {};
    }
    // Comes last, as it takes for granted that there is something to check and that the boards do
    // not overlap.
    const QString failure = Private::CabinetContentsCheck::firstFailure(*assembly);
    if (!failure.isEmpty()) {
        m_prompt.inform(tr("Error"), failure);
        return {};
    }
    return assembly;
}

// Names the last changed parameter and its value as the cause. After a profile change there is no
// single one, so the text names the model file instead.
QString CWAProducer::refusalText(const QString& reason) const
{
    const Param* changed = m_lastChanged;
    if (!changed)
        return tr("The cabinet model \"%1\" cannot be built: %2.").arg(QFileInfo(m_configurationPath).fileName(), reason);
    const QString name = changed->readableName().isEmpty() ? changed->name() : changed->readableName();
    return tr("The cabinet cannot be built with %1 at %2: %3.").arg(name, shownValue(*changed), reason);
}

// The value as its cell shows it: a number of an imperial project in fractions.
QString CWAProducer::shownValue(const Param& param)
{
    const QString kept = param.value().toString();
    bool number = false;
    const double value = QLocale::c().toDouble(kept, &number);
    // Beyond any length a fraction is no help (and no integer holds its parts).
    constexpr double kLongestFraction = 1e9;
    // Written as a negated "<=" so that NaN, which fails every comparison, also takes the plain
    // text path.
    if (param.type() != Param::Number || !number || CWASettings::instance().useMetricUnits()
        || !(std::fabs(value) <= kLongestFraction))
        return QuotedText::shortened(kept);
    return Utilities::FractionEntry::imperialText(value);
}

// Number 0 stands for the whole kind, as numbering starts there. Hardware is not asked for, so a
// cabinet of hardware alone counts as empty.
bool CWAProducer::isEmptyCabinet(CAssembly& assembly)
{
    int id = -1;
    return !assembly.getBoardByNumber(0, id) && !assembly.getDoorByNumber(0, id) && !assembly.getDrawerByNumber(0, id);
}

// Writes the last result text next to the model archive as result.xml. A failure is only logged.
void CWAProducer::saveXmlResults()
{
    const QString path = QFileInfo(m_configurationPath).absolutePath() + QDir::separator() + "result.xml";
    QString reason;
    const bool written = FileReplacement::writeWith(path, [this](QIODevice& file) {
        QTextStream stream(&file);
        stream << m_resultText;
        // QTextStream buffers its output, so a write error may show in the status only after the
        // flush.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    }, reason);
    if (!written)
        qWarning() << "Unable to write" << path << reason;
}

// Returns the settings already inside this model's group, so callers add only the profile name. A
// unique_ptr is used because QSettings can be neither copied nor moved.
std::unique_ptr<QSettings> CWAProducer::profileSettings() const
{
    auto settings = std::make_unique<QSettings>("Plankvane", "CabinetWizard");
    settings->beginGroup(kProfileStorage);
    settings->beginGroup(m_profileRootKey);
    return settings;
}

// Keys have the form group/parameter, so a parameter in two groups is written under both. Only the
// present keys are overwritten; older ones stay in the profile, which is why movedParameter checks
// for a newer place first.
void CWAProducer::saveConfigurationProfile(const QString& name)
{
    const std::unique_ptr<QSettings> settings = profileSettings();
    settings->beginGroup(name);
    for (const ParamGroupList* list : {m_parameters, m_structure})
        for (const ParamGroup* group : list->groups())
            for (const Param* parameter : group->parameters())
                settings->setValue(group->name() + '/' + parameter->name(), parameter->value());
    settings->endGroup();
    settings->sync();
}

// Returns whether the parameter has really changed, so that loading a profile equal to the present
// state starts no run.
bool CWAProducer::applyProfileValue(Param& parameter, const QVariant& value)
{
    if (!value.isValid() || value == parameter.value())
        return false;
    // A selection may only hold the id of one of its items; the model may have dropped the stored
    // one since the profile was saved.
    if (parameter.type() == Param::Selection && !parameter.hasSelectionItem(value.toString())) {
        qInfo() << "CWA: profile value" << value.toString() << "names no item of" << parameter.name()
                << "and is skipped";
        return false;
    }
    parameter.setValue(value);
    return true;
}

// A profile saved before the model moved a parameter to another group keeps its value: a key
// that its group no longer holds reaches the parameter of that name, unless the profile also
// holds it under one of that parameter's own groups.
Param* CWAProducer::movedParameter(QSettings& settings, const ParamGroupList& list, const QString& key)
{
    Param* moved = list.parametersWithName(key);
    if (!moved)
        return nullptr;
    // The settings stand inside the old group, so that group is left to look under the others and
    // entered again by the last part of its path. The caller's loop depends on finding the group
    // unchanged afterwards.
    const QString stored = settings.group();
    settings.endGroup();
    bool keptWhereItIs = false;
    for (const ParamGroup* group : moved->groups())
        keptWhereItIs = keptWhereItIs || settings.contains(group->name() + '/' + key);
    settings.beginGroup(stored.section('/', -1));
    return keptWhereItIs ? nullptr : moved;
}

bool CWAProducer::applySettings(QSettings& settings, ParamGroupList& list)
{
    bool changed = false;
    for (ParamGroup* group : list.groups()) {
        settings.beginGroup(group->name());
        // allKeys gives a list of its own, so movedParameter may leave and re-enter the group
        // while the loop goes on.
        for (const QString& key : settings.allKeys()) {
            Param* parameter = group->findByName(key);
            if (!parameter)
                parameter = movedParameter(settings, list, key);
            if (parameter)
                changed = applyProfileValue(*parameter, settings.value(key)) || changed;
        }
        settings.endGroup();
    }
    return changed;
}

void CWAProducer::loadConfigurationProfile(const QString& name)
{
    const std::unique_ptr<QSettings> settings = profileSettings();
    settings->beginGroup(name);
    bool changed = false;
    {
        // The lists stay silent while values are applied, since otherwise each value would reach
        // onParameterUpdated and start or request a run of its own. One run follows at the end.
        const QSignalBlocker parameters(m_parameters);
        const QSignalBlocker structure(m_structure);
        changed = applySettings(*settings, *m_parameters);
        // Structure values go back to the model's defaults first, so that those the profile does
        // not hold are not left over from the profile used before.
        changed = m_structure->copyFrom(*m_structureDefaults) || changed;
        changed = applySettings(*settings, *m_structure) || changed;
    }
    runAfterProfileChange(changed);
}

// The profile counterpart of onParameterUpdated: one counted run for the whole profile, or a rerun
// request while the processor is busy.
void CWAProducer::runAfterProfileChange(bool changed)
{
    if (!changed || !m_processor)
        return;
    // No single parameter is to blame for a failure now, so refusalText must not name the one
    // changed earlier.
    m_lastChanged = nullptr;
    if (isRunning()) {
        m_rerunRequested = true;
        return;
    }
    countChange();
    workOnCabinet();
}

// The name must not be empty: QSettings::remove with an empty key drops everything in the current
// group, which here is every profile of this model.
void CWAProducer::removeProfile(const QString& name)
{
    const std::unique_ptr<QSettings> settings = profileSettings();
    settings->remove(name);
    settings->sync();
}

// Each profile is a child group of the model's key; "Default" is among them once the model has
// been opened.
QStringList CWAProducer::availableProfiles() const
{
    return profileSettings()->childGroups();
}

// An XML name: a letter, "_" or ":" first, then letters, digits, marks, ".", "-", "_" or ":".
bool isXmlName(const QString& name)
{
    if (name.isEmpty() || !(name.front().isLetter() || name.front() == '_' || name.front() == ':'))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || c == '.' || c == '-' || c == '_' || c == ':';
    });
}

// The first group or parameter name the profile file could not hold as an element name.
QString firstNonXmlName(const ParamGroupList& list)
{
    for (const ParamGroup* group : list.groups()) {
        if (!isXmlName(group->name()))
            return group->name();
        for (const Param* parameter : group->parameters())
            if (!isXmlName(parameter->name()))
                return parameter->name();
    }
    return QString();
}

void CWAProducer::exportConfigurationProfile(const QString& path, const QString& name)
{
    // Such a file would not read back: refused before anything is written.
    const QString unfit = firstNonXmlName(*m_parameters);
    if (!unfit.isEmpty()) {
        m_prompt.warn(wizardText(kWizardMessagesTitle),
                      tr("The profile cannot be exported: \"%1\" is no name a profile file can hold.").arg(unfit));
        return;
    }
    QString reason;
    const bool written = FileReplacement::writeWith(path, [&](QIODevice& file) {
        writeProfile(file, name);
        return true;
    }, reason);
    if (!written)
        m_prompt.warn(tr("Error"), tr("The profile could not be saved to %1.").arg(path) + QLatin1Char('\n')
                                       + WriteAccess::failureText(path, reason));
}

// Writes one element per group with an empty element per parameter inside, the value as an
// attribute. Only m_parameters is written; structure values are kept just in the QSettings
// profiles.
void CWAProducer::writeProfile(QIODevice& file, const QString& name) const
{
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("CWAProfile");
    writer.writeAttribute("name", name);
    for (const ParamGroup* group : m_parameters->groups()) {
        writer.writeStartElement(group->name());
        for (const Param* parameter : group->parameters()) {
            writer.writeEmptyElement(parameter->name());
            writer.writeAttribute("value", parameter->value().toString());
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
}

// Reads what writeProfile wrote. A file that cannot be read changes nothing, and parameters the
// file does not mention keep their values.
void CWAProducer::importConfigurationProfile(const QString& path)
{
    QDomDocument document;
    QString error;
    if (!readProfileFile(path, document, error)) {
        m_prompt.warn(wizardText(kWizardMessagesTitle), error);
        return;
    }
    bool changed = false;
    {
        const QSignalBlocker parameters(m_parameters);
        const QSignalBlocker structure(m_structure);
        forEachChildElement(document.documentElement(), [&](const QDomElement& groupElement) {
            ParamGroup& group = (*m_parameters)[groupElement.tagName()];
            forEachChildElement(groupElement, [&](const QDomElement& element) {
                // Looked up in this group only; unlike in loadConfigurationProfile, a parameter
                // that has moved to another group is skipped.
                Param* parameter = group.findByName(element.tagName());
                if (!parameter)
                    return;
                // An element without "value" falls back to the parameter's own text and so leaves
                // it as it is.
                const QString value = element.attribute("value", parameter->value().toString());
                changed = applyProfileValue(*parameter, value) || changed;
            });
        });
    }
    runAfterProfileChange(changed);
}

// An empty name can also come from a readable file that has no "name" attribute; only the error
// text tells the two apart, and it is left untouched in that case.
QString CWAProducer::readConfigurationProfileName(const QString& path, QString* error) const
{
    QDomDocument document;
    QString reason;
    if (readProfileFile(path, document, reason))
        return document.documentElement().attribute("name");
    if (error)
        *error = reason;
    return QString();
}

// Builds the QSettings group that keeps the profiles of one model apart from those of others. For
// Base.v2.zip it is "Base_" and 40 hex digits; the name is cut at the first dot.
QString CWAProducer::createProfileRootKeyName(const QString& archivePath)
{
    const QFileInfo archive(archivePath);
    // absolutePath is the folder without the file name, so an archive moved elsewhere starts with
    // profiles of its own. The hash also keeps slashes out of the key, which QSettings would read
    // as nested groups.
    const QByteArray digest =
        QCryptographicHash::hash(archive.absolutePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QString("%1_%2").arg(archive.fileName().section('.', 0, 0), QString::fromLatin1(digest));
}

} // namespace CabinetBuilder
