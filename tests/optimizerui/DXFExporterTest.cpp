/*
 * Exports hand-made sheets with DXFExporter and judges the files mainly by what ezdxf reads back
 * in a child Python process, which returns JSON keyed by file path. One group of tests checks
 * geometry, handles and header; the others check file names, error texts and what remains in the
 * folder after a failure. Two kinds of failure are kept apart: a bad coordinate stops the whole
 * export before a file appears, while a file that cannot be written costs only its own sheet.
 * Folder listings often include hidden files, so that a leftover partial file would show.
 */
#include "LayoutFixture.h"

#include "optimizer/DXFExporter.h"

#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/stat.h>

namespace {

// Debian's own interpreter, into which python3-ezdxf installs.
const QString kPython = QStringLiteral("/usr/bin/python3");
// PV_TEST_DATA_DIR must be defined by the build as a string literal, since it is joined to the
// script's name at compile time.
const QString kReader = QStringLiteral(PV_TEST_DATA_DIR "/dxf_entities.py");

// What ezdxf reads from the files, by path.
QJsonObject readBack(const QStringList& paths)
{
    // One process reads all the paths, which saves starting the interpreter for each file.
    QProcess reader;
    reader.start(kPython, QStringList{kReader} + paths);
    // waitForFinished() is also false when the interpreter could not be started. The failure is
    // recorded here and an empty object returned, so callers go on with zero entities.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        ADD_FAILURE() << reader.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// The path must be spelled exactly as it was passed, since it is also the key in the answer. A
// missing key gives an empty array.
QJsonArray entitiesOf(const QString& path)
{
    return readBack({path})[path].toObject()["entities"].toArray();
}

// Takes the expected wording from the C library, as it varies with platform and locale.
QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A file that cannot be opened gives the same result as an empty one. Latin-1 maps each byte to
// one character, so no content is lost in decoding.
QString text(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// Writes the vertices as "x y, x y" for comparison with a plain string. arg() formats a double to
// six significant digits, so 1110.75 stays whole but 1234.567 would read 1234.57.
QString corners(const QJsonObject& polyline)
{
    QStringList points;
    for (const QJsonValue& v : polyline["vertices"].toArray())
        points << QStringLiteral("%1 %2").arg(v["x"].toDouble()).arg(v["y"].toDouble());
    return points.join(", ");
}

// Three sheets: boards and waste, the first board with a round, an elliptic and a square hole.
OptimizationResults threeSheets()
{
    OptimizationResults results;
    addSheet(results, 2800, 2070, 0,
             {boardPiece({10, 20, 600, 400}, 1, {hole({1, 2, 8, 8}, true), hole({100, 50, 40, 20}, true), hole({300, 200, 30, 10})}),
              boardPiece({610.5, 20, 500.25, 300}, 2), wastePiece({0, 420, 2800, 1650})});
    addSheet(results, 2800, 2070, 0, {boardPiece({0, 0, 1234.56, 789.01}, 3)});
    // A sheet of nothing but waste still counts as a sheet and gets its own file.
    addSheet(results, 2070, 2800, 0, {wastePiece({0, 0, 2070, 2800})});
    return results;
}

// Each test gets a new folder, removed with the fixture, and a new exporter. Within one test the
// exporter is reused, so its units and last error carry over from call to call unless process()
// resets them.
class DXFExport : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    DXFExporter exporter;
};

TEST_F(DXFExport, ThreeSheetsGoToThreeNumberedFiles)
{
    ASSERT_TRUE(exporter.process(path("cut.dxf"), threeSheets()));
    EXPECT_EQ(exporter.getLastError(), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"cut_sheet1.dxf", "cut_sheet2.dxf", "cut_sheet3.dxf"}));
}

TEST_F(DXFExport, OneSheetKeepsTheName)
{
    OptimizationResults one;
    addSheet(one, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    ASSERT_TRUE(exporter.process(path("layout.dxf"), one));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"layout.dxf"}));
    // The extension is added, so this export lands on the file written just before and the folder
    // still holds one name.
    ASSERT_TRUE(exporter.process(path("layout"), one));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"layout.dxf"})) << "named without an extension";
}

