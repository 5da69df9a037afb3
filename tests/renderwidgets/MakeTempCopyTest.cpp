/*
 * Copies a project file into the temp folder through makeTempCopy and checks the copy's content,
 * name and folder permissions, and the warning logged on failure. The fixture swaps in a Qt
 * message handler for the length of each test, so logged warnings collect in a list that the tests
 * can inspect.
 */
#include "Utilities/Utilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Global because a Qt message handler is a plain function pointer and cannot carry a fixture with
// it.
QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

class MakeTempCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_warnings.clear();
        m_previous = qInstallMessageHandler(collectWarning);
        // Checked after the handler is installed: TearDown runs even when this fails, and by then
        // m_previous holds what it must restore.
        ASSERT_TRUE(m_sourceFolder.isValid());
    }

    // Without this, warnings from later tests in the same program would still go to the list.
    void TearDown() override { qInstallMessageHandler(m_previous); }

    QString writeSource(const QByteArray& content)
    {
        const QString path = m_sourceFolder.filePath(QStringLiteral("project.pv3"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The file is flushed and closed as it goes out of scope, so the caller gets a complete
        // file.
        return path;
    }

private:
    QTemporaryDir m_sourceFolder;
    QtMessageHandler m_previous = nullptr;
};

// A file that cannot be opened gives the same empty result as an empty file, so compare with
// non-empty content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(MakeTempCopy, CopiesIntoAPrivateFolderUnderANewName)
{
    const QString source = writeSource("board data");
    QString first;
    QString second;
    ASSERT_TRUE(Utilities::makeTempCopy(source, first));
    ASSERT_TRUE(Utilities::makeTempCopy(source, second));
    EXPECT_NE(first, second);
    EXPECT_EQ(contentOf(first), "board data");
    EXPECT_EQ(contentOf(second), "board data");
    // The copy does not keep the source's "pv3" suffix.
    EXPECT_TRUE(QFileInfo(first).suffix().isEmpty());

    const QFileInfo folder(QFileInfo(first).absolutePath());
    EXPECT_TRUE(folder.absoluteFilePath().startsWith(QDir::tempPath() + QLatin1Char('/')));
    // The copy must sit in a folder of its own below the temp folder, not directly in it.
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Masks out the owner's bits; what is left for group and others must be nothing.
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
        QFile::Permissions());
    EXPECT_TRUE(g_warnings.isEmpty());
}

TEST_F(MakeTempCopy, MissingSourceFailsLogsAndStillSetsThePath)
{
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("no-such-project-4f1c.pv3"));
    QString copy;
    EXPECT_FALSE(Utilities::makeTempCopy(missing, copy));
    EXPECT_FALSE(copy.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(copy));
    ASSERT_EQ(g_warnings.size(), 1);
    // The warning names the intended copy first, which is why the path is set even on failure.
    EXPECT_EQ(g_warnings.front(),
        QStringLiteral("Unable to create a temp file in \"%1\" for \"%2\"").arg(copy, missing));
}
}
