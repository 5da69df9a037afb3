/*
 * Exports the parts list in its three formats to targets that may fail, and checks that each
 * attempt ends in a success box with a complete file or in a failure box. A test prepares the
 * disk, file or environment, lets save() queue the file name and run the export, then judges the
 * last box in m_prompt and the bytes on disk. What the exported file holds is compared with the
 * names the database gives. The last fixture builds its own projects and looks at the exact text
 * of each cell.
 */
#include "ReportFiles.h"
#include "SmallDisk.h"
#include "Utils/EditLimits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace preview_test {
namespace {

using reporting::ReportVisualizerDialog;

// One case of the disk tests: the output to write and the room it gets. The refusal tests take the
// same type but read only the output and the name.
struct DiskRow
{
    // Becomes the last part of the test's name, so it must be unique within a suite and made of
    // letters, digits and underscores.
    const char* name;
    Output output;
    // Room left after the earlier file is already on the disk, in bytes.
    qint64 freeBytes;
};

class ReportFilesOnFullDisk : public ReportFiles, public ::testing::WithParamInterface<DiskRow>
{
};

// For the sizes in between, the test does not fix which outcome comes; it requires that the
// outcome be consistent. The two conditions near the end pin the extremes.
TEST_P(ReportFilesOnFullDisk, EndsInTheSuccessBoxAndAWholeFileOrTheFailureBoxAndTheEarlierFile)
{
    SmallDisk disk;
    // Without a small disk the case is skipped, so this has to stand before anything that writes
    // to the disk.
    SKIP_WITHOUT_SMALL_DISK(disk);
    const DiskRow& row = GetParam();
    // About 450 parts: the PDF is over 128 KB.
    buildProject(0, 450);
    // Indexed by the value of Output, so the order must stay Pdf, Csv, CutList. A new output needs
    // a name here too.
    const char* names[] = {"report.pdf", "report.csv", "report.pv3x"};
    const QString file = disk.path(QString::fromLatin1(names[int(row.output)]));
    // The earlier file goes in before the disk is filled. In the other order a row with 0 free
    // bytes would have no room for it.
    ASSERT_TRUE(writeText(file, kEarlier));
    ASSERT_TRUE(disk.leaveFree(row.freeBytes));

    save(row.output, file);

    ASSERT_FALSE(m_prompt->boxes.empty());
    const PreviewPrompt::Box& box = m_prompt->boxes.back();
    if (box.title == QStringLiteral("Save succeeded")) {
        if (row.output == Output::Pdf) {
            EXPECT_TRUE(PdfTools::checks(file));
            EXPECT_GT(QFileInfo(file).size(), 128 * 1024) << "a cut list of about 450 parts";
        }
        // For a PDF, namesIn() returns the stored names found in its text, so equality means none
        // is missing. For the other two it returns the names read from the file, so an extra or
        // changed name fails as well.
        EXPECT_EQ(namesIn(row.output, file), storedNames());
    } else {
        EXPECT_EQ(box.title, QStringLiteral("Save failed"));
        // The expected reason comes from strerror() in this process, so the test does not depend
        // on one fixed wording.
        EXPECT_TRUE(box.text.contains(systemText(ENOSPC))) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith(kEarlierKept)) << box.text.toStdString();
        // A failed export must leave the old bytes untouched, which rules out writing straight
        // into the target.
        EXPECT_EQ(contentOf(file), kEarlier);
        if (row.output == Output::Pdf) {
            EXPECT_TRUE(box.text.contains(QFileInfo(file).absolutePath())) << "the folder printed into";
        }
    }
    // Together with the next condition this stops the test from passing when the outcome is the
    // same for every row.
    if (row.freeBytes == 0) {
        EXPECT_EQ(box.title, QStringLiteral("Save failed")) << "nothing fits on a full disk";
    }
    // The rows with room have 3 * 1024 * 1024 = 3145728 free bytes, above this limit of 2097152.
    // The largest of the others has 131072, so it may end either way.
    if (row.freeBytes >= 2 * 1024 * 1024) {
        EXPECT_EQ(box.title, QStringLiteral("Save succeeded")) << box.text.toStdString();
    }
    // The one file is the target itself: the new one after a success, the earlier one after a
    // failure.
    EXPECT_EQ(disk.files().size(), 1) << "no partial file is left";
}

