// Every kind of file the program keeps, saved over a symbolic link: the link stays a link and
// the file it ends in gets the new content, or the save is refused with the reason and every
// file keeps every byte.

#include "ReportFiles.h"
#include "UserFilesBeside.h"

#include "Shell/Config.h"
#include "FileReplacement.h"
#include "optimizer/DXFExporter.h"
#include "optimizer/OptimizationResults.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace preview_test {
namespace {

// The target text goes into the link unchanged and is not checked, so a relative one counts from
// the folder the link lies in and the file may be missing. The call fails if something already has
// the link's name.
bool makeLink(const QString& pointsTo, const QString& link)
{
    return ::symlink(QFile::encodeName(pointsTo).constData(), QFile::encodeName(link).constData()) == 0;
}

enum class Writer { Bytes, ReportCsv, ReportPdf, Dxf, Configuration };
// Loop, ToReadOnly and ToANameThatIsNotText must be refused by each writer; the other five must be
// written. A new kind needs a case in makeLinks and a place on one side of that division in the
// test.
enum class Link { Absolute, Relative, ChainOfThree, Dangling, Loop, ToReadOnly, ToANameThatIsNotText, UpFromAFolderLink };

struct LinkRow
{
    std::string name;
    Writer writer;
    Link link;
};

// Pairs each of the five writers with each of the eight links, 40 rows, named like
// "BytesOverAbsoluteLink". The names become test names, so they must be unique and hold only
// letters, digits and underscores; writerRows cuts them at the first "Over", so a writer's name
// must not contain that word.
std::vector<LinkRow> linkRows()
{
    const std::pair<const char*, Writer> writers[] = {{"Bytes", Writer::Bytes},
                                                       {"ReportCsv", Writer::ReportCsv},
                                                       {"ReportPdf", Writer::ReportPdf},
                                                       {"Dxf", Writer::Dxf},
                                                       {"Configuration", Writer::Configuration}};
    const std::pair<const char*, Link> links[] = {{"AbsoluteLink", Link::Absolute},   {"RelativeLink", Link::Relative},
                                                   {"ChainOfThree", Link::ChainOfThree}, {"DanglingLink", Link::Dangling},
                                                   {"Loop", Link::Loop},                 {"LinkToReadOnlyFile", Link::ToReadOnly},
                                                   {"LinkToANameThatIsNotText", Link::ToANameThatIsNotText},
                                                   {"UpFromAFolderLink", Link::UpFromAFolderLink}};
    std::vector<LinkRow> rows;
    for (const auto& [writerName, writer] : writers)
        for (const auto& [linkName, link] : links)
            rows.push_back({std::string(writerName) + "Over" + linkName, writer, link});
    return rows;
}

// What a save gave: whether it says it wrote, and the text it shows or returns.
struct Saved
{
    bool written;
    QString text;
};

// The DXF's first outline as ezdxf reads it, "x y" corners.
QString dxfCorners(const QString& file)
{
    // The %g format drops trailing zeros, so a corner at 10.0, 20.0 prints as "10 20", the form
    // expectNewContent compares with.
    const QString script = QStringLiteral(
        "import ezdxf, sys\n"
        "e = list(ezdxf.readfile(sys.argv[1]).modelspace())[0]\n"
        "print(', '.join('%g %g' % (v.dxf.location[0], v.dxf.location[1]) for v in e.vertices))\n");
    return PdfTools::run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file}).trimmed();
}

// One row of linkRows drives each run: makeLinks lays out the links and the earlier file, save
// sends the chosen writer to target(), and expectNewContent reads the file at finalPath(). The two
// folders keep the link and the file apart, so a partial or misplaced file shows up by its folder.
class LinkedTargets : public ReportFiles, public ::testing::WithParamInterface<LinkRow>
{
protected:
    void SetUp() override
    {
        ReportFiles::SetUp();
        ASSERT_TRUE(QDir().mkpath(path("store")) && QDir().mkpath(path("desk")) && QDir().mkpath(path("other")));
    }

    QString fileName() const
    {
        switch (GetParam().writer) {
        case Writer::Bytes: return QStringLiteral("notes.txt");
        case Writer::ReportCsv: return QStringLiteral("cutlist.csv");
        case Writer::ReportPdf: return QStringLiteral("cutlist.pdf");
        case Writer::Dxf: return QStringLiteral("layout.dxf");
        case Writer::Configuration: return QStringLiteral("PV_V21.config");
        }
        return QString();
    }
    // The path the save is given: the link, or a name that goes up from a link to a folder.
    QString linkPath() const
    {
        // The ".." has to be followed on disk. Shortened as text, desk/into/../notes.txt would
        // become desk/notes.txt, a different place; followed through the link, desk/into is
        // store/sub and its parent is store.
        return GetParam().link == Link::UpFromAFolderLink ? path("desk/into/../" + fileName()) : path("desk/" + fileName());
    }
    QString finalPath() const { return path("store/" + fileName()); }

