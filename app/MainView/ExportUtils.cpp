/*
 * Exports the current project's 3D view to a PDF file in a fixed order: hidden boards, target
 * file, write check, conversion. The user's questions come first, so a cancel ends the export
 * before any work is done. The conversion writes the scene into a temporary folder and lets the
 * PDF tool read it from there. Two tables built from the model go with it: item names under
 * registry ids, and texture files under material paths.
 */
#include "MainView/ExportUtils.h"

#include "Drawings/ExportPdfTool.h"
#include "Drawings/IDTFSerializer.h"
#include "FileReplacement.h"
#include "Utils/WriteAccess.h"
#include "Scene/GraphicsHolder.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ShowBoardsDialog.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "Model/ITextureImage.h"
#include "Shell/Config.h"
#include "Utils/FileNameUtils.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include "Engine/SceneExport.h"
#include "Views/OgreView.h"

#include <OgreLogManager.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const char* const kPdfExtension = ".pdf";

QString tr(const char* text) { return QCoreApplication::translate("ExportUtils", text); }

IUserPrompt& prompt() { return CController::getController()->prompt(); }

QString messageTitle() { return tr("Plankvane 3D"); }

// Walks a project's items in the order the export names them.
class ItemNameWalk
{
public:
    // Keeps references to both arguments, so the registry and the table must outlive the walk.
    ItemNameWalk(const GraphicsHolder& registry, ExportUtils::ItemNames& names)
        : m_registry(registry)
        , m_names(names)
    {
    }

    // Adds the assembly itself, then its boards, its hardware with the boards inside, and last its
    // doors and drawers with their own content.
    void assembly(const CAssembly& assembly)
    {
        add(assembly);
        boards(assembly);
        hardware(assembly);
        int id = -1;
        // Numbers count up from 0 until the call returns null. The id is required by the call but
        // not read here.
        for (int n = 0; const CDoor* door = assembly.getDoorByNumber(n, id); ++n)
            front(*door);
        for (int n = 0; const CDrawer* drawer = assembly.getDrawerByNumber(n, id); ++n)
            front(*drawer);
    }

private:
    void add(const IEntity& entity)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        // The registry's id for the item is the key under which the scene export receives the
        // name.
        m_names.emplace(m_registry.getItemId(identifier), entity.getName());
    }

    void boards(const CBoardMixinCollection& container)
    {
        int id = -1;
        for (int n = 0; const CBoard* board = container.getBoardByNumber(n, id); ++n)
            add(*board);
    }

    void hardware(const CHardwareMixinCollection& container)
    {
        int id = -1;
        for (int n = 0; const CHardware* item = container.getHardwareByNumber(n, id); ++n) {
            add(*item);
            boards(*item);
        }
    }

    // Doors and drawers share this path; an item type used here must be an entity as well as a
    // container of both boards and hardware.
    template <class Front>
    void front(const Front& item)
    {
        add(item);
        boards(item);
        hardware(item);
    }

    const GraphicsHolder& m_registry;
    ExportUtils::ItemNames& m_names;
};

// The texture file of the model material whose texture hash is the engine material's name.
QString textureFileOf(IModel& model, const ExportUtils::TextureFiles& files, const QString& materialName)
{
    for (const IMaterial* material : model.getTextures().toStdVector()) {
        const ITextureImage* image = material ? material->textureImage() : nullptr;
        if (!image || image->hash() != materialName)
            continue;
        // A match without an entry in the table does not end the search, because another material
        // may use the same image under a different path. If none has an entry, the result is an
        // empty string.
        const auto found = files.find(material->getPath());
        if (found != files.end())
            return QString::fromStdString(found->second);
    }
    return {};
}

} // namespace

ExportUtils::ExportUtils(QWidget* parent)
    : m_parent(parent)
{
}

ExportUtils::~ExportUtils() = default;

void ExportUtils::exportPdf()
{
    IModel* model = CController::getController()->accessModel();
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    // The dialog is reached only with an open project, and a cancel there ends the export without
    // a message.
    if (!project || !offerHiddenBoards())
        return;
    render::OgreView* view = sceneView();
    if (!view) {
        if (Ogre::LogManager* log = Ogre::LogManager::getSingletonPtr())
            log->logMessage("ERROR exporting PDF: no available view!", Ogre::LML_CRITICAL);
        return;
    }
    const QString file = askFile(*project);
    if (file.isEmpty())
        return;
    // The folder the file is written in: a link's own, not the one its name shows.
    const QString problem = WriteAccess::problemOf(FileReplacement::folderWritten(file));
    if (!problem.isEmpty()) {
        prompt().warn(messageTitle(), tr("You don't have permissions to save file in this directory.")
                                          + QLatin1Char('\n') + problem);
        return;
    }
    QString reason;
    // The reason is filled for the failure message; when it stays empty, only the general text is
    // shown.
    if (convert(file, *view, *model, *project, reason))
        prompt().inform(messageTitle(), tr("The PDF file was successfully saved\n"
                                           "Please use Adobe Acrobat Reader to open exported PDF file"));
    else
        prompt().warn(messageTitle(), tr("The PDF file could not be created")
                                          + (reason.isEmpty() ? QString()
                                                              : QLatin1Char('\n') + WriteAccess::failureText(file, reason)));
}

