/*
 * Runs a window with two stacked screens, the selection screen at index 0 and the editor at index
 * 1. Folder scans and imports both end in loadConfiguration, which turns a model file into a tile
 * and records the tile's id under the file's absolute path. Choosing a tile, by click or by file
 * name, goes through onPreviewSelected, which opens the file in the editor and switches screens
 * only when that works. Questions and warnings go through the controller's prompt.
 */
#include "CabinetWizard/ui/CWAFrameWidget.h"

#include "CabinetWizard/CWAModelTileContents.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "CabinetWizard/ui/Widgets/CWAImagePreviewWidget.h"
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAEditorScreen.h"
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "Shell/Config.h"
#include "FileReplacement.h"
#include "ZipArchive.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSettings>
#include <QStackedWidget>

// The window's pictures and style sheet live in its static library.
static void initWizardResources()
{
    // The macro declares a function of the global namespace, so this helper has to stay outside
    // CabinetBuilder. Without the call the linker may drop the resources of a static library.
    Q_INIT_RESOURCE(cwawindow);
}

namespace CabinetBuilder {

namespace {

const QString kLastImportFolderKey = QStringLiteral("kSettingsLastImportConfigurationDirectory");
// Positions in the button list that importConfiguration gives to the prompt; they must follow the
// order Yes, No.
constexpr int kYes = 0;
constexpr int kNo = 1;

// Canonical paths resolve links and relative parts, so two spellings of one file compare equal. A
// file that doesn't exist has an empty canonical path and matches nothing.
bool samePath(const QString& a, const QString& b)
{
    const QString left = QFileInfo(a).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(b).canonicalFilePath();
}

} // namespace

CWAFrameWidget::CWAFrameWidget(QWidget* parent, Qt::WindowFlags flags)
    : BaseDialog(QStringLiteral("projectwizard.html"), parent, flags)
    , m_prompt(CController::getController()->prompt())
    , m_stack(new QStackedWidget)
{
    // Has to come before the style sheet and the screens are set up, as they take their files from
    // these resources.
    initWizardResources();
    setBorderRadius(0);
    QWidget* content = contentWidget();
    content->setObjectName(QStringLiteral("CWAFrameWidget"));
    content->setProperty("modal", false);
    auto* layout = new QHBoxLayout(content);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_stack);
    setupContentWidgetStyle(QStringLiteral(":/styles/cabinet-wizard"));
    setWindowTitle(tr("Cabinet Wizard"));
    resize(1100, 748);
    initScreens();
}

// The order of the two addWidget calls fixes the indexes 0 and 1 that the other methods pass to
// setCurrentIndex.
void CWAFrameWidget::initScreens()
{
    m_selectionScreen = new CWASelectionScreen;
    m_stack->addWidget(m_selectionScreen);
    connect(m_selectionScreen, &CWASelectionScreen::previewSelected, this, &CWAFrameWidget::onPreviewSelected);
    connect(m_selectionScreen, &CWASelectionScreen::importClicked, this, &CWAFrameWidget::onImport);
    connect(m_selectionScreen->area(), &CWAConfigPreviewArea::removeFailed, this, &CWAFrameWidget::onRemoveFailed);
    m_editorScreen = new CWAEditorScreen(m_prompt);
    m_stack->addWidget(m_editorScreen);
    connect(m_editorScreen, &CWAEditorScreen::changeTemplateClicked, this, &CWAFrameWidget::onChangeTemplate);
    m_stack->setCurrentIndex(1);
}

// Reads the folder itself without its subfolders. Entries come sorted by name regardless of case,
// which sets the order in which tiles are added, and "BASE.PCAB" is accepted like "base.pcab".
void CWAFrameWidget::addConfigurationRoot(const QString& folder, bool removable)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    qInfo().noquote() << "Cabinet wizard: scanning" << folder << "-" << entries.size() << "files";
    for (const QFileInfo& entry : entries)
        if (entry.fileName().endsWith(QLatin1String(".pcab"), Qt::CaseInsensitive))
            loadConfiguration(entry.absoluteFilePath(), removable);
}

void CWAFrameWidget::loadConfiguration(const QString& path, bool removable)
{
    ZipArchive archive(path);
    // An unusable file is only logged, so one bad file doesn't interrupt the scan of a folder.
    if (!archive.isOpen() || !CWAProducer::isUsableArchive(path)) {
        qInfo().noquote() << "Cabinet wizard: not a cabinet model:" << path;
        return;
    }
    const CWAModelTileContents contents = CWAModelTileContents::read(
        archive, path, QSize(CWAImagePreviewWidget::kImageSize, CWAImagePreviewWidget::kImageSize));
    auto* tile = new CWAConfigPreviewWidget(removable, contents.caption, contents.description);
    tile->setConfigPath(path);
    if (contents.picture.isNull())
        tile->setPixmap(QStringLiteral(":/images/placeholder-2.svg"));
    else
        tile->setPixmap(QPixmap::fromImage(contents.picture));
    // An entry may outlive its tile; onPreviewSelected ignores an id for which no tile is found.
    // Loading the same path again overwrites the entry with the new tile's id.
    m_modelIndex.insert(QFileInfo(path).absoluteFilePath(), m_selectionScreen->addWidget(tile));
}