TEST_F(DXFExport, EachFileHoldsThePiecesAndThenTheirHolesAsClosedOutlinesOnLayerZero)
{
    ASSERT_TRUE(exporter.process(path("cut.dxf"), threeSheets()));
    const QJsonObject files = readBack({path("cut_sheet1.dxf"), path("cut_sheet2.dxf"), path("cut_sheet3.dxf")});
    ASSERT_EQ(files.size(), 3);

    for (const QJsonValue& file : files) {
        EXPECT_EQ(file["version"].toString(), "AC1009");
        EXPECT_EQ(file["errors"].toInt(), 0);
    }
    const QJsonObject first = files[path("cut_sheet1.dxf")].toObject();
    const QJsonArray entities = first["entities"].toArray();
    // Three pieces and three holes, each hole directly after the piece it belongs to: board, its
    // three holes, second board, waste.
    ASSERT_EQ(entities.size(), 6);
    for (const QJsonValue& e : entities) {
        EXPECT_EQ(e["type"].toString(), "POLYLINE");
        EXPECT_EQ(e["layer"].toString(), "0");
        // Bit 1 marks the polyline as closed, which is why a rectangle needs only four vertices
        // and does not repeat the first.
        EXPECT_EQ(e["flags"].toInt() & 1, 1);
        EXPECT_TRUE(e["closed"].toBool());
        for (const QJsonValue& v : e["vertices"].toArray()) {
            EXPECT_EQ(v["flags"].toInt(), 32);
            EXPECT_EQ(v["z"].toDouble(), 0.0);
        }
    }
    EXPECT_EQ(corners(entities[0].toObject()), "10 20, 610 20, 610 420, 10 420") << "the board";
    // Steps of one degree from 0 to 360 with both ends included, so the last vertex falls on the
    // first.
    EXPECT_EQ(entities[1]["vertices"].toArray().size(), 361) << "its round hole";
    EXPECT_EQ(entities[2]["vertices"].toArray().size(), 361) << "its elliptic hole";
    // Hole positions are relative to their piece: (300, 200) in the board at (10, 20) gives (310,
    // 220), and the size 30 x 10 leads to (340, 230).
    EXPECT_EQ(corners(entities[3].toObject()), "310 220, 340 220, 340 230, 310 230") << "its square hole";
    EXPECT_EQ(corners(entities[4].toObject()), "610.5 20, 1110.75 20, 1110.75 320, 610.5 320") << "the second board";
    EXPECT_EQ(corners(entities[5].toObject()), "0 420, 2800 420, 2800 2070, 0 2070") << "the waste";

    const QJsonObject second = files[path("cut_sheet2.dxf")].toObject();
    ASSERT_EQ(second["entities"].toArray().size(), 1);
    EXPECT_EQ(corners(second["entities"][0].toObject()), "0 0, 1234.56 0, 1234.56 789.01, 0 789.01") << "to six digits";
    EXPECT_EQ(files[path("cut_sheet3.dxf")]["entities"].toArray().size(), 1);
}

TEST_F(DXFExport, AnEllipticHoleRunsRoundItsCentreFromTheTopInOneDegreeSteps)
{
    OptimizationResults results;
    addSheet(results, 2800, 2070, 0, {boardPiece({10, 20, 600, 400}, 1, {hole({1, 2, 8, 4}, true)})});
    ASSERT_TRUE(exporter.process(path("round.dxf"), results));
    const QJsonArray vertices = entitiesOf(path("round.dxf"))[1].toObject()["vertices"].toArray();
    ASSERT_EQ(vertices.size(), 361);
    // The hole at (1, 2) of the piece at (10, 20) lies at (11, 22); its centre is (15, 24).
    EXPECT_EQ(corners({{"vertices", QJsonArray{vertices[0]}}}), "15 26") << "angle 0 at the top";
    // With half axes 4 and 2 the points follow x = 15 + 4 sin a and y = 24 + 2 cos a: a quarter
    // turn from the top (15, 26) reaches (19, 24).
    EXPECT_EQ(corners({{"vertices", QJsonArray{vertices[90]}}}), "19 24");
    for (const QJsonValue& v : vertices) {
        // Dividing by the half axes turns the ellipse into a unit circle, where the squares add up
        // to 1. Coordinates such as 18.9994 are off by at most 0.00005 from rounding, which moves
        // the sum by less than 0.00006, well within the tolerance.
        const double dx = (v["x"].toDouble() - 15) / 4;
        const double dy = (v["y"].toDouble() - 24) / 2;
        EXPECT_NEAR(dx * dx + dy * dy, 1.0, 2e-4) << "to six digits";
    }
}