    // The link at desk/<name>, ending in store/<name>.
    void makeLinks()
    {
        const QString name = fileName();
        switch (GetParam().link) {
        // The read-only case uses the same link as the absolute one; only the chmod further down
        // sets them apart.
        case Link::Absolute:
        case Link::ToReadOnly: ASSERT_TRUE(makeLink(finalPath(), linkPath())); break;
        // A dangling link is the relative one with no file written behind it.
        case Link::Relative:
        case Link::Dangling: ASSERT_TRUE(makeLink("../store/" + name, linkPath())); break;
        // Mixes relative and absolute hops: desk/notes.txt to desk/hop1, then to store/hop2, then
        // to store/notes.txt. The last hop is a bare name that must be resolved in store; taken
        // from desk, it would lead back to the first link.
        case Link::ChainOfThree:
            ASSERT_TRUE(makeLink("hop1", linkPath()));
            ASSERT_TRUE(makeLink(path("store/hop2"), path("desk/hop1")));
            ASSERT_TRUE(makeLink(name, path("store/hop2")));
            break;
        // The two links name each other, so following them never reaches a file and the system
        // reports ELOOP.
        case Link::Loop:
            ASSERT_TRUE(makeLink("loop", linkPath()));
            ASSERT_TRUE(makeLink(name, path("desk/loop")));
            break;
        case Link::ToANameThatIsNotText:
            // Calls symlink directly because the bytes ff and fe are not valid UTF-8 and must
            // reach the link untouched, which makeLink's QString would not ensure. The dot after
            // them also ends the hexadecimal escape.
            ASSERT_EQ(::symlink(QByteArray("../store/bad\xff\xfe." + QFile::encodeName(name)).constData(),
                                QFile::encodeName(linkPath()).constData()),
                      0);
            // Leaves before the earlier file is written, so for this link store stays empty.
            return;
        // desk/into is store/sub: desk/into/.. is store, where the file is.
        case Link::UpFromAFolderLink:
            ASSERT_TRUE(QDir().mkpath(path("store/sub")));
            ASSERT_TRUE(makeLink("../store/sub", path("desk/into")));
            break;
        }
        // The earlier text goes straight to the final path, not through the link, so the setup
        // does not depend on the link being right. Without it, a dangling link has nothing at its
        // end and a loop has no end at all.
        if (GetParam().link != Link::Dangling && GetParam().link != Link::Loop)
            ASSERT_TRUE(writeText(finalPath(), kEarlier));
        // Write permission is taken away last, as the earlier text has to be in the file first.
        if (GetParam().link == Link::ToReadOnly)
            ASSERT_EQ(::chmod(QFile::encodeName(finalPath()).constData(), 0444), 0);
    }

    // Every entry below the test's folder: a link as where it points, a file as its bytes.
    QMap<QString, QByteArray> entries() const
    {
        QMap<QString, QByteArray> found;
        // Hidden shows partial files whose names begin with a dot, and System shows links that
        // lead nowhere. Subdirectories without FollowSymlinks keeps the walk from entering
        // desk/into and listing store/sub a second time.
        QDirIterator walk(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString entry = walk.next();
            const QFileInfo info(entry);
            const QString name = QDir(m_dir.path()).relativeFilePath(entry);
            // The link test comes first because isFile follows a link and would record the bytes
            // of the file behind it, hiding a link that was replaced by a copy.
            if (info.isSymLink())
                found[name] = "-> " + QFile::encodeName(info.symLinkTarget());
            else if (info.isFile())
                found[name] = contentOf(entry);
            else
                found[name] = "folder";
        }
        return found;
    }

    // What the save writes: the link, unless a test names another file.
    QString target() const { return m_target.isEmpty() ? linkPath() : m_target; }