// Typed as qint64 so that the products below have the type of freeBytes, which brace
// initialisation would otherwise have to convert.
constexpr qint64 kKB = 1024;

// The generator at the end replaces the running index with the row's name, so a failure reads as
// Pdf16KB and not as a number.
INSTANTIATE_TEST_SUITE_P(
    Outputs, ReportFilesOnFullDisk,
    ::testing::Values(DiskRow{"PdfNoRoom", Output::Pdf, 0}, DiskRow{"Pdf16KB", Output::Pdf, 16 * kKB},
                      DiskRow{"Pdf64KB", Output::Pdf, 64 * kKB}, DiskRow{"Pdf128KB", Output::Pdf, 128 * kKB},
                      DiskRow{"PdfRoom", Output::Pdf, 3 * 1024 * kKB}, DiskRow{"CsvNoRoom", Output::Csv, 0},
                      DiskRow{"Csv4KB", Output::Csv, 4 * kKB}, DiskRow{"Csv16KB", Output::Csv, 16 * kKB},
                      DiskRow{"CsvRoom", Output::Csv, 3 * 1024 * kKB}, DiskRow{"CutListNoRoom", Output::CutList, 0},
                      DiskRow{"CutList4KB", Output::CutList, 4 * kKB},
                      DiskRow{"CutList16KB", Output::CutList, 16 * kKB},
                      DiskRow{"CutListRoom", Output::CutList, 3 * 1024 * kKB}),
    [](const auto& info) { return std::string(info.param.name); });

// The PDF is printed into the partial file beside the target: a temporary folder that takes no
// file, full (a small tmpfs, as root) or not a folder at all (anyone), is no cause of failure.
class ReportPdfWithoutATemporaryFolder : public ReportFiles, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ReportPdfWithoutATemporaryFolder, IsSavedWhole)
{
    const bool full = GetParam();
    SmallDisk disk;
    // The value for the case of a plain file in the folder's place; the full disk replaces it
    // below.
    QString temporary = path("blocker");
    if (full) {
        SKIP_WITHOUT_SMALL_DISK(disk);
        // The disk is filled completely, so a file that needed even one block there could not be
        // written.
        ASSERT_TRUE(disk.leaveFree(0));
        temporary = disk.path(QString());
    } else {
        ASSERT_TRUE(writeText(temporary, "a file where the temporary folder should be"));
    }
    // A null array means the variable was not set, an empty one that it was set to nothing. The
    // restore below depends on that difference.
    const QByteArray keptTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    const QString file = path("report.pdf");
    save(Output::Pdf, file);
    // Restored before the first assertion, because a failing ASSERT leaves the function at once
    // and later tests in this process would inherit the unusable folder.
    if (keptTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", keptTemporary);
    ASSERT_FALSE(m_prompt->boxes.empty());
    EXPECT_EQ(m_prompt->boxes.back().title, QStringLiteral("Save succeeded")) << m_prompt->boxes.back().text.toStdString();
    EXPECT_TRUE(PdfTools::checks(file));
    EXPECT_EQ(namesIn(Output::Pdf, file), storedNames());
    if (full) {
        EXPECT_TRUE(disk.files().isEmpty());
    }
}

// Bool() yields false and then true, so the cases are FileInTheWay and FullTmpfs.
INSTANTIATE_TEST_SUITE_P(Temporary, ReportPdfWithoutATemporaryFolder, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "FullTmpfs" : "FileInTheWay"); });

// Read-only files and names the file system cannot hold are refused by every output.
class ReportFileRefusals : public ReportFilesOnFullDisk
{
};

