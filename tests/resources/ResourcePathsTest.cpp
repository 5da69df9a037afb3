// Every ":/..." path that the program's sources, style sheets and forms name is in the program's
// compiled resources: a path that does not resolve gives an empty icon and no warning. And no
// picture is named without its suffix: Qt would then read its type from its content.

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {
const QStringList kSourceFolders = {"app", "libs", "Launcher", "FoldoutWidget", "tetherlayout", "tools"};
const QStringList kSourceFiles = {"*.cpp", "*.h", "*.ui", "*.qss"};

// Named by the view's context menu for its orientation entries; no pictures are drawn for them
// yet, so those entries show none.
const QSet<QString> kNotDrawnYet = {":/PV_V21/Resources/vert.png", ":/PV_V21/Resources/horiz.png",
                                    ":/PV_V21/Resources/flat.png"};

struct NamedPath
{
    QString path;
    QString where;
};

QString readAll(const QString& file)
{
    QFile source(file);
    source.open(QIODevice::ReadOnly);
    return QString::fromUtf8(source.readAll());
}

// A resource path starts at ":/" that follows no letter or slash (so "https://" is none).
QVector<NamedPath> pathsNamedIn(const QString& file, const QString& shownAs)
{
    static const QRegularExpression resourcePath(QStringLiteral(R"((?<![\w/]):/[\w.%/-]*)"));
    const QString text = readAll(file);
    QVector<NamedPath> named;
    for (auto it = resourcePath.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int line = text.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1;
        named.append({match.captured(), QStringLiteral("%1:%2").arg(shownAs).arg(line)});
    }
    return named;
}

QVector<NamedPath> pathsNamedInSources()
{
    const QDir root(QStringLiteral(PV_SOURCE_DIR));
    QVector<NamedPath> named;
    for (const QString& folder : kSourceFolders) {
        QDirIterator it(root.filePath(folder), kSourceFiles, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            named += pathsNamedIn(file, root.relativeFilePath(file));
        }
    }
    return named;
}

QStringList compiledResources()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// A path with arguments ("%1") resolves when some resource fits it; a folder path, to which the
// code adds a name, when the folder is there.
bool resolves(const QString& path, const QStringList& resources)
{
    if (path.contains(QLatin1Char('%'))) {
        QString pattern = QRegularExpression::escape(path);
        pattern.replace(QRegularExpression(QStringLiteral(R"(\\?%\d)")), QStringLiteral("[^/]+"));
        const QRegularExpression fits(QRegularExpression::anchoredPattern(pattern));
        return std::any_of(resources.begin(), resources.end(),
                           [&](const QString& r) { return fits.match(r).hasMatch(); });
    }
    if (path.endsWith(QLatin1Char('/')))
        return QFileInfo(path).isDir();
    return QFile::exists(path);
}

TEST(ProgramResources, EveryPathTheSourcesNameResolvesAndEveryPictureHasItsSuffix)
{
    QLibrary program(QStringLiteral(PV_PROGRAM_LIBRARY));
    ASSERT_TRUE(program.load()) << program.errorString().toStdString();
    const QStringList resources = compiledResources();
    const QVector<NamedPath> named = pathsNamedInSources();
    ASSERT_FALSE(named.isEmpty());

    QStringList unresolved;
    for (const NamedPath& entry : named) {
        if (!kNotDrawnYet.contains(entry.path) && !resolves(entry.path, resources))
            unresolved << entry.where + QStringLiteral(": ") + entry.path;
    }
    EXPECT_TRUE(unresolved.isEmpty()) << unresolved.join(QLatin1Char('\n')).toStdString();

    QStringList withoutSuffix;
    for (const QString& resource : resources) {
        if (QFileInfo(resource).suffix().isEmpty() && QImageReader(resource).canRead())
            withoutSuffix << resource;
    }
    EXPECT_TRUE(withoutSuffix.isEmpty()) << withoutSuffix.join(QLatin1Char('\n')).toStdString();
}

} // namespace
