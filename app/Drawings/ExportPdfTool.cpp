#include "Drawings/ExportPdfTool.h"

#include "Drawings/IDTFSerializer.h"
#include "FileReplacement.h"
#include "Model/CMaterial.h"
#include "Model/IModel.h"
#include "Model/ITextureImage.h"
#include "commands/IController.h"

#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreResourceGroupManager.h>
#include <OgreVertexIndexData.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_u3d.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace PDFExportUtils {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr float kPageSide = 600;
constexpr int kLogPieceBytes = 511;
const char* const kConversionMesh = "conversion";

struct PdfErrorState
{
    unsigned long error = 0;
    unsigned long detail = 0;
};

// The texture picture of the model material whose texture hash is the engine material's name.
QString modelTexturePath(const QString& materialName)
{
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    if (!model)
        return {};
    for (const auto& entry : model->getMaterials()) {
        const ITextureImage* image = entry.second ? entry.second->textureImage() : nullptr;
        if (image && image->hash() == materialName)
            return image->path();
    }
    return {};
}

// Reads a packed RGBA value, red in the most significant byte; all channels 0 when unreadable.
void readColour(const Ogre::ConfigFile& file, const char* key, float (&colour)[4])
{
    bool ok = false;
    const unsigned int packed =
        QString::fromStdString(file.getSetting(key, "Lights")).trimmed().toUInt(&ok);
    for (int i = 0; i < 4; ++i)
        colour[i] = ok ? float((packed >> (24 - 8 * i)) & 0xFF) / 255.0f : 0.0f;
}

double readNumber(const Ogre::ConfigFile& file, const char* key, const char* section)
{
    bool ok = false;
    const float value = QString::fromStdString(file.getSetting(key, section)).trimmed().toFloat(&ok);
    return ok ? double(value) : 0.0;
}

int readInt(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A mesh made by hand is never loaded, so unloading it frees nothing: its geometry and the
// edge list the import read go here.
void releaseGeometry(Ogre::Mesh& mesh)
{
    mesh.freeEdgeList();
    while (mesh.getNumSubMeshes() > 0)
        mesh.destroySubMesh(0);
    delete mesh.sharedVertexData;
    mesh.sharedVertexData = nullptr;
}

std::vector<std::string> settings(const Ogre::ConfigFile& file, const char* section, const char* key)
{
    std::vector<std::string> values;
    const auto& sections = file.getSettingsBySection();
    const auto found = sections.find(section);
    if (found == sections.end())
        return values;
    const auto range = found->second.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        values.push_back(it->second);
    return values;
}

// The document saved to libharu's memory stream, every byte of it.
bool readStream(HPDF_Doc pdf, QByteArray& bytes)
{
    const HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
    if (size == 0 || HPDF_ResetStream(pdf) != HPDF_OK)
        return false;
    bytes.resize(int(size));
    HPDF_UINT32 read = size;
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &read);
    return read == size;
}

}  // namespace

ExportPdfTool::ExportPdfTool(const QString& workFolder)
    : mMeshReader(std::make_unique<Ogre::MeshSerializer>())
    , mConverter(QCoreApplication::applicationDirPath() + "/IDTFConverter")
    , mLogManager(Ogre::LogManager::getSingletonPtr())
{
    setWorkFolder(workFolder);
}

ExportPdfTool::~ExportPdfTool()
{
    cleanUp();
    if (mLog)
        mLogManager->destroyLog(mLog);
}

void ExportPdfTool::setWorkFolder(const QString& workFolder)
{
    const QString folder = QDir(workFolder).absolutePath();
    mIdtfPath = (folder + "/__temp__.idtf").toStdString();
    mU3dPath = (folder + "/__temp__.u3d").toStdString();
    mMeshPath = (folder + "/out.mesh").toStdString();
    mLogPath = folder + "/__mesh2pdf__.log";
    resetLog();
    if (!mSerializer) {
        mSerializer = std::make_unique<IDTFSerializer>(mLog);
        mSerializer->setTexturePathLookup(modelTexturePath);
    }
    mSerializer->setTextureFolder(folder);
}

void ExportPdfTool::setConverterProgram(const QString& program) { mConverter = program; }

void ExportPdfTool::setConverterTimeout(int milliseconds) { mConverterTimeout = milliseconds; }

void ExportPdfTool::resetLog()
{
    // Ogre keeps the log's file open; a new log on the same file starts it empty.
    if (mLog)
        mLogManager->destroyLog(mLog);
    mLog = mLogManager->createLog(mLogPath.toStdString(), false, true, false);
    if (mSerializer)
        mSerializer->setLog(mLog);
}