TEST_P(ReportFileRefusals, AReadOnlyFileIsRefusedAndKeepsItsContentAndMode)
{
    const Output output = GetParam().output;
    const QString file = path(output == Output::Pdf ? "locked.pdf" : output == Output::Csv ? "locked.csv" : "locked.pv3x");
    ASSERT_TRUE(writeText(file, kEarlier));
    // These bits together make the mode 0444, which is compared again after the export.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file, readOnly));
    save(output, file);
    ASSERT_FALSE(m_prompt->boxes.empty());
    EXPECT_EQ(m_prompt->boxes.back().title, QStringLiteral("Save failed"));
    EXPECT_TRUE(m_prompt->boxes.back().text.contains(systemText(EACCES))) << m_prompt->boxes.back().text.toStdString();
    EXPECT_EQ(contentOf(file), kEarlier);
    struct stat mode = {};
    ::stat(QFile::encodeName(file).constData(), &mode);
    // The mask drops the file type from st_mode and keeps the permission, set-id and sticky bits.
    // A replacement file created with default permissions would show up here.
    EXPECT_EQ(mode.st_mode & 07777, 0444u);
}

TEST_P(ReportFileRefusals, ANameOf255BytesIsWrittenAnd256IsRefusedAsTooLong)
{
    const Output output = GetParam().output;
    const QString extension = output == Output::Pdf ? ".pdf" : output == Output::Csv ? ".csv" : ".pv3x";
    // The extension counts towards the limit: ".pdf" leaves 251 letters and ".pv3x" leaves 250,
    // for 255 in total. The letter n takes one byte in UTF-8, so characters and bytes agree.
    const QString longest = path(QString(255 - extension.size(), 'n') + extension);
    save(output, longest);
    ASSERT_FALSE(m_prompt->boxes.empty());
    EXPECT_EQ(m_prompt->boxes.back().title, QStringLiteral("Save succeeded")) << m_prompt->boxes.back().text.toStdString();
    EXPECT_EQ(namesIn(output, longest), storedNames());

    // One letter more, 252 + 4 = 256 for a PDF, passes the 255 bytes that common Linux file
    // systems allow for a name.
    const QString tooLong = path(QString(256 - extension.size(), 'n') + extension);
    save(output, tooLong);
    EXPECT_EQ(m_prompt->boxes.back().title, QStringLiteral("Save failed"));
    EXPECT_TRUE(m_prompt->boxes.back().text.contains(systemText(ENAMETOOLONG))) << m_prompt->boxes.back().text.toStdString();
    EXPECT_FALSE(QFile::exists(tooLong));
}

// The name decoded from bytes that are not UTF-8 would be written as another name.
TEST_P(ReportFileRefusals, ANameThatIsNotUtf8IsRefusedAndNoFileIsMade)
{
    const Output output = GetParam().output;
    const QByteArray extension = output == Output::Pdf ? ".pdf" : output == Output::Csv ? ".csv" : ".pv3x";
    // Assembled as bytes and decoded at the end, since 0xFF and 0xFE never occur in valid UTF-8.
    save(output, QFile::decodeName(QFile::encodeName(path(QString())) + "bad\xff\xfe" + extension));
    ASSERT_FALSE(m_prompt->boxes.empty());
    EXPECT_EQ(m_prompt->boxes.back().title, QStringLiteral("Save failed"));
    EXPECT_TRUE(m_prompt->boxes.back().text.contains(QStringLiteral("The file name cannot be written")))
        << m_prompt->boxes.back().text.toStdString();
    // The pattern leaves open what follows "bad", so a file made under a substituted name is found
    // as well.
    EXPECT_TRUE(QDir(path(QString())).entryList({"bad*"}, QDir::Files | QDir::Hidden).isEmpty());
}

