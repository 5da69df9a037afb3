/*
 * Gives repository tests a temporary database, awkward sample values and a second way to look at
 * what was stored. SetUp installs a file and opens a context on it; tests save through that
 * context, and the check helpers then query the file by its path instead of through m_database.
 */
#include "RepositoryTestSupport.h"

#include "DalTestSupport.h"
#include "PreparedDatabase.h"

// Null and empty arrays compare equal, so the marker is what tells them apart in a failure
// message.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << (bytes.isNull() ? std::string("<null>") : bytes.toHex().toStdString());
}

void PrintTo(const QDate& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("<invalid date>"));
}

void PrintTo(const QDateTime& time, std::ostream* out)
{
    *out << (time.isValid() ? time.toString(Qt::ISODateWithMs).toStdString() : std::string("<invalid time>"));
}

namespace dal_test
{
// The literal is split after \xbc because the following c is a hex digit and would be read into
// the escape.
const std::string kAwkwardText = "O'Brien's \"Eck\"; K\xc3\xbc" "che \xe2\x80\x93 \xe6\xa3\x9a";

QByteArray pictureBytes(char seed)
{
    // The explicit length 7 keeps the bytes after the embedded NUL; with the seed the result has
    // 10 bytes.
    return QByteArray("\x89PNG\0\xff\xfe", 7) + QByteArray(3, seed);
}

void RepositoryTest::SetUp()
{
    m_path = m_dir.filePath("repositories.db3");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(shareDirectory()), m_path));
    m_database.reset(CDatabase::local(m_path));
    m_context = std::make_unique<DalContext>(*m_database);
}

void RepositoryTest::TearDown()
{
    m_context.reset();
    m_database->disconnect();
}

QVariant RepositoryTest::stored(const QString& sql) const
{
    return queryValue(m_path, sql);
}

bool RepositoryTest::storedIsNull(const char* table, const char* column, const char* key, int id) const
{
    return stored(QString("SELECT \"%1\" IS NULL FROM \"%2\" WHERE \"%3\" = %4").arg(column, table, key).arg(id))
               .toInt() == 1;
}

bool RepositoryTest::execute(const QString& sql) const
{
    return runSql(m_path, {sql});
}

void fillPositioned(dal::PositionedRow& row, int seed)
{
    row.parentId = seed + 1;
    row.name = kAwkwardText + " " + std::to_string(seed);
    // These fractions are exact in binary, so the rows can be compared with plain equality.
    row.bottom = seed + 0.5;
    row.left = seed + 1.25;
    row.back = seed + 2.125;
    row.height = 720.5;
    row.width = 560.25;
    row.depth = 19.0625;
    row.notes = "notes \xe2\x9c\x93 " + std::to_string(seed);
    row.pivotLeft = -1.5;
    row.pivotFront = -2.5;
    row.pivotBottom = -3.5;
    row.handleLeft = 4.5;
    row.handleFront = 5.5;
    row.handleBottom = 6.5;
    row.direction = 3;
    row.rotationX = 90;
    row.rotationY = 45;
    row.rotationZ = 270;
    row.standard = 6;
    row.previewImage = pictureBytes(static_cast<char>('a' + seed % 20));
}
} // namespace dal_test
