#include "Persistence/StoredContentCheck.h"

#include "DatabaseVersion.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Utils/EditLimits.h"
#include "QuotedText.h"
#include "Utils/ValidationUtils.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

using EditLimits::Stored;
using EditLimits::StoredColumn;

// Values are quoted as the other checks of a file quote them.
const QChar kMark('\'');
// A value of more bytes than this is counted in steps of as many, never read whole.
constexpr int kCountingStep = 1 << 20;
static_assert(kCountingStep / 4 > EditLimits::kMaxNoteLength && kCountingStep / 4 > EditLimits::kMaxLineLength,
              "a text of more bytes than a step is past every bound of text but a kept note's");
// Enough bytes for the characters a quote shows.
constexpr int kQuotedBytes = 4 * QuotedText::kMaxShown;

struct Column
{
    QString name;
    QString type;
};

struct Table
{
    QString name;
    QString key; // the key column, or the row id
    std::vector<Column> columns;
};

QString identifier(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

// Declared types SQLite gives a number affinity, and the booleans; such a column holds no text
// the program reads as text.
bool isNumberType(const QString& declared)
{
    const QString type = declared.toUpper();
    for (const char* word : {"INT", "REAL", "FLOA", "DOUB", "DECIMAL", "NUMERIC", "BOOL"}) {
        if (type.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

const StoredColumn* boundOf(const QString& table, const QString& column)
{
    for (const StoredColumn& stored : EditLimits::kStoredColumns) {
        if (table == QLatin1String(stored.table) && column == QLatin1String(stored.column))
            return &stored;
    }
    return nullptr;
}

bool readTables(const QSqlDatabase& database, std::vector<Table>& tables, QString& error)
{
    QSqlQuery list(database);
    if (!list.exec("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid")) {
        error = list.lastError().text();
        return false;
    }
    while (list.next())
        tables.push_back({list.value(0).toString(), QStringLiteral("rowid"), {}});
    for (Table& table : tables) {
        QSqlQuery info(database);
        if (!info.exec("PRAGMA table_info(" + identifier(table.name) + ")")) {
            error = info.lastError().text();
            return false;
        }
        while (info.next()) {
            table.columns.push_back({info.value(1).toString(), info.value(2).toString()});
            if (info.value(5).toInt() == 1)
                table.key = info.value(1).toString();
        }
    }
    return true;
}

QString what(Stored kind)
{
    switch (kind) {
    case Stored::ItemName:
    case Stored::Name: return StoredContentCheck::tr("a name");
    case Stored::Line: return StoredContentCheck::tr("a line");
    case Stored::Note: return StoredContentCheck::tr("a note");
    case Stored::Date: return StoredContentCheck::tr("a date");
    case Stored::Path: return StoredContentCheck::tr("a file name");
    case Stored::Hash: return StoredContentCheck::tr("a picture's hash");
    case Stored::Json: return StoredContentCheck::tr("auxiliary data");
    case Stored::Preview: return StoredContentCheck::tr("the largest preview");
    case Stored::MaterialPicture: return StoredContentCheck::tr("the largest material picture");
    }
    return QString();
}

bool isPicture(Stored kind) { return kind == Stored::Preview || kind == Stored::MaterialPicture; }
bool isName(Stored kind) { return kind == Stored::ItemName || kind == Stored::Name; }

QString rowMessage(const Table& table, const QVariant& key, const QString& column, const QString& found)
{
    return StoredContentCheck::tr("table \"%1\", row %2, column \"%3\": %4")
        .arg(table.name, key.isNull() ? QStringLiteral("NULL") : key.toString(), column, found);
}

QString unreadable(const Table& table, const QSqlQuery& query)
{
    return StoredContentCheck::tr("table \"%1\" cannot be read: %2").arg(table.name, query.lastError().text());
}

// Why a text read whole breaks its bound; empty when it does not.
QString textFault(const QString& text, const StoredColumn& bound, bool refuseBlank)
{
    const int characters = QuotedText::characterCount(text);
    if (characters > bound.most)
        return StoredContentCheck::tr("%1, more than the %2 characters of %3")
            .arg(QuotedText::quoted(text, kMark))
            .arg(bound.most)
            .arg(what(bound.kind));
    if (isName(bound.kind) && text.contains(QChar(0)))
        return StoredContentCheck::tr("%1, a name holding a NUL character").arg(QuotedText::quoted(text, kMark));
    if (bound.kind == Stored::ItemName && refuseBlank && ValidationUtils::isBlankName(text))
        return StoredContentCheck::tr("%1, a name of blanks only").arg(QuotedText::quoted(text, kMark));
    return QString();
}

// The characters of a long text, counted from its UTF-8 bytes (one a byte that does not continue
// a character) in steps, so that memory stays flat however long it is.
long long characterCountOf(const QSqlDatabase& database, const Table& table, const QString& column, const QVariant& key,
                           long long bytes)
{
    QSqlQuery step(database);
    step.prepare(QStringLiteral("SELECT substr(CAST(%1 AS BLOB), ?, ?) FROM %2 WHERE %3 = ?")
                     .arg(identifier(column), identifier(table.name), identifier(table.key)));
    long long characters = 0;
    for (long long at = 1; at <= bytes; at += kCountingStep) {
        step.addBindValue(at);
        step.addBindValue(kCountingStep);
        step.addBindValue(key);
        if (!step.exec() || !step.next())
            return -1;
        for (const char c : step.value(0).toByteArray())
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return characters;
}

// The first text of the column past its bound. The bytes of a text are at least its
// characters, so only values of more bytes than the bound, or holding a zero byte, or blank,
// are read at all, and a long one only in steps.
QString textProblem(const QSqlDatabase& database, const Table& table, const QString& column, const StoredColumn& bound,
                    bool refuseBlank)
{
    const QString value = identifier(column);
    const QString bytes = QStringLiteral("length(CAST(%1 AS BLOB))").arg(value);
    QString suspect = QStringLiteral("%1 > %2").arg(bytes).arg(bound.most);
    if (isName(bound.kind))
        suspect += QStringLiteral(" OR instr(CAST(%1 AS BLOB), x'00') > 0").arg(value);
    if (bound.kind == Stored::ItemName && refuseBlank)
        suspect += QStringLiteral(" OR trim(CAST(%1 AS TEXT), ' ') = ''").arg(value);
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const QString sql =
        QStringLiteral("SELECT %1, %2, CASE WHEN %2 <= %3 THEN %4 ELSE substr(CAST(%4 AS BLOB), 1, %5) END FROM %6 "
                       "WHERE typeof(%4) IN ('text', 'blob') AND (%7)")
            .arg(identifier(table.key), bytes)
            .arg(kCountingStep)
            .arg(value)
            .arg(kQuotedBytes)
            .arg(identifier(table.name), suspect);
    if (!query.exec(sql))
        return unreadable(table, query);
    while (query.next()) {
        const long long length = query.value(1).toLongLong();
        if (bound.kind == Stored::Json) {
            return rowMessage(table, query.value(0), column,
                              StoredContentCheck::tr("%1 bytes, more than the %2 bytes of %3")
                                  .arg(length)
                                  .arg(bound.most)
                                  .arg(what(bound.kind)));
        }
        if (length <= kCountingStep) {
            const QString fault = textFault(query.value(2).toString(), bound, refuseBlank);
            if (!fault.isEmpty())
                return rowMessage(table, query.value(0), column, fault);
            continue;
        }
        const long long characters = characterCountOf(database, table, column, query.value(0), length);
        if (characters < 0)
            return unreadable(table, query);
        // A text of more bytes than a step has at least a quarter as many characters: past every
        // bound of text but that of a note kept in a database.
        if (characters <= bound.most)
            continue;
        const QByteArray head = query.value(2).toByteArray();
        const QString start = QString::fromUtf8(head.constData(), head.size()).left(QuotedText::kMaxShown - 1);
        return rowMessage(table, query.value(0), column,
                          StoredContentCheck::tr("%1%2…%1 (%3 characters), more than the %4 characters of %5")
                              .arg(kMark)
                              .arg(QuotedText::shortened(start))
                              .arg(characters)
                              .arg(bound.most)
                              .arg(what(bound.kind)));
    }
    return QString();
}

QString headerFault(const persistence::StoredPictureHeader& header)
{
    using persistence::StoredPictureHeader;
    switch (header.fault) {
    case StoredPictureHeader::NotAPicture: return StoredContentCheck::tr("bytes too few to hold a picture");
    case StoredPictureHeader::NotPng: return StoredContentCheck::tr("a picture that is not a PNG");
    case StoredPictureHeader::Jpeg: return StoredContentCheck::tr("a JPEG picture where a PNG belongs");
    case StoredPictureHeader::HeaderNotFirst:
        return StoredContentCheck::tr("a PNG whose first chunk is not its header (IHDR)");
    case StoredPictureHeader::HeaderChecksum:
        return StoredContentCheck::tr("a PNG whose header does not match its checksum");
    case StoredPictureHeader::HeaderValues:
        return StoredContentCheck::tr("a PNG whose header declares no size or format PNG has");
    case StoredPictureHeader::SideTooLong:
        return StoredContentCheck::tr("a picture of %1 x %2 pixels, more than the %3 pixels a side that are read")
            .arg(header.size.width())
            .arg(header.size.height())
            .arg(EditLimits::kMaxPictureSide);
    default: return QString();
    }
}

QString sizeText(const persistence::StoredPictureHeader& header)
{
    const QString size = StoredContentCheck::tr("a picture of %1 x %2 pixels").arg(header.size.width()).arg(header.size.height());
    if (header.bitDepth != 16)
        return size;
    return StoredContentCheck::tr("%1 of 16 bits a channel, which counts as %2 pixels")
        .arg(size)
        .arg(header.weightedPixels());
}

// The pictures of one column: each header within the decoder's limits and the kind's bound,
// the bytes within what such a picture takes, for a file the data what the header declares. A
// file's total adds each material picture's pixels as many times as it is decoded and stops past
// its bound.
QString pictureProblem(const QSqlDatabase& database, const Table& table, const QString& column,
                       const StoredColumn& bound, long long* total, QString& last)
{
    const QString value = QStringLiteral("CAST(%1 AS BLOB)").arg(identifier(column));
    // A material's picture is decoded once for each material of it.
    const QString uses = bound.kind == Stored::MaterialPicture
        ? QStringLiteral("(SELECT max(1, count(*)) FROM material WHERE material.image_id = %1.%2)")
              .arg(identifier(table.name), identifier(table.key))
        : QStringLiteral("1");
    QSqlQuery query(database);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1, length(%2), substr(%2, 1, %3), %4 FROM %5 "
                                       "WHERE %6 IS NOT NULL AND length(%2) > 0")
                            .arg(identifier(table.key), value)
                            .arg(persistence::kStoredHeaderBytes)
                            .arg(uses, identifier(table.name), identifier(column));
    if (!query.exec(sql))
        return unreadable(table, query);
    while (query.next()) {
        const QVariant key = query.value(0);
        const auto header = persistence::inspectStoredPicture(query.value(2).toByteArray());
        if (header.fault == persistence::StoredPictureHeader::NullPicture)
            continue;
        QString fault;
        if (header.size.isValid() && header.weightedPixels() > bound.most)
            fault = StoredContentCheck::tr("%1, more than the %2 pixels of %3")
                        .arg(sizeText(header))
                        .arg(bound.most)
                        .arg(what(bound.kind));
        if (fault.isEmpty())
            fault = headerFault(header);
        const long long most = EditLimits::storedPictureBytes(header.weightedPixels());
        if (fault.isEmpty() && query.value(1).toLongLong() > most)
            fault = StoredContentCheck::tr("%1 stored in %2 bytes, more than the %3 such a picture takes")
                        .arg(sizeText(header))
                        .arg(query.value(1).toLongLong())
                        .arg(most);
        // A file's pictures are read whole, to name a header that lies; the database's many
        // previews only by their headers, which bound what decoding one takes.
        if (fault.isEmpty() && total) {
            QSqlQuery whole(database);
            whole.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                              .arg(value, identifier(table.name), identifier(table.key)));
            whole.addBindValue(key);
            if (!whole.exec() || !whole.next())
                return unreadable(table, whole);
            if (!persistence::storedPictureDataHolds(whole.value(0).toByteArray(), header))
                fault = StoredContentCheck::tr("%1 whose data is not the picture its header declares")
                            .arg(sizeText(header));
        }
        if (!fault.isEmpty())
            return rowMessage(table, key, column, fault);
        // Previews are held one by one, as the program makes them: only material pictures, which
        // opening a project keeps decoded for each material, fill the file's total.
        if (!total || bound.kind != Stored::MaterialPicture)
            continue;
        *total += header.weightedPixels() * query.value(3).toLongLong();
        last = StoredContentCheck::tr("table \"%1\", row %2").arg(table.name, key.toString());
        if (*total > EditLimits::kMaxPicturePixelsPerFile)
            return QString();
    }
    return QString();
}

int storedVersion(const QSqlDatabase& database)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("PRAGMA user_version")) && query.next() ? query.value(0).toInt() : 0;
}

} // namespace