// The 0 in each row is not used: these tests write to the fixture's own folder and leave no disk
// to fill.
INSTANTIATE_TEST_SUITE_P(Outputs, ReportFileRefusals,
                         ::testing::Values(DiskRow{"Pdf", Output::Pdf, 0}, DiskRow{"Csv", Output::Csv, 0},
                                           DiskRow{"CutList", Output::CutList, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Names a spreadsheet would run as formulas, a fraction that is a name, not a size, and names
// with blanks at their ends.
class ReportRowTexts : public ReportFiles
{
protected:
    // Replaces the current model with a saved project of one cabinet and one board per name. Every
    // board gets the same 0.75, which the first test expects back as a Cut Width of 3/4.
    void buildNamedParts(const std::vector<std::string>& names = {"3/4", "=1+2", "+A", "-left", "@x"})
    {
        m_controller->newModel();
        auto* project = new CProject();
        project->setName("Kitchen");
        project->setUnits(static_cast<eUnits>(1));
        auto* cabinet = new CAssembly();
        cabinet->setName("Cabinet");
        cabinet->setDimensions({720.0, 600.0, 560.0});
        project->insertAssembly(cabinet, -1);
        for (const std::string& name : names)
            addBoard(*cabinet, name, "", 0.75);
        saveProject(project, 1);
    }

    // Exports the current project in one format and returns the parsed rows, label row first. The
    // CSV goes through its button, the cut list through a direct call.
    std::vector<QStringList> exported(bool csv)
    {
        const QString file = path(csv ? "parts.csv" : "parts.pv3x");
        reporting::parts_list_report report(m_database.get());
        preview(reporting::parts_list_report_type, report, reporting::cutlist_report_configuration(),
                [&](ReportVisualizerDialog& dialog) {
                    // Must be set before the export starts, as it is the answer to its file
                    // question.
                    m_prompt->files = {file};
                    if (csv)
                        dialog.findChild<QPushButton*>("exportCSVButton")->click();
                    else
                        dialog.export_report_file();
                });
        return csvRows(file);
    }
};

TEST_F(ReportRowTexts, NamesStayExactAndTheCsvGivesFractionsTheirWholePartAndQuotesFormulas)
{
    buildNamedParts();
    for (const bool csv : {true, false}) {
        const std::vector<QStringList> rows = exported(csv);
        ASSERT_EQ(rows.size(), 7u) << "labels, the cabinet, five parts";
        const int name = rows[0].indexOf("Part Name");
        const int width = rows[0].indexOf("Cut Width");
        ASSERT_GE(name, 0);
        ASSERT_GE(width, 0);
        QStringList names;
        // Row 0 holds the labels and row 1 the cabinet, so the parts begin at 2.
        for (std::size_t row = 2; row < rows.size(); ++row) {
            names << rows[row][name];
            // Many spreadsheets take a bare 3/4 for a date; with the whole part in front it reads
            // as a number. The cut list keeps the plain fraction.
            EXPECT_EQ(rows[row][width], csv ? QStringLiteral("0 3/4") : QStringLiteral("3/4"))
                << rows[row][name].toStdString();
        }
        // In the CSV a leading =, +, - or @ gets an apostrophe before it. The part named 3/4 stays
        // as it is in both files, although the same text as a size is changed.
        QStringList expected = csv ? QStringList{"'+A", "'-left", "'=1+2", "'@x", "3/4"}
                                   : QStringList{"+A", "-left", "3/4", "=1+2", "@x"};
        // Both lists are sorted, so the test says nothing about the order of the rows.
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected) << (csv ? "the CSV" : "the cut list");
    }
}

// The blanks at a name's ends are the user's: the CSV and the cut list give every name as the
// database keeps it.
TEST_F(ReportRowTexts, BlanksAtTheEndsOfANameStay)
{
    // The longest name a board takes, ending in a blank.
    std::string longest;
    while (longest.size() < EditLimits::kMaxBoardNameBytes - 1)
        longest += "Tall pantry side ";
    // Cuts to one byte below the limit and ends with the blank. With a limit of 100, six copies of
    // 17 bytes make 102, cut to 99, and the blank brings it to 100.
    longest = longest.substr(0, EditLimits::kMaxBoardNameBytes - 1) + " ";
    ASSERT_EQ(longest.size(), EditLimits::kMaxBoardNameBytes);
    buildNamedParts({"  spaced  ", longest, "Shelf "});
    QStringList stored = storedNames();
    stored.sort();
    // Checked before any export, so that a name already changed on saving is not taken for an
    // error of the files.
    ASSERT_EQ(stored, (QStringList{"  spaced  ", "Shelf ", QString::fromStdString(longest)})) << "as the part was named";
    for (const bool csv : {true, false}) {
        const std::vector<QStringList> rows = exported(csv);
        ASSERT_EQ(rows.size(), 5u) << "labels, the cabinet, three parts";
        const int name = rows[0].indexOf("Part Name");
        ASSERT_GE(name, 0);
        QStringList names;
        for (std::size_t row = 2; row < rows.size(); ++row)
            names << rows[row][name];
        names.sort();
        EXPECT_EQ(names, stored) << (csv ? "the CSV" : "the cut list");
    }
}

} // namespace
} // namespace preview_test
