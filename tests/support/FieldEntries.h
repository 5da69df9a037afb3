#pragma once

// The texts a user types into any numeric field of a dialog (a length, a cost, a scale, a
// count), and what each means where a field takes it. One table for every such field; each
// area's test runs it over its own fields, reads back the database with sqlite3 before and
// after, and checks that a field takes the text whole or refuses it with a visible reason
// while what would apply the dialog stays disabled.

#include "LengthEntries.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"

#include <QProcess>

#include <cmath>

struct FieldEntry
{
    const char* name;
    const char* typed;
    // The value a field that takes the text holds; empty: no field takes it.
    std::optional<double> meaning;
    // Taken only by a length field of an imperial project.
    bool inchesOnly = false;
};

inline std::vector<FieldEntry> fieldEntries(bool imperial)
{
    std::vector<FieldEntry> entries{{"Empty", "", std::nullopt},
                                    {"Letters", "abc", std::nullopt},
                                    {"Negative", "-5", -5.0},
                                    {"Zero", "0", 0.0},
                                    {"HugeExponent", "1e308", std::nullopt},
                                    {"DivisionByZero", "1/0", std::nullopt},
                                    {"EightNines", "99999999", 99999999.0}};
    if (imperial)
        entries.push_back({"MixedNumber", "23 1/2", 23.5, true});
    else
        entries.push_back({"Decimal", "596.5", 596.5});
    return entries;
}

inline std::string fieldEntryName(const ::testing::TestParamInfo<FieldEntry>& info)
{
    return info.param.name;
}

// Whether the field can hold the entry's value as typed: inside its range, to its decimals.
inline bool fieldTakes(const FieldEntry& entry, const FractionSpinBox& field)
{
    if (!entry.meaning || (entry.inchesOnly && (!field.isImperial() || field.isPlainNumber())))
        return false;
    const double value = *entry.meaning;
    const double scaled = value * std::pow(10.0, field.decimals());
    const bool fitsDecimals = field.isImperial() || scaled == std::round(scaled);
    return value >= field.minimum() && value <= field.maximum() && fitsDecimals;
}

// Types the entry into the field and commits it with the key; the field held `before`.
// Checks the value it took, or its refusal shown at the field and the apply button disabled.
// Returns whether the field took the text.
inline bool expectFieldEntry(const FieldEntry& entry, FractionSpinBox& field, QWidget& apply, double before,
                             Qt::Key commitKey = Qt::Key_Return)
{
    field.setFocus();
    typeInto(field, QString::fromUtf8(entry.typed));
    QTest::keyClick(&field, commitKey);
    if (fieldTakes(entry, field)) {
        EXPECT_DOUBLE_EQ(field.value(), *entry.meaning) << "taken whole";
        EXPECT_TRUE(field.refusalNow().isEmpty()) << field.refusalNow().toStdString();
        return true;
    }
    EXPECT_DOUBLE_EQ(field.value(), before) << "the field keeps its value";
    EXPECT_FALSE(field.refusal().isEmpty()) << "refused with a reason";
    EXPECT_FALSE(field.findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the field";
    EXPECT_EQ(shownReason(field), field.refusal()) << "the reason shows where the user looks";
    EXPECT_FALSE(apply.isEnabled()) << "nothing can be applied";
    return false;
}

// What sqlite3 prints for the whole database the program has open.
inline QString databaseDump()
{
    const QString path = dynamic_cast<CDatabase&>(CDatabaseServiceManager::context()->database()).path();
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), path, QStringLiteral(".dump")});
    EXPECT_TRUE(sqlite.waitForFinished(20000)) << path.toStdString();
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    return QString::fromUtf8(sqlite.readAllStandardOutput());
}
