#pragma once

#include "ParamGroupList.h"

#include <QAtomicInt>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class CAssembly;
class IUserPrompt;
class QDomDocument;
class QIODevice;
class QSettings;

namespace CabinetBuilder {

class CWATemplateProcessor;
namespace Private {
class CWAProducerPrivate;
}

// The wizard's engine: opens one cabinet model archive at a time, reads its parameters,
// transforms the template on every change, turns each result into a preview assembly and
// builds the final one on request. It also keeps the parameter profiles of each archive.
class CWAProducer : public QObject
{
    Q_OBJECT
public:
    // The prompt tells the user why an export was refused; it must outlive the producer.
    explicit CWAProducer(IUserPrompt& prompt, QObject* parent = nullptr);
    ~CWAProducer() override;

    // Opens as a zip and lists "template.xml" and "transform.xsl" at its root.
    static bool isUsableArchive(const QString& path);
    // Why it is no such archive, for the user; empty when it is one.
    static QString archiveProblem(const QString& path);

    // Opens a model; starts no run. A model whose template or stylesheet is larger than 1 MB,
    // nests too deep or is no well-formed XML is refused: false, and the user is told why.
    bool setConfigurationPath(const QString& path);
    // A run with the current values, not counted as a change.
    void reAssemblyCabinet();
    // The final assembly, checked; empty on any failure. The caller takes it over.
    std::shared_ptr<CAssembly> exportCabinet();
    // Why the last export gave nothing when it showed no message itself; empty otherwise.
    const QString& silentExportReason() const { return m_silentExportReason; }
    // Writes "result.xml" beside the archive.
    void saveXmlResults();

    void saveConfigurationProfile(const QString& name);
    void loadConfigurationProfile(const QString& name);
    void removeProfile(const QString& name);
    QStringList availableProfiles() const;
    void exportConfigurationProfile(const QString& path, const QString& name);
    void importConfigurationProfile(const QString& path);
    // Empty when the file cannot be read; error then names the file and the reason.
    QString readConfigurationProfileName(const QString& path, QString* error = nullptr) const;
    // "<file name up to its first dot>_<SHA-1 of the folder's absolute path>".
    static QString createProfileRootKeyName(const QString& archivePath);

    ParamGroupList& parameters() { return *m_parameters; }
    ParamGroupList& structure() { return *m_structure; }
    const std::shared_ptr<CAssembly>& currentModel() const { return m_currentModel; }
    const QString& lastError() const { return m_lastError; }
    int pendingChanges() const { return m_pendingChanges.loadAcquire(); }
    Param* lastChangedParameter() const { return m_lastChanged; }

signals:
    void sig_configurationProcessingStarted();
    void sig_configurationProcessingCompleted(bool update);
    void sig_configurationProcessingFailed();

private slots:
    void onParameterUpdated(CabinetBuilder::Param* param, int dataRole);
    void workOnCabinet();
    void onXSLTProcessorOperationsCompleted();
    void onXSLTProcessorOperationsFailed(const QString& message);

private:
    // Why the model's entries cannot be used (the entry, the reader's line), or empty.
    static QString modelRefusal(const QByteArray& templateBytes, const QByteArray& transformBytes,
                                QDomDocument& templateDocument);
    // Fills the parameter list from the template and stores its values as "Default".
    void extractParameters(const QDomDocument& document);
    // Why the last result was refused (the builder's reason, or two boards that would share
    // space), naming the model or the parameter last changed.
    QString refusalText(const QString& reason) const;
    static QString shownValue(const Param& param);
    static bool isEmptyCabinet(CAssembly& assembly);
    void readProperties(const QDomDocument& document);
    void readSelectionLists(const QDomDocument& document);
    std::unique_ptr<QSettings> profileSettings() const;
    void writeProfile(QIODevice& file, const QString& name) const;
    bool applySettings(QSettings& settings, ParamGroupList& list);
    static Param* movedParameter(QSettings& settings, const ParamGroupList& list, const QString& key);
    bool applyProfileValue(Param& parameter, const QVariant& value);
    void runAfterProfileChange(bool changed);
    void runRequestedRerun();
    void countChange();
    bool isRunning() const;

    IUserPrompt& m_prompt;
    CWATemplateProcessor* m_processor = nullptr;
    std::shared_ptr<CAssembly> m_currentModel;
    QString m_configurationPath;
    ParamGroupList* m_parameters;
    ParamGroupList* m_structure;
    ParamGroupList* m_structureDefaults;
    QString m_resultText;
    QString m_profileRootKey;
    Param* m_lastChanged = nullptr;
    QAtomicInt m_pendingChanges = 0;
    std::unique_ptr<Private::CWAProducerPrivate> m_builder;
    QString m_lastError;
    QString m_silentExportReason;
    // A change that arrived while a run was in flight; the values that run was given.
    bool m_rerunRequested = false;
    QHash<QString, QVariant> m_runValues;
};

} // namespace CabinetBuilder
