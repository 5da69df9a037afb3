#pragma once

#include "Drawings/ExportOptions.h"
#include "Drawings/PdfView.h"
#include "Drawings/XmlOptions.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

namespace Ogre {
class Log;
class LogManager;
class MeshSerializer;
}  // namespace Ogre

namespace PDFExportUtils {

class IDTFSerializer;

// Turns the scene mesh and scene options of the 3D view's scene export into a one-page PDF
// with a 3D annotation: mesh to IDTF, IDTF to U3D by the converter program, U3D to PDF.
// Needs the 3D engine's root (log manager, mesh and material managers).
class ExportPdfTool
{
public:
    // workFolder: the export's private folder, which holds "out.mesh" and "out.cfg"; the IDTF,
    // U3D and TGA files and the export log are written there too.
    explicit ExportPdfTool(const QString& workFolder);
    ~ExportPdfTool();

    void setWorkFolder(const QString& workFolder);
    // The converter started for stage 2; "IDTFConverter" in the application folder by default.
    void setConverterProgram(const QString& program);
    void setConverterTimeout(int milliseconds);
    IDTFSerializer& serializer() { return *mSerializer; }
    QString logPath() const { return mLogPath; }
    // Why the last PDF could not be written over its target; empty when the PDF was not made.
    const QString& writeError() const { return mWriteError; }

    // True when the PDF was written; a PDF already at the path is replaced only then.
    bool convert(const QString& pdfPath);

    void cleanUp();
    void resetLog();
    XmlOptions defineOptions(const std::string& destination);
    ExportOptions parseConfigFile(const std::string& path);
    bool meshToIdtf(MeshOptions& meshOptions, LightOptions& lightOptions, PostExportOptions* hidden);
    bool idtfToU3d();
    bool u3dToPdf(const std::string& pdfPath, const ExportOptions& options);

    // The camera of the default view: X mirrored as the scene writer mirrors it.
    static PdfView defaultView(const ExportOptions& options);

    // libharu's error callback: records the error in the state that user data points to.
    static void error_handler(unsigned long error, unsigned long detail, void* userData);

private:
    void log(const std::string& text) const;
    void logConverterOutput(QByteArray& pending, bool all) const;
    bool writePdf(QByteArray& bytes, const ExportOptions& options);

    std::unique_ptr<Ogre::MeshSerializer> mMeshReader;
    std::unique_ptr<IDTFSerializer> mSerializer;
    std::string mIdtfPath;
    std::string mU3dPath;
    std::string mMeshPath;
    QString mLogPath;
    QString mConverter;
    QString mWriteError;
    int mConverterTimeout = 120000;
    Ogre::LogManager* mLogManager = nullptr;
    Ogre::Log* mLog = nullptr;
};

}  // namespace PDFExportUtils