QString StoredContentCheck::problemIn(const QSqlDatabase& database) const
{
    // Texts and pictures first: a value of megabytes is refused before any rule reads it. The rows
    // of an older version are held to the rules once upgraded, as the start upgrades a file before
    // it checks its rows.
    const QString problem = valueProblemIn(database);
    if (!problem.isEmpty() || storedVersion(database) < CURRENT_DB_VERSION)
        return problem;
    return StoredRowCheck::problemIn(database, m_rows);
}

QString StoredContentCheck::valueProblemIn(const QSqlDatabase& database) const
{
    std::vector<Table> tables;
    QString error;
    if (!readTables(database, tables, error))
        return tr("its tables cannot be read: %1").arg(error);
    long long total = 0;
    QString last;
    for (const Table& table : tables) {
        for (const Column& column : table.columns) {
            const StoredColumn* bound = boundOf(table.name, column.name);
            // A column only a newer version has is never read by this one.
            if (!bound)
                continue;
            StoredColumn held = *bound;
            if (m_scope == Database)
                held.most = EditLimits::keptMost(*bound);
            const QString problem = isPicture(bound->kind)
                ? pictureProblem(database, table, column.name, held, m_scope == ExchangeFile ? &total : nullptr, last)
                : textProblem(database, table, column.name, held, m_scope == ExchangeFile);
            if (!problem.isEmpty())
                return problem;
            if (m_scope == ExchangeFile && total > EditLimits::kMaxPicturePixelsPerFile)
                return tr("its pictures hold more than the %1 pixels one file may bring (%2 up to %3)")
                    .arg(EditLimits::kMaxPicturePixelsPerFile)
                    .arg(total)
                    .arg(last);
        }
    }
    return QString();
}

QStringList StoredContentCheck::unboundColumns(const QSqlDatabase& database)
{
    std::vector<Table> tables;
    QString error;
    QStringList unbound;
    if (!readTables(database, tables, error))
        return {tr("its tables cannot be read: %1").arg(error)};
    for (const Table& table : tables) {
        for (const Column& column : table.columns) {
            if (!isNumberType(column.type) && !boundOf(table.name, column.name))
                unbound << table.name + '.' + column.name;
        }
    }
    return unbound;
}