void ExportPdfTool::log(const std::string& text) const { mLog->logMessage(text, Ogre::LML_NORMAL); }

bool ExportPdfTool::convert(const QString& pdfPath)
{
    resetLog();
    const std::string pdf = pdfPath.toUtf8().toStdString();
    const XmlOptions options = defineOptions(pdf);
    bool result = false;
    // Why the PDF was not made, when no write of it failed.
    std::string failure;
    mWriteError.clear();
    if (options.sourceExt != "mesh") {
        failure = "Unknown input type.";
    } else {
        cleanUp();
        const QFileInfo mesh(QString::fromStdString(mMeshPath));
        const std::string config =
            (mesh.absolutePath() + "/" + mesh.fileName().section('.', 0, 0) + ".cfg").toStdString();
        ExportOptions scene = parseConfigFile(config);
        if (!scene.valid) {
            failure = "The scene settings " + config + " cannot be read.";
        } else {
            meshToIdtf(scene.mesh, scene.lights, &scene.post);
            if (!idtfToU3d())
                failure = "Cannot convert from idtf to u3d.";
            else if (!u3dToPdf(pdf, scene))
                failure = "Cannot convert from u3d to pdf.";
            else
                result = true;
        }
    }
    if (!failure.empty()) {
        log(failure + "\n");
        if (mWriteError.isEmpty())
            mWriteError = QString::fromStdString(failure);
    }
    cleanUp();
    return result;
}

void ExportPdfTool::cleanUp()
{
    mSerializer->cleanUp();
    log("removing idtf file");
    QFile::remove(QString::fromStdString(mIdtfPath));
    log("removing u3d file");
    QFile::remove(QString::fromStdString(mU3dPath));
}

XmlOptions ExportPdfTool::defineOptions(const std::string& destination)
{
    const auto extension = [](const std::string& path) {
        const size_t dot = path.rfind('.');
        return dot == std::string::npos ? std::string() : QString::fromStdString(path.substr(dot + 1)).toLower().toStdString();
    };
    XmlOptions options;
    options.source = mMeshPath;
    options.sourceExt = extension(options.source);
    if (!destination.empty())
        options.dest = destination;
    else if (options.sourceExt == "xml")
        options.dest = options.source.substr(0, options.source.size() - 4);
    else
        options.dest = options.source + ".xml";
    options.destExt = extension(options.dest);

    log("-- OPTIONS --");
    log("source file      = " + options.source);
    log("destination file = " + options.dest);
    log("log file         = " + options.logFile);
    log("interactive mode = false");
    log("lod levels       = none (or use existing)");
    log("Generate edge lists  = 1");
    log("Generate tangents = 0");
    log(" semantic = TANGENT");
    log(" parity = 0");
    log(" split mirror = 0");
    log(" split rotated = 0");
    log("Reorganise vertex buffers = 1");
    log("Optimise animations = 1");
    log("-- END OPTIONS --");
    return options;
}

ExportOptions ExportPdfTool::parseConfigFile(const std::string& path)
{
    ExportOptions options;
    Ogre::ConfigFile file;
    try {
        file.load(path, "\t:=", true);
    } catch (const Ogre::Exception&) {
        return options;
    }
    options.targetX = readNumber(file, "TargetX", "Camera");
    options.targetY = readNumber(file, "TargetY", "Camera");
    options.targetZ = readNumber(file, "TargetZ", "Camera");
    options.camVectorX = readNumber(file, "CamVectorX", "Camera");
    options.camVectorY = readNumber(file, "CamVectorY", "Camera");
    options.camVectorZ = readNumber(file, "CamVectorZ", "Camera");
    options.orbit = readNumber(file, "Orbit", "Camera");
    options.roll = readNumber(file, "Roll", "Camera");
    options.fov = readNumber(file, "FOV", "Camera");
    options.lights.dirX = readNumber(file, "DirX", "Lights");
    options.lights.dirY = readNumber(file, "DirY", "Lights");
    options.lights.dirZ = readNumber(file, "DirZ", "Lights");
    readColour(file, "DirDiffuseRGBA", options.lights.diffuse);
    readColour(file, "DirSpecularRGBA", options.lights.specular);
    readColour(file, "AmbientRGBA", options.lights.ambient);

    MeshOptions& mesh = options.mesh;
    mesh.meshCount = readInt(file.getSetting("MeshCount", "Hierarchy"));
    mesh.names = settings(file, "Hierarchy", "MeshName");
    for (const std::string& value : settings(file, "Hierarchy", "relation")) {
        std::istringstream items(value);
        std::vector<int> relation;
        for (std::string item; items >> item;)
            relation.push_back(readInt(item));
        if (relation.empty())
            return options;
        mesh.relations.push_back(relation);
    }
    for (const std::string& value : settings(file, "Hierarchy", "MeshParent"))
        mesh.parents.push_back(readInt(value));

    options.valid = mesh.names.size() == mesh.parents.size() && mesh.names.size() == mesh.relations.size();
    if (!options.valid)
        return options;
    for (size_t i = 0; i < mesh.names.size(); ++i) {
        log(mesh.names[i]);
        log(std::to_string(mesh.parents[i]));
        for (int piece : mesh.relations[i])
            log(std::to_string(piece) + " ");
    }
    return options;
}

