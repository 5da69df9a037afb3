#include "ExportFixture.h"
#include "U3dReader.h"

#include "PdfTools.h"
#include "SmallDisk.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

QByteArray runForBytes(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(runForBytes(program, arguments));
}

// The objects of a PDF as qpdf shows them: a stream by its dictionary.
class PdfObjects
{
public:
    explicit PdfObjects(const QString& pdf)
    {
        const QJsonDocument json = QJsonDocument::fromJson(run("qpdf", {"--json=2", "--json-key=qpdf", pdf}).toUtf8());
        const QJsonObject objects = json.object()["qpdf"].toArray().at(1).toObject();
        for (auto it = objects.begin(); it != objects.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            mObjects[it.key().mid(4)] = entry.contains("stream") ? entry["stream"].toObject()["dict"] : entry["value"];
        }
    }

    // A dictionary entry, references followed.
    QJsonValue get(const QJsonValue& dict, const QString& key) const { return resolve(dict.toObject()[key]); }

    QJsonValue resolve(const QJsonValue& value) const
    {
        const QString text = value.toString();
        return text.endsWith(" R") && mObjects.count(text) ? mObjects.at(text) : value;
    }

    std::vector<QJsonObject> withEntry(const QString& key, const QString& value) const
    {
        std::vector<QJsonObject> found;
        for (const auto& [id, object] : mObjects) {
            if (object.toObject()[key].toString() == value)
                found.push_back(object.toObject());
        }
        return found;
    }

private:
    std::map<QString, QJsonValue> mObjects;
};

QString text(const QJsonValue& value) { return value.toString().replace(QRegularExpression("^[ub]:"), QString()); }

class PdfExport : public ExportFixture
{
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        writeGoldenScene();
    }
};

TEST_F(PdfExport, WritesOnePageWithTheU3dAnnotationAndItsDefaultView)
{
    ASSERT_TRUE(tool->convert(path("cabinet.pdf")));
    const QString info = run("pdfinfo", {path("cabinet.pdf")});
    EXPECT_THAT(info.toStdString(), HasSubstr("Pages:           1"));
    EXPECT_THAT(info.toStdString(), HasSubstr("Page size:       600 x 600 pts"));
    EXPECT_THAT(info.toStdString(), HasSubstr("PDF version:     1.7"));

    const PdfObjects pdf(path("cabinet.pdf"));
    const std::vector<QJsonObject> annotations = pdf.withEntry("/Subtype", "/3D");
    ASSERT_EQ(annotations.size(), 1u);
    const QJsonValue stream = pdf.get(annotations[0], "/3DD");
    EXPECT_EQ(stream.toObject()["/Subtype"].toString(), "/U3D");
    const QJsonValue activation = pdf.get(annotations[0], "/3DA");
    EXPECT_EQ(activation.toObject()["/TB"], QJsonValue(true));
    EXPECT_EQ(activation.toObject()["/NP"], QJsonValue(true));

    const QJsonArray views = pdf.get(stream, "/VA").toArray();
    ASSERT_EQ(views.size(), 1);
    const QJsonValue view = pdf.resolve(views[0]);
    EXPECT_EQ(text(pdf.get(view, "/XN")), "DefaultView");
    std::vector<QString> nodes;
    for (const QJsonValue node : pdf.get(view, "/NA").toArray())
        nodes.push_back(text(pdf.get(pdf.resolve(node), "/N")));
    EXPECT_THAT(nodes, ElementsAre("xlabel", "ylabel", "Cabinet (bounds)"));
    EXPECT_NEAR(pdf.get(pdf.get(view, "/P"), "/FOV").toDouble(), 45.000107, 1e-4);
}

TEST_F(PdfExport, AMissingConverterFailsAndKeepsTheEarlierPdf)
{
    scenefiles::writeText(path("cabinet.pdf"), "earlier export");
    tool->setConverterProgram(path("no-such-converter"));
    EXPECT_FALSE(tool->convert(path("cabinet.pdf")));
    EXPECT_EQ(scenefiles::readText(path("cabinet.pdf")), "earlier export");
    const std::string log = scenefiles::readText(tool->logPath());
    const size_t failure = log.rfind("Cannot convert from idtf to u3d.");
    ASSERT_NE(failure, std::string::npos);
    EXPECT_EQ(log.find("Cannot convert", failure + 1), std::string::npos);
    EXPECT_FALSE(QFile::exists(path("__temp__.idtf")));
    EXPECT_FALSE(QFile::exists(path("texture0.tga")));
}

