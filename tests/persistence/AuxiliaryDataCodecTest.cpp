// Auxiliary values read back exactly as they were stored, and rows written before read as
// they always did.

#include "Model/CBoard.h"
#include "Persistence/Mappers/AuxiliaryDataCodec.h"
#include "Persistence/Mappers/BoardMapper.h"

#include <gtest/gtest.h>

#include <QDebug>
#include <QPoint>
#include <QPointF>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Map = std::unordered_map<QString, QVariant>;

std::string describe(const QVariant& value)
{
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

// Same kind and same value; doubles compare bit for bit, so NaN equals NaN and -0 is not 0.
::testing::AssertionResult sameValue(const QVariant& actual, const QVariant& expected)
{
    if (actual.userType() != expected.userType())
        return ::testing::AssertionFailure() << describe(actual) << " instead of " << describe(expected);
    bool same = actual == expected;
    if (expected.userType() == QMetaType::Double) {
        const double a = actual.toDouble();
        const double e = expected.toDouble();
        same = std::memcmp(&a, &e, sizeof a) == 0;
    } else if (expected.userType() == QMetaType::QPointF) {
        same = sameValue(actual.toPointF().x(), expected.toPointF().x())
               && sameValue(actual.toPointF().y(), expected.toPointF().y());
    } else if (expected.userType() == QMetaType::QVariantList) {
        const QVariantList a = actual.toList();
        const QVariantList e = expected.toList();
        same = a.size() == e.size();
        for (int i = 0; same && i < e.size(); ++i)
            same = sameValue(a[i], e[i]);
    } else if (expected.userType() == QMetaType::QVariantMap) {
        const QVariantMap a = actual.toMap();
        const QVariantMap e = expected.toMap();
        same = a.keys() == e.keys();
        for (auto it = e.begin(); same && it != e.end(); ++it)
            same = sameValue(a.value(it.key()), it.value());
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(actual) << " instead of " << describe(expected);
}

Map decoded(const QByteArray& bytes)
{
    Map map;
    persistence::decodeAuxiliaryData(bytes, [&map](const QString& key, const QVariant& value) { map[key] = value; });
    return map;
}

struct ValueRow
{
    const char* name;
    QVariant value;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr qlonglong kAboveDoubles = (qlonglong(1) << 53) + 1;

struct ExactValue : ::testing::TestWithParam<ValueRow>
{
};

} // namespace

TEST_P(ExactValue, ReadsBackAsStored)
{
    const QByteArray stored = persistence::encodeAuxiliaryData(Map{{"key", GetParam().value}});
    const Map back = decoded(stored);
    ASSERT_EQ(back.count("key"), 1u) << stored.toStdString();
    EXPECT_TRUE(sameValue(back.at("key"), GetParam().value)) << stored.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExactValue,
    ::testing::Values(
        ValueRow{"NaN", QVariant(kNaN)}, ValueRow{"Infinity", QVariant(kInfinity)},
        ValueRow{"MinusInfinity", QVariant(-kInfinity)}, ValueRow{"MinusZero", QVariant(-0.0)},
        ValueRow{"Fraction", QVariant(0.1)}, ValueRow{"Tiny", QVariant(5e-324)},
        ValueRow{"IntegerAtTwoTo53", QVariant(qlonglong(1) << 53)},
        ValueRow{"IntegerAboveTwoTo53", QVariant(kAboveDoubles)},
        ValueRow{"IntegerBelowMinusTwoTo53", QVariant(-kAboveDoubles)},
        ValueRow{"LargestInteger", QVariant(std::numeric_limits<qlonglong>::max())},
        ValueRow{"SmallestInteger", QVariant(std::numeric_limits<qlonglong>::min())},
        ValueRow{"LargestUnsigned", QVariant(std::numeric_limits<qulonglong>::max())},
        ValueRow{"Point", QVariant(QPoint(3, -4))}, ValueRow{"PointF", QVariant(QPointF(1.5, -2.25))},
        ValueRow{"PointFNotFinite", QVariant(QPointF(kNaN, -kInfinity))},
        ValueRow{"BytesNotText", QVariant(QByteArray("\xff\x00\x80text", 7))},
        ValueRow{"Text", QVariant(QString("Eiche \u00e4"))}, ValueRow{"Flag", QVariant(true)},
        ValueRow{"ListWithNaNAndBytes", QVariant(QVariantList{kNaN, QByteArray("\x01\x02"), QString("x")})},
        ValueRow{"MapWithAPoint", QVariant(QVariantMap{{"at", QPoint(1, 2)}, {"n", kInfinity}})},
        ValueRow{"MapThatLooksTagged", QVariant(QVariantMap{{"$pv", QString("double")}, {"value", QString("nan")}})}),
    [](const ::testing::TestParamInfo<ValueRow>& info) { return info.param.name; });

TEST(AuxiliaryData, PlainValuesKeepTheTextRowsAlwaysHeld)
{
    const QByteArray text = R"({"autoGenerateProjectPreviewOnSave":true,"dimensionFontSize":12,"notes":["a",1.5]})";
    const Map map = decoded(text);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_TRUE(sameValue(map.at("autoGenerateProjectPreviewOnSave"), true));
    EXPECT_TRUE(sameValue(map.at("dimensionFontSize"), qlonglong(12)));
    EXPECT_TRUE(sameValue(map.at("notes"), QVariantList{QString("a"), 1.5}));
    EXPECT_EQ(persistence::encodeAuxiliaryData(map), text);
}

TEST(AuxiliaryData, ABoardRowCarriesExactValues)
{
    CBoard board;
    board.addAuxiliaryData("large", kAboveDoubles);
    board.addAuxiliaryData("gap", kNaN);
    CBoard loaded;

    persistence::applyRow(persistence::toRow(board), loaded);

    EXPECT_TRUE(sameValue(loaded.getAuxiliaryData("large"), kAboveDoubles));
    EXPECT_TRUE(sameValue(loaded.getAuxiliaryData("gap"), kNaN));
}