bool ExportPdfTool::meshToIdtf(MeshOptions& meshOptions, LightOptions& lightOptions, PostExportOptions* hidden)
{
    const std::string group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    const Ogre::StringVectorPtr pictures = Ogre::ResourceGroupManager::getSingleton().findResourceNames(group, "*.jpg");
    for (const std::string& name : *pictures)
        log(name);
    log("Loaded Materials: ");
    for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
        Ogre::LogManager::getSingleton().logMessage(entry.second->getName());

    auto file = std::make_shared<std::ifstream>(mMeshPath, std::ios::in | std::ios::binary);
    if (!file->is_open()) {
        log("Unable to load file " + mMeshPath);
        return false;
    }
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    bool written = false;
    Ogre::MeshPtr mesh = meshes.createManual(kConversionMesh, group);
    try {
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(mMeshPath, file.get(), false));
        mMeshReader->importMesh(stream, mesh.get());
        written = mSerializer->exportMesh(mesh.get(), mIdtfPath, meshOptions, lightOptions, hidden);
        stream->close();
    } catch (const Ogre::Exception&) {
        // The engine has logged it; the missing IDTF file fails the next stage.
        QFile::remove(QString::fromStdString(mIdtfPath));
    }
    releaseGeometry(*mesh);
    meshes.remove(kConversionMesh, group);
    return written;
}

bool ExportPdfTool::idtfToU3d()
{
    const QStringList arguments = {"-en", "1", "-rzf", "0", "-pq", "500", "-input", QString::fromStdString(mIdtfPath),
                                   "-output", QString::fromStdString(mU3dPath)};
    log(("IDTF conversion comand: " + mConverter + " " + arguments.join(' ')).toStdString());
    QProcess converter;
    converter.setWorkingDirectory(QFileInfo(mConverter).absolutePath());
    converter.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray pending;
    const auto drain = [&](bool all) {
        pending += converter.readAll();
        logConverterOutput(pending, all);
    };
    converter.start(mConverter, arguments, QIODevice::ReadOnly);
    if (!converter.waitForStarted()) {
        log("IDTFConverter did not start: " + converter.errorString().toStdString());
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!converter.waitForFinished(100)) {
        drain(false);
        if (clock.elapsed() > mConverterTimeout) {
            log("IDTFConverter took too long and was stopped");
            converter.kill();
            converter.waitForFinished();
            QFile::remove(QString::fromStdString(mU3dPath));
            return false;
        }
    }
    drain(true);
    const bool ok = converter.exitStatus() == QProcess::NormalExit && converter.exitCode() == 0
        && QFileInfo::exists(QString::fromStdString(mU3dPath));
    if (!ok)
        QFile::remove(QString::fromStdString(mU3dPath));
    return ok;
}

void ExportPdfTool::logConverterOutput(QByteArray& pending, bool all) const
{
    // One entry a line; a longer line goes in pieces of at most kLogPieceBytes.
    while (!pending.isEmpty()) {
        const int end = pending.indexOf('\n');
        const bool lineEnds = end >= 0 && end <= kLogPieceBytes;
        if (!lineEnds && pending.size() <= kLogPieceBytes && !all)
            return;
        const int take = lineEnds ? end : std::min(int(pending.size()), kLogPieceBytes);
        log(pending.left(take).toStdString());
        pending.remove(0, take + (lineEnds ? 1 : 0));
    }
}

bool ExportPdfTool::u3dToPdf(const std::string& pdfPath, const ExportOptions& options)
{
    // libharu's own file writing does not report a failed close: the PDF is made in memory and
    // written by the checked writer.
    mWriteError.clear();
    QByteArray bytes;
    if (!writePdf(bytes, options))
        return false;
    if (FileReplacement::writeBytes(QString::fromUtf8(pdfPath.c_str()), bytes, mWriteError))
        return true;
    log("Cannot write " + pdfPath + ": " + mWriteError.toStdString());
    return false;
}