bool ExportUtils::offerHiddenBoards()
{
    ShowBoardsDialog dialog(m_parent);
    // The dialog is built just to learn which boards are hidden, and it is shown only if there are
    // some. With none hidden the export goes on without a question.
    return dialog.hiddenBoards().empty() || dialog.exec() == QDialog::Accepted;
}

render::OgreView* ExportUtils::sceneView()
{
    const OgreViewLayout* layout = OgreViewLayout::ms_pInstance;
    return layout ? layout->getView(render::View::VT_FRONT, true, true) : nullptr;
}

QString ExportUtils::askFile(const CProject& project) const
{
    const QString chosen =
        prompt().saveFileName(tr("Export To PDF"), defaultFile(project.getName()), tr("Adobe PDF (*.pdf)"));
    // An empty name means the user cancelled and has to stay empty. With the extension added it
    // would become ".pdf", and the caller would go on with the export.
    return chosen.isEmpty() ? chosen : withPdfExtension(chosen);
}

bool ExportUtils::convert(const QString& file, render::OgreView& view, IModel& model, const CProject& project,
                          QString& reason) const
{
    // The scene files and the converter's work files stay private to this export.
    QTemporaryDir work;
    // The folder and its content are removed when this function returns, on the failure paths as
    // well, so nothing may refer to these files afterwards.
    if (!work.isValid()) {
        reason = tr("No work folder can be made for the export: %1").arg(work.errorString());
        return false;
    }
    // Both tables must live until the conversion ends, since the texture lookup below holds a
    // reference to this one.
    const TextureFiles textures = textureFiles(model);
    const ItemNames names = itemNames(project, GraphicsHolder::m_instance);
    render::SceneExport scene(*view.sceneManager(), *view.getCamera(), names);
    if (scene.empty()) {
        reason = tr("The views show nothing to export.");
        return false;
    }
    if (!scene.writeInto(work.path())) {
        reason = tr("The scene could not be written to the work folder %1.").arg(QDir::toNativeSeparators(work.path()));
        return false;
    }
    PDFExportUtils::ExportPdfTool converter(work.path());
    converter.serializer().setTexturePathLookup(
        [&model, &textures](const QString& materialName) { return textureFileOf(model, textures, materialName); });
    // Qt stacks override cursors, so this call needs exactly one matching restore; a return placed
    // between the two would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool converted = converter.convert(file);
    QApplication::restoreOverrideCursor();
    // Copied after a success too, so callers should go by the returned value and not by whether
    // the reason is empty.
    reason = converter.writeError();
    return converted;
}

QString ExportUtils::defaultFile(const std::string& projectName)
{
    return Config::getPath(FileNameUtils::documentsFolder(), FileNameUtils::proposedFileName(projectName));
}

QString ExportUtils::withPdfExtension(const QString& file)
{
    // The case of an existing extension does not matter: "plan.PDF" stays as it is, "plan" becomes
    // "plan.pdf" and "plan.v2" becomes "plan.v2.pdf".
    return file.endsWith(kPdfExtension, Qt::CaseInsensitive) ? file : file + kPdfExtension;
}

// The key is the material's own path, the same one textureFileOf looks up, and the value is an
// absolute file path in UTF-8. Materials without a path or an image are left out.
ExportUtils::TextureFiles ExportUtils::textureFiles(IModel& model)
{
    TextureFiles files;
    for (const IMaterial* material : model.getTextures().toStdVector()) {
        const ITextureImage* image = material ? material->textureImage() : nullptr;
        const std::string path = material ? material->getPath() : std::string();
        if (path.empty() || !image)
            continue;
        // The image resolves stock and user textures to the folders they are kept in.
        files[path] = QFileInfo(image->realPath()).absoluteFilePath().toUtf8().toStdString();
    }
    return files;
}

// Visits the project's assemblies by number and lets the walk add everything inside each one; a
// project without assemblies gives an empty table.
ExportUtils::ItemNames ExportUtils::itemNames(const CProject& project, const GraphicsHolder& registry)
{
    ItemNames names;
    ItemNameWalk walk(registry, names);
    int id = -1;
    for (int n = 0; const CAssembly* assembly = project.getAssemblyByNumber(n, id); ++n)
        walk.assembly(*assembly);
    return names;
}
