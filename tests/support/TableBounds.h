#pragma once

#include "SpinBoxTyping.h"
#include "Utils/EditLimits.h"
#include "Widgets/FractionSpinBox.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <QWidget>

#include <gtest/gtest.h>

// An editor's field holds the range of its kind in the table of limits: the largest value typed
// is taken, one step past it is refused and the field keeps what it had; and the field's lowest
// is the table's. A field closed to typing is held to the range only.
inline void expectTableBounds(const QWidget& root, const char* name, const EditLimits::Range& range,
                              double step = 0.000001, Qt::Key commitKey = Qt::Key_Return)
{
    SCOPED_TRACE(name);
    auto* box = root.findChild<FractionSpinBox*>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->minimum(), range.lowest);
    const int decimals = box->decimals();
    const double highest = EditLimits::highestShown(range, decimals);
    EXPECT_DOUBLE_EQ(box->maximum(), highest);
    // A field not shown or not open to typing takes no keys.
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
        return;
    box->setImperial(false);
    box->setFocus();
    typeInto(*box, QString::number(highest, 'f', decimals));
    QTest::keyClick(box, commitKey);
    EXPECT_DOUBLE_EQ(box->value(), highest) << box->refusal().toStdString();
    // A field that follows the keys takes each text as it is typed: what it holds after the
    // step past is at most the largest, whether refused whole or taken up to the last key that fit.
    const double past = highest + std::max(step, std::pow(10.0, -decimals));
    box->setFocus();
    typeInto(*box, QString::number(past, 'f', decimals));
    QTest::keyClick(box, commitKey);
    EXPECT_LE(box->value(), highest) << "one step past the largest is refused";
    if (!box->keyboardTracking()) {
        EXPECT_FALSE(box->refusal().isEmpty());
    }
}