TEST_F(DXFExport, TheFileHoldsOnlyTheVersionAndTheOutlinesWithHandlesCountingUp)
{
    OptimizationResults results;
    addSheet(results, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1), boardPiece({100, 0, 100, 50}, 2)});
    ASSERT_TRUE(exporter.process(path("plain.dxf"), results));
    const QString file = text(path("plain.dxf"));
    // In DXF a value stands on the line after its group code, and the code is padded here to three
    // characters.
    EXPECT_TRUE(file.contains("$ACADVER\n  1\nAC1009")) << file.left(200).toStdString();
    EXPECT_FALSE(file.contains("TABLES"));
    EXPECT_FALSE(file.contains("TEXT"));
    EXPECT_FALSE(file.contains("$INSUNITS")) << "no unit was set";
    EXPECT_TRUE(file.trimmed().endsWith("EOF"));

    const QJsonArray entities = entitiesOf(path("plain.dxf"));
    ASSERT_EQ(entities.size(), 2);
    // Vertices get theirs as they are made, the polyline after them.
    QStringList handles;
    // Collected in the order in which handles are given out. Each rectangle uses five, so the
    // first takes 1 to 5 and the second 6 to 10; handles are hexadecimal, hence the final "a".
    for (const QJsonValue& e : entities) {
        for (const QJsonValue& v : e["vertices"].toArray())
            handles << v["handle"].toString();
        handles << e["handle"].toString();
    }
    EXPECT_EQ(handles.join(" "), "1 2 3 4 5 6 7 8 9 a");
}

