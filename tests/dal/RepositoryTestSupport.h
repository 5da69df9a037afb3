#pragma once

#include "CDatabase.h"
#include "DalContext.h"
#include "Repositories/PositionedRow.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDate& date, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);

namespace dal_test
{
// Text that breaks naive quoting, with non-ASCII characters in two- and three-byte UTF-8.
extern const std::string kAwkwardText;
// Bytes with a NUL and high bytes, as a serialised picture has.
QByteArray pictureBytes(char seed);

// A real database file made from the prepared schema, with a context on it.
class RepositoryTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // One value read on a separate connection, so it shows what the file really holds.
    QVariant stored(const QString& sql) const;
    bool storedIsNull(const char* table, const char* column, const char* key, int id) const;
    bool execute(const QString& sql) const;

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
};

inline auto positionedFields(const dal::PositionedRow& r)
{
    return std::tie(r.id, r.parentId, r.name, r.bottom, r.left, r.back, r.height, r.width, r.depth, r.notes,
                    r.pivotLeft, r.pivotFront, r.pivotBottom, r.handleLeft, r.handleFront, r.handleBottom,
                    r.direction, r.rotationX, r.rotationY, r.rotationZ, r.standard, r.previewImage);
}

// A block with every field set, distinct values, awkward text and a picture.
void fillPositioned(dal::PositionedRow& row, int seed);

template <std::size_t I, class Tuple>
void expectSameField(const Tuple& actual, const Tuple& expected)
{
    EXPECT_EQ(std::get<I>(actual), std::get<I>(expected)) << "field " << I;
}

template <class Tuple, std::size_t... I>
void expectSameFields(const Tuple& actual, const Tuple& expected, std::index_sequence<I...>)
{
    (expectSameField<I>(actual, expected), ...);
}

// Compares two rows field by field, naming the first differing field by its position.
template <class... T>
void expectSameFields(const std::tuple<T...>& actual, const std::tuple<T...>& expected)
{
    expectSameFields(actual, expected, std::index_sequence_for<T...>{});
}

template <class Row>
bool takeById(const std::vector<Row>& rows, int id, Row& row)
{
    for (const Row& candidate : rows)
        if (candidate.id == id) {
            row = candidate;
            return true;
        }
    return false;
}

template <class Row>
std::vector<int> idsOf(const std::vector<Row>& rows)
{
    std::vector<int> ids;
    for (const Row& row : rows)
        ids.push_back(row.id);
    return ids;
}
} // namespace dal_test