bool ExportPdfTool::writePdf(QByteArray& bytes, const ExportOptions& options)
{
    PdfErrorState state;
    HPDF_Doc pdf = HPDF_New(error_handler, &state);
    if (!pdf) {
        std::printf("error: cannot create PdfDoc object\n");
        return false;
    }
    pdf->pdf_version = HPDF_VER_17;
    const auto failed = [&](bool bad) { return bad || state.error != 0; };
    bool ok = false;
    do {
        HPDF_Page page = HPDF_AddPage(pdf);
        if (failed(!page) || failed(HPDF_Page_SetWidth(page, kPageSide) != HPDF_OK)
            || failed(HPDF_Page_SetHeight(page, kPageSide) != HPDF_OK))
            break;
        HPDF_U3D u3d = HPDF_LoadU3DFromFile(pdf, mU3dPath.c_str());
        HPDF_Dict view = failed(!u3d) ? nullptr : HPDF_Create3DView(pdf->mmgr, "DefaultView");
        if (failed(!view))
            break;
        const PdfView camera = defaultView(options);
        const float* coo = camera.centreOfOrbit;
        const float* c2c = camera.toCamera;
        bool steps = HPDF_3DView_SetCamera(view, coo[0], coo[1], coo[2], c2c[0], c2c[1], c2c[2],
                                           camera.radiusOfOrbit, camera.rollDegrees) == HPDF_OK
            && HPDF_3DView_SetPerspectiveProjection(view, camera.fieldOfViewDegrees) == HPDF_OK
            && HPDF_3DView_SetBackgroundColor(view, 1, 1, 1) == HPDF_OK
            && HPDF_3DView_AddNode(view, "xlabel", 1, HPDF_FALSE) == HPDF_OK
            && HPDF_3DView_AddNode(view, "ylabel", 0.5f, HPDF_TRUE) == HPDF_OK;
        for (const std::string& node : options.post.hiddenNodes)
            steps = steps && HPDF_3DView_AddNode(view, node.c_str(), 1, HPDF_FALSE) == HPDF_OK;
        steps = steps && HPDF_U3D_Add3DView(u3d, view) == HPDF_OK
            && HPDF_U3D_SetDefault3DView(u3d, "DefaultView") == HPDF_OK;
        if (failed(!steps))
            break;
        HPDF_Rect rect = {0, 0, kPageSide, kPageSide};
        HPDF_Annotation annot = HPDF_Page_Create3DAnnot(page, rect, u3d);
        if (failed(!annot))
            break;
        HPDF_Dict activation = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(annot, "3DA", HPDF_OCLASS_DICT));
        state = {};
        if (!activation) {
            activation = HPDF_Dict_New(pdf->mmgr);
            if (failed(!activation) || failed(HPDF_Dict_Add(annot, "3DA", activation) != HPDF_OK))
                break;
        }
        ok = !failed(HPDF_Dict_AddBoolean(activation, "TB", HPDF_TRUE) != HPDF_OK
                     || HPDF_Dict_AddBoolean(activation, "NP", HPDF_TRUE) != HPDF_OK
                     || HPDF_SaveToStream(pdf) != HPDF_OK);
        ok = ok && readStream(pdf, bytes);
    } while (false);
    HPDF_Free(pdf);
    return ok;
}

PdfView ExportPdfTool::defaultView(const ExportOptions& options)
{
    const auto degrees = [](double radians) { return float(radians * 180.0 / kPi); };
    PdfView view;
    view.centreOfOrbit[0] = float(-options.targetX);
    view.centreOfOrbit[1] = float(options.targetY);
    view.centreOfOrbit[2] = float(options.targetZ);
    view.toCamera[0] = float(-options.camVectorX);
    view.toCamera[1] = float(options.camVectorY);
    view.toCamera[2] = float(options.camVectorZ);
    view.radiusOfOrbit = float(options.orbit);
    view.rollDegrees = degrees(options.roll);
    view.fieldOfViewDegrees = degrees(options.fov);
    return view;
}

void ExportPdfTool::error_handler(unsigned long error, unsigned long detail, void* userData)
{
    std::printf("ERROR: error_no=%04X, detail_no=%u\n", unsigned(error), unsigned(detail));
    auto* state = static_cast<PdfErrorState*>(userData);
    if (state && state->error == 0) {
        state->error = error;
        state->detail = detail;
    }
}

}  // namespace PDFExportUtils