bool CWAFrameWidget::copyModel(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll has no error result of its own: a failed read just returns fewer bytes, so the error
    // state must be checked before anything is written.
    if (in.error() != QFileDevice::NoError)
        return false;
    // The old model is replaced only once the new one is whole.
    QString reason;
    if (FileReplacement::writeBytes(destination, bytes, reason))
        return true;
    qWarning() << "Unable to write" << destination << reason;
    return false;
}

// silent skips only the question about overwriting; the warnings still appear.
void CWAFrameWidget::importConfiguration(const QString& path, bool silent)
{
    // Checked before the add-ons folder is touched, so a refused file can't replace a good model.
    if (const QString problem = CWAProducer::archiveProblem(path); !problem.isEmpty()) {
        m_prompt.warn(tr("Cabinet Wizard"), tr("%1 is not a cabinet model and was not imported: %2.")
                                                .arg(QFileInfo(path).fileName(), problem));
        return;
    }
    const QString folder = Config::getAddonsFolderPath();
    QDir().mkpath(folder);
    const QString fileName = QFileInfo(path).fileName();
    const QString destination = QDir(folder).absoluteFilePath(fileName);
    // A file picked from the add-ons folder itself is already in place, and there is nothing to
    // copy or ask.
    if (samePath(path, destination))
        return;
    // Must be read before the copy, after which the destination exists in either case. It decides
    // below between adding a tile and refreshing the editor.
    const bool exists = QFileInfo::exists(destination);
    if (exists && !silent
        && m_prompt.ask(tr("Cabinet Wizard"), tr("Configuration %1 already exists. Overwrite it?").arg(fileName),
                        {tr("Yes"), tr("No")}, kNo, kNo)
               != kYes)
        return;
    if (!copyModel(path, destination)) {
        m_prompt.warn(tr("Cabinet Wizard"), tr("%1 could not be copied into the add-ons folder.").arg(fileName));
        return;
    }
    if (!exists) {
        loadConfiguration(destination, true);
        return;
    }
    // An overwritten model gets no second tile. If the editor is showing, the current model is
    // opened again, whichever it is, so that replaced contents are read afresh.
    const int current = m_selectionScreen->currentPreviewId();
    if (m_stack->currentWidget() == m_editorScreen && current != -1)
        onPreviewSelected(current);
}

void CWAFrameWidget::loadConfigurationByFileName(const QString& fileName, bool addons)
{
    if (!addons)
        return;
    // Builds the path in the same absolute form that loadConfiguration uses as its key; another
    // form would miss the entry.
    const QString path = QFileInfo(QDir(Config::getAddonsFolderPath()).absoluteFilePath(fileName)).absoluteFilePath();
    if (m_modelIndex.contains(path))
        onPreviewSelected(m_modelIndex.value(path));
}

void CWAFrameWidget::onPreviewSelected(int id)
{
    // The id may come from a click, from m_modelIndex or from a refresh after an import, so its
    // tile may be gone.
    CWAConfigPreviewWidget* tile = m_selectionScreen->getPreviewById(id);
    if (!tile)
        return;
    // The producer has already said why the model no longer opens.
    if (!m_editorScreen->setConfiguration(tile->configPath())) {
        m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentIndex(1);
    const QString& description = tile->description();
    // The caption "Base" with the description "Two doors" shows as "Base: Two doors"; without a
    // caption the description stands alone.
    m_editorScreen->setDescriptionText(
        tile->caption().isEmpty() ? description : tile->caption() + QStringLiteral(": ") + description);
}

void CWAFrameWidget::onImport()
{
    QSettings settings(QStringLiteral("Plankvane"), QStringLiteral("CabinetWizard"));
    const QString folder = settings.value(kLastImportFolderKey).toString();
    const QString file = m_prompt.openFileName(tr("Import File"), folder, tr("Plankvane Cabinet Model (*.pcab)"));
    // An empty name means the user cancelled, and the remembered folder stays as it was.
    if (file.isEmpty())
        return;
    // Stored before the import, so the folder is remembered even when the file is then refused.
    settings.setValue(kLastImportFolderKey, QFileInfo(file).absolutePath());
    importConfiguration(file, false);
}

void CWAFrameWidget::onChangeTemplate()
{
    m_stack->setCurrentIndex(0);
}

void CWAFrameWidget::onRemoveFailed(const QString& path)
{
    m_prompt.warn(tr("Cabinet Wizard"), tr("%1 could not be deleted.").arg(QFileInfo(path).fileName()));
}

void CWAFrameWidget::showEvent(QShowEvent* event)
{
    // Each showing starts at the selection screen, so a model opened before the window is shown
    // doesn't stay in front.
    m_stack->setCurrentIndex(0);
    BaseDialog::showEvent(event);
}

} // namespace CabinetBuilder