TEST_F(PdfExport, ASecondRunLogsOnlyItselfAndLeavesNoWorkFiles)
{
    ASSERT_TRUE(tool->convert(path("first.pdf")));
    ASSERT_TRUE(tool->convert(path("second.pdf")));
    const std::string log = scenefiles::readText(tool->logPath());
    EXPECT_THAT(log, HasSubstr("second.pdf"));
    EXPECT_EQ(log.find("first.pdf"), std::string::npos);
    EXPECT_EQ(log.find("-- OPTIONS --"), log.rfind("-- OPTIONS --"));
    for (const char* file : {"__temp__.idtf", "__temp__.u3d", "texture0.tga"})
        EXPECT_FALSE(QFile::exists(path(file))) << file;
    EXPECT_TRUE(QFile::exists(path("out.mesh")));
}

TEST_F(PdfExport, APieceOfLinesReachesThePdfAsALineSet)
{
    ScenePiece axes{"white", {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, {}, {}, {0, 1, 0, 2}};
    axes.lines = true;
    scenefiles::writeMesh(work.path(), {scenefiles::board("white", 0, 18), axes});
    scenefiles::writeText(path("out.cfg"), scenefiles::config({{"Side", -1, {0}}, {"Axes", -1, {1}}}));
    ASSERT_TRUE(tool->convert(path("axes.pdf")));

    const PdfObjects pdf(path("axes.pdf"));
    const std::vector<QJsonObject> annotations = pdf.withEntry("/Subtype", "/3D");
    ASSERT_EQ(annotations.size(), 1u);
    const QString stream = annotations[0]["/3DD"].toString();
    const QByteArray bytes = runForBytes("qpdf", {"--show-object=" + stream.section(' ', 0, 0), "--filtered-stream-data",
                                                  path("axes.pdf")});
    const u3dread::File file = u3dread::readFile(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    const u3dread::Block* declaration = nullptr;
    const u3dread::Block* continuation = nullptr;
    for (const auto& b : file.blocks) {
        if (b.type == 0xFFFFFF14 && b.modifiers.at(0).type == 0xFFFFFF37)
            declaration = &b.modifiers[0];
        if (b.type == 0xFFFFFF3F)
            continuation = &b;
    }
    ASSERT_TRUE(declaration && continuation);
    const u3dread::LineSet set = u3dread::readLineSet(*continuation, u3dread::readLineSetDeclaration(*declaration));
    EXPECT_EQ(set.lines.size(), 2u);
    EXPECT_EQ(set.positions.size(), 3u);
}

struct FakeConverter
{
    const char* name;
    const char* script;  // its output path is the tenth argument
};

class FailingConverter : public PdfExport, public ::testing::WithParamInterface<FakeConverter>
{
};

TEST_P(FailingConverter, FailsTheExportAndKeepsTheEarlierPdf)
{
    const QString program = path("fake-converter");
    scenefiles::writeText(program, std::string("#!/bin/sh\n") + GetParam().script + "\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    scenefiles::writeText(path("cabinet.pdf"), "earlier export");
    tool->setConverterProgram(program);
    tool->setConverterTimeout(1000);
    EXPECT_FALSE(tool->convert(path("cabinet.pdf")));
    EXPECT_EQ(scenefiles::readText(path("cabinet.pdf")), "earlier export");
    EXPECT_FALSE(QFile::exists(path("__temp__.u3d")));
    EXPECT_THAT(scenefiles::readText(tool->logPath()), HasSubstr("Cannot convert from idtf to u3d."));
    // The box's reason: never empty.
    EXPECT_EQ(tool->writeError(), "Cannot convert from idtf to u3d.");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FailingConverter,
    ::testing::Values(FakeConverter{"NeverEnds", "exec sleep 30"},
                      FakeConverter{"EndsWellWithoutAFile", "exit 0"},
                      FakeConverter{"WritesAFileButFails", "cp \"$8\" \"${10}\"; exit 1"}),
    [](const auto& info) { return std::string(info.param.name); });

QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// The room left on the disk, from the size of the PDF that the scene makes.
enum class Room { None, AllButTheTail, Plenty };

struct Pdf3dDiskRow
{
    const char* name;
    Room room;
};

class PdfExportOnFullDisk : public PdfExport, public ::testing::WithParamInterface<Pdf3dDiskRow>
{
};

TEST_P(PdfExportOnFullDisk, WritesAWholePdfOrKeepsTheEarlierFileAndSaysWhy)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    ASSERT_TRUE(tool->convert(path("probe.pdf")));
    const qint64 size = QFileInfo(path("probe.pdf")).size();
    const qint64 pages = (size + SmallDisk::kPage - 1) / SmallDisk::kPage;
    const QString file = disk.path("cabinet.pdf");
    scenefiles::writeText(file, "earlier export");
    const Room room = GetParam().room;
    // One page short: the PDF's last bytes, under 4 KB, find no room.
    const qint64 free = room == Room::None ? 0
        : room == Room::AllButTheTail      ? (pages - 1) * SmallDisk::kPage
                                           : (pages + 16) * SmallDisk::kPage;
    ASSERT_TRUE(disk.leaveFree(free));
    const bool written = tool->convert(file);
    EXPECT_EQ(written, room == Room::Plenty) << tool->writeError().toStdString();
    if (written) {
        EXPECT_TRUE(PdfTools::checks(file));
        EXPECT_EQ(QFileInfo(file).size(), size);
    } else {
        EXPECT_EQ(tool->writeError(), systemText(ENOSPC));
        EXPECT_EQ(scenefiles::readText(file), "earlier export");
    }
    EXPECT_EQ(disk.files(), QStringList{"cabinet.pdf"}) << "no partial file is left";
}

INSTANTIATE_TEST_SUITE_P(Room, PdfExportOnFullDisk,
                         ::testing::Values(Pdf3dDiskRow{"None", Room::None},
                                           Pdf3dDiskRow{"AllButTheTail", Room::AllButTheTail},
                                           Pdf3dDiskRow{"Plenty", Room::Plenty}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfExport, AReadOnlyPdfIsRefusedAndKeepsItsContentAndMode)
{
    scenefiles::writeText(path("cabinet.pdf"), "earlier export");
    ASSERT_EQ(::chmod(QFile::encodeName(path("cabinet.pdf")).constData(), 0444), 0);
    EXPECT_FALSE(tool->convert(path("cabinet.pdf")));
    EXPECT_EQ(tool->writeError(), systemText(EACCES));
    EXPECT_EQ(scenefiles::readText(path("cabinet.pdf")), "earlier export");
    EXPECT_EQ(modeOf(path("cabinet.pdf")), mode_t(0444));
}

TEST_F(PdfExport, AReplacedPdfKeepsItsModeAndANewOneGetsTheUmasks)
{
    scenefiles::writeText(path("cabinet.pdf"), "earlier export");
    ASSERT_EQ(::chmod(QFile::encodeName(path("cabinet.pdf")).constData(), 0640), 0);
    ASSERT_TRUE(tool->convert(path("cabinet.pdf")));
    EXPECT_EQ(modeOf(path("cabinet.pdf")), mode_t(0640));
    const mode_t previous = ::umask(022);
    const bool fresh = tool->convert(path("new.pdf"));
    ::umask(previous);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(modeOf(path("new.pdf")), mode_t(0644));
    EXPECT_TRUE(PdfTools::checks(path("new.pdf")));
}

TEST_F(PdfExport, ANameOf255BytesIsWrittenAnd256IsRefusedAsTooLong)
{
    const QString longest = path(QString(251, 'n') + ".pdf");
    ASSERT_TRUE(tool->convert(longest)) << tool->writeError().toStdString();
    EXPECT_TRUE(PdfTools::checks(longest));
    const QString tooLong = path(QString(252, 'n') + ".pdf");
    EXPECT_FALSE(tool->convert(tooLong));
    EXPECT_EQ(tool->writeError(), systemText(ENAMETOOLONG));
    EXPECT_FALSE(QFile::exists(tooLong));
}

}  // namespace
