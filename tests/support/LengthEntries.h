#pragma once

// The texts a furniture maker types into a metric length field, and what every such field makes
// of each: the whole value, or a refusal with its reason while what would apply the form stays
// disabled. One table for every length field; each area's test runs it over its own fields.

#include "SpinBoxTyping.h"
#include "Widgets/FractionSpinBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

struct LengthEntry
{
    const char* name;
    const char* typed;
    std::optional<double> taken; // empty: refused
    // Taken only by a field that keeps at least this many decimals; refused by the others.
    int decimalsNeeded = 0;
};

inline std::vector<LengthEntry> metricLengthEntries()
{
    return {{"HugeExponent", "1e308", std::nullopt},
            {"Letters", "12abc", std::nullopt},
            {"Exponent", "1.5e3", std::nullopt},
            {"Sum", "600-2*18", 564.0},
            {"MixedNumber", "23 1/2", std::nullopt},
            {"DivisionByZero", "1/0", std::nullopt},
            {"Tiny", "0.00001", 0.00001, 5}};
}

// The reason a user reads in the form that holds the field (its message or reason line, not a
// tool tip): the text of a label of the field's window shown with it that holds the reason.
inline QString shownReason(const FractionSpinBox& field)
{
    const QString reason = field.refusal().isEmpty() ? field.refusalNow() : field.refusal();
    QWidget* window = field.window();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!reason.isEmpty() && label->isVisibleTo(window) && label->text().contains(reason))
            return reason;
    return {};
}

// How far below the field's foot the line that shows its reason begins, in pixels of the field's
// window; empty when no line shows it. A reason far from its field is one the user never reads.
inline std::optional<int> reasonGap(const FractionSpinBox& field)
{
    const QString reason = field.refusal().isEmpty() ? field.refusalNow() : field.refusal();
    QWidget* window = field.window();
    QApplication::processEvents();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!reason.isEmpty() && label->isVisibleTo(window) && label->text().contains(reason))
            return label->mapTo(window, QPoint()).y() - field.mapTo(window, QPoint(0, field.height())).y();
    return std::nullopt;
}

inline std::string lengthEntryName(const ::testing::TestParamInfo<LengthEntry>& info)
{
    return info.param.name;
}

// Types the entry into the field and commits it with the key (Tab in a dialog whose default
// button Return would press); the field held `before`. Checks the value the field took, or its
// refusal and the apply button left disabled.
inline void expectEntryHandled(const LengthEntry& entry, FractionSpinBox& field, QWidget& apply, double before,
                               Qt::Key commitKey = Qt::Key_Return)
{
    field.setFocus();
    typeInto(field, QString::fromUtf8(entry.typed));
    QTest::keyClick(&field, commitKey);
    const bool taken = entry.taken && field.decimals() >= entry.decimalsNeeded;
    if (taken) {
        EXPECT_DOUBLE_EQ(field.value(), *entry.taken) << "taken whole";
        EXPECT_TRUE(field.refusalNow().isEmpty()) << field.refusalNow().toStdString();
        return;
    }
    EXPECT_DOUBLE_EQ(field.value(), before) << "the field keeps its value";
    EXPECT_FALSE(field.refusal().isEmpty()) << "refused with a reason";
    EXPECT_FALSE(field.findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the field";
    EXPECT_EQ(shownReason(field), field.refusal()) << "the reason shows where the user looks";
    EXPECT_EQ(field.findChild<QLineEdit*>()->text(), QString::fromUtf8(entry.typed))
        << "the text the reason quotes stays in the field";
    const std::optional<int> gap = reasonGap(field);
    if (gap) {
        EXPECT_TRUE(*gap >= -1 && *gap <= 3 * field.height()) << "the reason stands under its row, " << *gap;
    }
    EXPECT_FALSE(apply.isEnabled()) << "nothing can be applied";
}
