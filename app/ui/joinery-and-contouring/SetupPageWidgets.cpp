/*
 * Makes the small widgets that setup pages are put together from, and gives them common names,
 * alignment and limits. The box makers differ in type and range and share their finish through
 * shaped(), while addGrid() combines captions and boxes into columns. Widgets get the parent
 * passed in, and the add functions append to the caller's layout. What is returned is for the
 * caller to fill or connect.
 */
#include "SetupPageWidgets.h"

#include "Widgets/CalculatorSpinBox.h"
#include "Utils/EditLimits.h"
#include "Widgets/NumberSpinBox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace SetupPageWidgets {

namespace {
constexpr int kColumns = 3;
constexpr int kGap = 10;
constexpr int kDecimals = 6;

// The finish common to length and angle boxes. It also sets the starting value, so callers set
// range and decimals before it.
FractionSpinBox* shaped(FractionSpinBox* box, const QString& objectName)
{
    box->setObjectName(objectName);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setAlignment(Qt::AlignCenter);
    box->setValue(0.0);
    return box;
}
} // namespace

FractionSpinBox* makeSpinBox(const QString& objectName, QWidget* parent)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setRange(EditLimits::kProfileSize.lowest, EditLimits::kProfileSize.highest);
    box->setDecimals(kDecimals);
    return shaped(box, objectName);
}

FractionSpinBox* makeAngleBox(const QString& objectName, QWidget* parent)
{
    return shaped(new NumberSpinBox(kDecimals, EditLimits::kAngle.lowest, EditLimits::kAngle.highest, parent), objectName);
}

QPushButton* makeCaption(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* caption = new QPushButton(text, parent);
    caption->setObjectName(objectName);
    // The same for every caption, unlike the object name, so a caption can be recognised by role
    // whatever its row.
    caption->setAccessibleName(QStringLiteral("recalculateButton"));
    return caption;
}

QLabel* addPreviewLabel(QBoxLayout& layout, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("<Preview>"), parent);
    label->setObjectName(QStringLiteral("previewLabel"));
    label->setAccessibleName(QStringLiteral("joineryPreviewLabel"));
    label->setAlignment(Qt::AlignCenter);
    layout.addWidget(label);
    return label;
}

QLabel* addSummaryRow(QBoxLayout& layout, const QString& captionName, const QString& captionText,
                      const QString& valueName, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* caption = new QLabel(captionText, parent);
    caption->setObjectName(captionName);
    caption->setAccessibleName(QStringLiteral("auxiliarySectionHeader"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stands in until the caller sets the real text on the returned label.
    auto* value = new QLabel(QStringLiteral("<value>"), parent);
    value->setObjectName(valueName);
    value->setAccessibleName(QStringLiteral("auxiliarySectionHeader"));
    // The value grows no wider than its text, so the caption takes the rest of the line and, being
    // right-aligned, ends right beside it.
    value->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    row->addWidget(caption);
    row->addWidget(value);
    layout.addLayout(row);
    return value;
}

std::vector<Cell> addGrid(QBoxLayout& layout, const std::vector<CellName>& cells,
                          const std::vector<QString>& placeholderNames, QWidget* parent)
{
    auto* grid = new QGridLayout;
    std::vector<Cell> made;
    int column = 0;
    // Cells are not limited to the three columns: a fourth would land in column 3, which gets no
    // stretch below. Callers keep to three.
    for (const CellName& name : cells) {
        Cell cell{makeCaption(name.captionName, name.captionText, parent),
                  name.angle ? makeAngleBox(name.boxName, parent) : makeSpinBox(name.boxName, parent)};
        grid->addWidget(cell.caption, 0, column);
        grid->addWidget(cell.box, 1, column);
        made.push_back(cell);
        ++column;
    }
    for (const QString& placeholderName : placeholderNames) {
        // Surplus names are dropped: with two cells and two placeholders, the first fills column 2
        // and the second is never made.
        if (column >= kColumns)
            break;
        auto* placeholder = new QWidget(parent);
        placeholder->setObjectName(placeholderName);
        grid->addWidget(placeholder, 0, column++);
    }
    // Every column gets the same stretch, used or not, so a grid with one cell lines up with a
    // full one.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
    layout.addLayout(grid);
    return made;
}

void addGap(QBoxLayout& layout)
{
    layout.addSpacing(kGap);
}

QString prefixed(const QString& prefix, const QString& name)
{
    // An empty name has no first letter to raise and stays empty. Without a prefix the name keeps
    // its case. Otherwise "edgeA" and "totalLengthLabel" give "edgeATotalLengthLabel".
    if (prefix.isEmpty() || name.isEmpty())
        return name;
    return prefix + name.at(0).toUpper() + name.mid(1);
}

} // namespace SetupPageWidgets