    Saved save()
    {
        switch (GetParam().writer) {
        case Writer::Bytes: {
            QString reason;
            const bool written = FileReplacement::writeBytes(target(), "the new notes\n", reason);
            return {written, reason};
        }
        case Writer::ReportCsv:
        case Writer::ReportPdf: {
            // The qualified name is needed, since the save of this class hides the one it
            // inherits.
            ReportFiles::save(GetParam().writer == Writer::ReportCsv ? Output::Csv : Output::Pdf, target());
            // Calling back() on an empty list is undefined, so a save that showed nothing counts
            // as not written, with a text that names the cause.
            if (m_prompt->boxes.empty())
                return {false, QStringLiteral("no box")};
            // The report writers give no result here; the title of the last box decides whether
            // the save counts as written.
            return {m_prompt->boxes.back().title == QStringLiteral("Save succeeded"), m_prompt->boxes.back().text};
        }
        case Writer::Dxf: {
            // One sheet, with one entry in each of the three lists. The board begins at 10, 20 and
            // measures 600 by 400, so its far corner is 610, 420, as expectNewContent expects.
            OptimizationResults results;
            results.sheetSizes.emplace_back(2800, 2070);
            results.sheetGroups.emplace_back();
            COptimizedPiece board;
            board.rect = QRectF(10, 20, 600, 400);
            board.partNumber = 1;
            results.sheetPieces.push_back({board});
            DXFExporter exporter;
            const bool written = exporter.process(target(), results);
            return {written, exporter.getLastError()};
        }
        case Writer::Configuration: return saveConfiguration();
        }
        return {false, QString()};
    }

    // The configuration is one object shared by the whole program, so the four fields changed here
    // are put back before returning. Keep out of the middle any check that returns early, or later
    // tests would see this test's paths and zoom.
    Saved saveConfiguration()
    {
        Config& config = *Config::instance();
        const QStringList kept{config.m_dataFolder, config.m_configFilePath, config.m_currenciesFilePath};
        const int keptZoom = config.m_zoomAmount;
        config.m_dataFolder = path("desk");
        config.m_configFilePath = target();
        // The second file goes to a folder of its own, so the tests can leave it out of their
        // comparison by one fixed name.
        config.m_currenciesFilePath = path("other/PV_V21_add.config");
        // The value expectNewContent looks for in the saved XML.
        config.m_zoomAmount = 17;
        const bool written = config._save();
        const Saved saved{written, config.saveError()};
        config.m_dataFolder = kept[0];
        config.m_configFilePath = kept[1];
        config.m_currenciesFilePath = kept[2];
        config.m_zoomAmount = keptZoom;
        return saved;
    }

    // The new content, read from the file the link ends in and compared with what was saved.
    void expectNewContent()
    {
        // Reads the file at the end of the link, not through the link. A save that replaced the
        // link by a plain file would read back correctly at the link's path, but here the earlier
        // text would still be found.
        const QString file = finalPath();
        switch (GetParam().writer) {
        case Writer::Bytes: EXPECT_EQ(contentOf(file), QByteArray("the new notes\n")); break;
        case Writer::ReportCsv: EXPECT_EQ(namesIn(Output::Csv, file), storedNames()); break;
        case Writer::ReportPdf:
            EXPECT_TRUE(PdfTools::checks(file));
            EXPECT_EQ(namesIn(Output::Pdf, file), storedNames());
            break;
        case Writer::Dxf: EXPECT_EQ(dxfCorners(file), "10 20, 610 20, 610 420, 10 420") << "the board"; break;
        case Writer::Configuration: {
            QDomDocument document;
            ASSERT_TRUE(document.setContent(contentOf(file)));
            EXPECT_EQ(document.documentElement().firstChildElement("zoomingAmount").attribute("value"), "17");
            break;
        }
        }
    }

    QString m_target;
};