// The drawing's unit is the project's, so that a CAD or CNC program need not guess it.
TEST_F(DXFExport, TheHeaderNamesTheProjectsUnit)
{
    OptimizationResults results;
    addSheet(results, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    // $INSUNITS uses 4 for millimetres and 1 for inches.
    const struct {
        eUnits units;
        int code;
    } rows[] = {{eUnits::eMetric, 4}, {eUnits::eImperial, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        // The same exporter and file serve both rows, so the second unit has to replace the first.
        exporter.setUnits(row.units);
        ASSERT_TRUE(exporter.process(path("units.dxf"), results));
        QProcess python;
        // Asks ezdxf for the header variable directly; -1 is printed when the file does not have
        // it.
        python.start(kPython, {QStringLiteral("-c"),
                               QStringLiteral("import ezdxf,sys; print(ezdxf.readfile(sys.argv[1]).header.get('$INSUNITS', -1))"),
                               path("units.dxf")});
        ASSERT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QString::number(row.code))
            << python.readAllStandardError().toStdString();
        EXPECT_EQ(entitiesOf(path("units.dxf")).size(), 1) << "the outlines are as before";
    }
}

TEST_F(DXFExport, NoSheetsWriteNothingAndSucceed)
{
    // Having nothing to export is a success, unlike an empty file name, which is refused.
    EXPECT_TRUE(exporter.process(path("cut.dxf"), OptimizationResults()));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DXFExport, AnEmptyNameFails)
{
    EXPECT_FALSE(exporter.process(QString(), threeSheets()));
    EXPECT_EQ(exporter.getLastError(), "Empty file name!");
}

TEST_F(DXFExport, AFileThatCannotBeOpenedIsReportedWhileTheOtherSheetsAreWritten)
{
    OptimizationResults one;
    addSheet(one, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    const QString missing = path("missing/cut.dxf");
    EXPECT_FALSE(exporter.process(missing, one));
    // The whole text is compared, so a change of wording in the exporter has to be made here too.
    // ENOENT arises because the folder "missing" was never created.
    EXPECT_EQ(exporter.getLastError(), "Cannot open file '" + missing + "' for writing: " + systemText(ENOENT)
                                           + "\nThe earlier file was left as it was.");

    // The second and third sheets' names are taken by folders: both are named.
    ASSERT_TRUE(QDir(dir.path()).mkdir("cut_sheet2.dxf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("cut_sheet3.dxf"));
    // The export goes on after a sheet has failed: sheet 1 is written, and the error gathers the
    // names of sheets 2 and 3.
    EXPECT_FALSE(exporter.process(path("cut.dxf"), threeSheets()));
    const QString error = exporter.getLastError();
    EXPECT_TRUE(error.contains(path("cut_sheet2.dxf"))) << error.toStdString();
    EXPECT_TRUE(error.contains(path("cut_sheet3.dxf"))) << error.toStdString();
    EXPECT_FALSE(error.contains(path("cut_sheet1.dxf"))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path("cut_sheet1.dxf")).isFile());
    // QDir::Files leaves out the two folders, while QDir::Hidden would reveal a partial file whose
    // name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cut_sheet1.dxf"})
        << "no partial file is left";

    EXPECT_TRUE(exporter.process(path("again.dxf"), OptimizationResults()));
    EXPECT_EQ(exporter.getLastError(), QString()) << "each export starts without an error";
}

TEST_F(DXFExport, AnExportReplacesAnEarlierFile)
{
    QFile earlier(path("cut.dxf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier layout");
    earlier.close();
    OptimizationResults one;
    addSheet(one, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    ASSERT_TRUE(exporter.process(path("cut.dxf"), one));
    // One entity read without trouble shows that the old bytes were replaced, not added to.
    EXPECT_EQ(entitiesOf(path("cut.dxf")).size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"cut.dxf"}));
}

TEST_F(DXFExport, NamesOf255BytesAreWrittenAnd256AreRefusedLeavingTheEarlierFile)
{
    OptimizationResults one;
    addSheet(one, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    // 251 letters and ".dxf" make 255 bytes, the usual limit for one file name on Linux. A
    // temporary name formed by lengthening this one would exceed the limit, so the exporter cannot
    // rely on such a name.
    const QString longest = path(QString(251, 'n') + ".dxf");
    ASSERT_TRUE(exporter.process(longest, one)) << exporter.getLastError().toStdString();
    EXPECT_EQ(entitiesOf(longest).size(), 1);

    const QString tooLong = path(QString(252, 'n') + ".dxf");
    EXPECT_FALSE(exporter.process(tooLong, one));
    EXPECT_TRUE(exporter.getLastError().contains(systemText(ENAMETOOLONG))) << exporter.getLastError().toStdString();
    // The one file is the 255-byte export from above.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no partial file is left";
}

TEST_F(DXFExport, AReadOnlyFileIsRefusedAndKeepsItsContentAndMode)
{
    const QString name = path("cut.dxf");
    QFile earlier(name);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier layout");
    earlier.close();
    // Replacing a file by rename needs write permission on the folder, not on the file, so this
    // mode alone would not stop such an export. The refusal is required all the same.
    ASSERT_TRUE(earlier.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    OptimizationResults one;
    addSheet(one, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    EXPECT_FALSE(exporter.process(name, one));
    EXPECT_TRUE(exporter.getLastError().contains(systemText(EACCES))) << exporter.getLastError().toStdString();
    EXPECT_EQ(text(name), "earlier layout");
    struct stat mode = {};
    ::stat(QFile::encodeName(name).constData(), &mode);
    // The mask drops the file type bits and keeps the permissions; 0444 is read access for owner,
    // group and others, as set above.
    EXPECT_EQ(mode.st_mode & 07777, 0444u);
}

// One unusable number and the place where it is put into an otherwise good rectangle.
struct BadValue
{
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    double value;
    // The value goes into x, else into the width.
    bool inX;
};

class DXFBadCoordinate : public ::testing::TestWithParam<BadValue>
{
};

TEST_P(DXFBadCoordinate, IsRefusedWithThePieceSheetAndValueAndNoFile)
{
    QTemporaryDir dir;
    const BadValue& row = GetParam();
    QRectF rect(10, 20, 600, 400);
    // moveLeft() keeps the width and setWidth() keeps x, so only the chosen number is bad.
    if (row.inX)
        rect.moveLeft(row.value);
    else
        rect.setWidth(row.value);
    OptimizationResults results;
    addSheet(results, 2800, 2070, 0, {boardPiece({0, 0, 100, 50}, 1)});
    // The bad piece sits on the second sheet, behind a good sheet and a good piece. Coordinates
    // therefore have to be checked on all sheets before the first file is written.
    addSheet(results, 2800, 2070, 0, {wastePiece({0, 0, 10, 10}), boardPiece(rect, 2)});
    DXFExporter exporter;
    EXPECT_FALSE(exporter.process(dir.filePath("cut.dxf"), results));
    const QString error = exporter.getLastError();
    EXPECT_TRUE(error.contains("Piece 2")) << error.toStdString();
    EXPECT_TRUE(error.contains("on sheet 2")) << error.toStdString();
    // Seventeen significant digits tell any two doubles apart, so the error has to give the value
    // unrounded. For infinity, any spelling that contains "inf" will do.
    const QString value = QString::number(row.value, 'g', 17);
    EXPECT_TRUE(error.contains(value) || (std::isinf(row.value) && error.contains("inf"))) << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "not even the good sheet";
}

// 1e39 fits a double but not a float, whose largest value is about 3.4e38; 1e308 comes near the
// limit of double itself. Both are finite, so a check for NaN and infinity alone would let them
// through.
INSTANTIATE_TEST_SUITE_P(
    Values, DXFBadCoordinate,
    ::testing::Values(BadValue{"NanX", std::nan(""), true}, BadValue{"InfX", INFINITY, true},
                      BadValue{"BeyondFloatX", 1e39, true}, BadValue{"HugeX", 1e308, true},
                      BadValue{"HugeNegativeX", -1e308, true}, BadValue{"NanWidth", std::nan(""), false},
                      BadValue{"InfWidth", INFINITY, false}, BadValue{"BeyondFloatWidth", 1e39, false},
                      BadValue{"HugeWidth", 1e308, false}, BadValue{"HugeNegativeWidth", -1e308, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DXFExport, TheSheetNumberGoesIntoTheFilesOwnName)
{
    struct Row
    {
        const char* chosen;
        const char* first;
    };
    // Only the last suffix of the file's own name is split off: the dot in the folder "a.b" is
    // left alone, and "cut.v2.dxf" keeps its ".v2" ahead of the number.
    const Row rows[] = {
        {"cut", "cut_sheet1.dxf"},
        {"a.b/cut", "a.b/cut_sheet1.dxf"},
        {"a.b/cut.v2.dxf", "a.b/cut.v2_sheet1.dxf"},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir("a.b"));
    for (const Row& row : rows) {
        ASSERT_TRUE(exporter.process(path(row.chosen), threeSheets())) << row.chosen;
        EXPECT_TRUE(QFileInfo(path(row.first)).isFile()) << row.chosen;
    }
    // The second and third rows put three files each into this folder; the first row's files lie
    // one level up.
    EXPECT_EQ(QDir(path("a.b")).entryList(QDir::Files),
              QStringList({"cut.v2_sheet1.dxf", "cut.v2_sheet2.dxf", "cut.v2_sheet3.dxf", "cut_sheet1.dxf",
                           "cut_sheet2.dxf", "cut_sheet3.dxf"}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains("a.b")) << "no folder renamed";
}

struct DxfDiskRow
{
    const char* name;
    // The room left once the three earlier files exist.
    qint64 freeBytes;
};

class DXFOnFullDisk : public ::testing::TestWithParam<DxfDiskRow>
{
};

// Three sheets over three earlier files: each sheet is whole and read by ezdxf, or named in the
// error with the earlier file of its name unchanged.
TEST_P(DXFOnFullDisk, EverySheetIsWholeOrNamedWithItsEarlierFileKept)
{
    SmallDisk disk;
    SKIP_WITHOUT_SMALL_DISK(disk);
    const QStringList names = {"cut_sheet1.dxf", "cut_sheet2.dxf", "cut_sheet3.dxf"};
    for (const QString& name : names) {
        QFile earlier(disk.path(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // The file is closed and flushed at the end of each pass, so its space is already taken
        // when leaveFree() is called.
        earlier.write("earlier layout");
    }
    ASSERT_TRUE(disk.leaveFree(GetParam().freeBytes));
    DXFExporter exporter;
    const OptimizationResults results = threeSheets();
    const bool written = exporter.process(disk.path("cut.dxf"), results);
    const QString error = exporter.getLastError();
    for (int sheet = 0; sheet < names.size(); ++sheet) {
        const QString file = disk.path(names[sheet]);
        // Unchanged content means that this sheet failed, so it must be named together with the
        // disk-full error. Any other content must be a complete drawing that the error does not
        // mention.
        if (text(file) == "earlier layout") {
            EXPECT_FALSE(written);
            EXPECT_TRUE(error.contains(file)) << error.toStdString();
            EXPECT_TRUE(error.contains(systemText(ENOSPC))) << error.toStdString();
        } else {
            EXPECT_FALSE(error.contains(file)) << error.toStdString();
            // For the three sheets this gives 3 + 3 = 6, then 1 and 1.
            EXPECT_EQ(entitiesOf(file).size(), int(results.sheetPieces[sheet].size()
                                                   + (sheet == 0 ? 3 : 0)))
                << "the pieces and the first board's three holes";
        }
    }
    // Only the extremes have a fixed outcome. For the sizes between, the loop merely requires that
    // files, error and return value agree.
    if (GetParam().freeBytes == 0) {
        EXPECT_FALSE(written);
    }
    if (GetParam().freeBytes >= 1024 * 1024) {
        EXPECT_TRUE(written) << error.toStdString();
    }
    EXPECT_EQ(disk.files(), names) << "no partial file is left";
}

INSTANTIATE_TEST_SUITE_P(Room, DXFOnFullDisk,
                         ::testing::Values(DxfDiskRow{"None", 0}, DxfDiskRow{"FourKB", 4 * 1024},
                                           DxfDiskRow{"TwentyFourKB", 24 * 1024},
                                           DxfDiskRow{"SixtyFourKB", 64 * 1024}, DxfDiskRow{"OneMB", 1024 * 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