TEST_P(LinkedTargets, KeepTheLinkAndWriteTheFileItEndsInOrRefuseAndKeepEveryByte)
{
    makeLinks();
    // Taken after the links are laid and before the save, so that what differs later was done by
    // the save.
    const QMap<QString, QByteArray> before = entries();
    const Saved saved = save();
    const Link link = GetParam().link;
    const bool refused = link == Link::Loop || link == Link::ToReadOnly || link == Link::ToANameThatIsNotText;
    if (refused) {
        EXPECT_FALSE(saved.written);
        // The refusal has to give its cause: the system's own text for a loop or a denied write,
        // and a fixed sentence for a name that is not text.
        const QString reason = link == Link::ToANameThatIsNotText
            ? QStringLiteral("The file name cannot be written")
            : systemText(link == Link::Loop ? ELOOP : EACCES);
        EXPECT_TRUE(saved.text.contains(reason)) << saved.text.toStdString();
        QMap<QString, QByteArray> after = entries();
        // The configuration's second file lies elsewhere and is written on its own.
        after.remove(QStringLiteral("other/PV_V21_add.config"));
        EXPECT_EQ(after, before);
        return;
    }
    ASSERT_TRUE(saved.written) << saved.text.toStdString();
    // Going up from the folder link ends at the plain file in store, so the last part of that path
    // is no link; desk/into itself is checked in the loop below.
    if (link != Link::UpFromAFolderLink)
        EXPECT_TRUE(QFileInfo(linkPath()).isSymLink());
    expectNewContent();
    QMap<QString, QByteArray> after = entries();
    // A link that vanished fails here too, because value() gives an empty array for a missing key,
    // which never equals a text starting with an arrow.
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry)
        if (entry.value().startsWith("-> "))
            EXPECT_EQ(after.value(entry.key()), entry.value()) << entry.key().toStdString() << " still points there";
    // Only names are compared, as the content is meant to change. QMap returns its keys sorted, so
    // just the expected list, which may get a name appended, needs sorting.
    QStringList names = after.keys();
    names.removeAll(QStringLiteral("other/PV_V21_add.config"));
    QStringList expected = before.keys();
    // Saving over a dangling link creates the file it points to, for example store/notes.txt, the
    // one new name allowed.
    if (link == Link::Dangling)
        expected << QStringLiteral("store/") + fileName();
    expected.sort();
    EXPECT_EQ(names, expected) << "no partial file, no file in place of the link";
}

INSTANTIATE_TEST_SUITE_P(Writers, LinkedTargets, ::testing::ValuesIn(linkRows()),
                         [](const auto& info) { return info.param.name; });

// A writer in a child process that ends before it commits: its partial file stays, unlocked.
void abandonPartial(const QString& target)
{
    // The child leaves through _exit, which runs no destructors, so the FileReplacement cannot
    // tidy up its partial file. It exits with 0 only if the file opened and the 11 bytes of "half
    // a file" were accepted.
    const pid_t child = ::fork();
    if (child == 0) {
        FileReplacement file(target);
        ::_exit(file.isOpen() && file.device()->write("half a file") == 11 ? 0 : 1);
    }
    // Waiting makes sure the writer has ended before the caller goes on; until then its partial
    // file would still belong to a running process.
    int status = 0;
    ::waitpid(child, &status, 0);
}

// Files a user keeps beside the file saved, of names like the writer's own partial files: every
// save leaves each one as it was, and removes only the partial file of a writer that ended.
class FilesBeside : public LinkedTargets
{
};

TEST_P(FilesBeside, StayByteForByteAndTheAbandonedPartialFileIsGone)
{
    ASSERT_TRUE(writeText(finalPath(), kEarlier));
    const UserFilesBeside kept(finalPath());
    abandonPartial(finalPath());
    const QStringList before = QDir(path("store")).entryList(QDir::Files | QDir::Hidden);
    // The two beyond the user's files are the earlier file and the abandoned partial. Without this
    // check the test could pass with no partial file ever made.
    ASSERT_EQ(before.size(), kept.names().size() + 2) << before.join(", ").toStdString();
    // No links are made in this test; the save goes straight to the file in store.
    m_target = finalPath();
    // The first save meets the abandoned partial file, the second a folder already cleared, and
    // neither may touch the user's files. The counter hides the method of the same name, hence the
    // call through this.
    for (int save = 0; save < 2; ++save) {
        const Saved saved = this->save();
        ASSERT_TRUE(saved.written) << saved.text.toStdString();
        expectNewContent();
        kept.expectKept();
    }
    QStringList expected = kept.names() << fileName();
    expected.sort();
    QStringList listed = QDir(path("store")).entryList(QDir::Files | QDir::Hidden);
    listed.sort();
    // Equal lists mean that the abandoned partial file is gone and the two saves left none of
    // their own.
    EXPECT_EQ(listed, expected);
}

// Takes one row per writer by keeping a single kind of link; which kind does not matter, as
// FilesBeside lays no links. "BytesOverAbsoluteLink" is cut to "Bytes".
std::vector<LinkRow> writerRows()
{
    std::vector<LinkRow> rows;
    for (const LinkRow& row : linkRows())
        if (row.link == Link::Absolute)
            rows.push_back({row.name.substr(0, row.name.find("Over")), row.writer, row.link});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Writers, FilesBeside, ::testing::ValuesIn(writerRows()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace preview_test
