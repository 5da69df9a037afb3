// Every writer of an inch length that the program shows (fields, lists, reports, the wizard's
// messages, the shape tool bar's fields, the optimizer's parts tree and its refusal box, the
// views' pointer box, selection labels, dimension lines and tape measure, the slanted board's size
// note), each text typed back into a length field of inches: the same length, to the six decimals
// a field keeps.

#include "SpinBoxTyping.h"

#include "CabinetWizard/CWASettings.h"
#include "CabinetWizard/XSLUtils/Private/CWAProducerPrivate.h"
#include "Utilities/Utilities.h"
#include "Views/DimensionLabel.h"
#include "Views/DimensionLineLayout.h"
#include "Views/MeasurementTape.h"
#include "Views/ViewHintTracker.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/FractionSpinBoxRW.h"
#include "optimizer/ui/OTVTreeItem.h"
#include "ui/widgets/AddBoardWidget.h"
#include "optimizer/ui/StockSizeOffer.h"
#include "optimizer/CuttingRun.h"

#include "../model/ProjectFixture.h"
#include "NullBoardRenderSide.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Kept to the six decimals a field keeps.
constexpr double kExact = 5e-7;
// The views measure in floats: a float holds the lengths of these rows to 3e-6.
constexpr double kSingle = 6e-6;

struct Writer
{
    const char* name;
    std::function<QString(double)> write;
    double within = kExact;
    // A writer of stock sizes has no text for a negative length.
    bool negatives = true;
};

// The Optimize box's reason for a stock of that width and 96 long that takes none of the boards.
QString refusalOfStock(double width)
{
    NullBoardRenderSide side;
    CBoard::setRenderSide(&side);
    std::unique_ptr<CBoard> board(fixture::board("Side", eDepth, {200, 200, 0.75}));
    OptimizationGroup group;
    group.sizeId = 1;
    group.boards = {board.get()};
    group.stockSize.width = width;
    group.stockSize.height = 96;
    group.stockSize.thickness = 0.75;
    group.stockSize.units = eUnits::eImperial;
    const QString refusal = CuttingRun::refusalOf(group, 0.125, 0.0);
    CBoard::setRenderSide(nullptr);
    const QString opening = QStringLiteral("stock size ");
    const int from = refusal.indexOf(opening) + opening.size();
    return refusal.mid(from, refusal.indexOf(QStringLiteral(" x "), from) - from);
}

QString shownBy(QAbstractSpinBox& box) { return shownText(box); }

std::vector<Writer> writers()
{
    return {
        {"LengthField",
         [](double value) {
             FractionSpinBox box;
             box.setRange(-1e6, 1e6);
             box.setImperial(true);
             box.setValue(value);
             return shownBy(box);
         }},
        {"ShapeToolBarField",
         [](double value) {
             Widgets::FractionSpinBoxRW box;
             box.setRange(-1e6, 1e6);
             box.setImperial(true);
             box.setValue(value);
             return shownBy(box);
         }},
        {"RecentMaterialsList", [](double value) { return Utilities::convertUnits(value, true); }},
        {"ProjectListAndReportPreview",
         [](double value) { return FractionSpinBox::s_DecimalToImperialFraction(value); }},
        {"LayoutsReportAndMaterialGroups", [](double value) { return FractionSpinBox::s_textFromValue(value, true); }},
        {"StockSizeOffer",
         [](double value) {
             HeightWidth size;
             size.width = value;
             size.height = 96;
             size.thickness = 0.75;
             const QString label = StockSizeOffer::labelOf(size, true);
             return label.mid(1, label.indexOf(QStringLiteral("xL")) - 1);
         }},
        {"OptimizerPartsTree",
         [](double value) {
             const OTVTreeItem row(QStringLiteral("Door panel"), Qt::Checked, Qt::Unchecked, {value, 23.5625, 0.75},
                                   ItemIdentifier(), nullptr, true);
             const QString name = row.getName();
             const int open = name.indexOf(QLatin1Char('['));
             return name.mid(open + 1, name.indexOf(QStringLiteral(" x "), open) - open - 1);
         }},
        {"ViewPointerBox",
         [](double value) {
             return QString::fromStdString(render::ViewHintTracker::lengthText(static_cast<float>(value), true));
         }},
        {"SlantedBoardSizeNote",
         [](double value) {
             AddBoardWidget widget;
             widget.setImperial(true);
             widget.ShowSlantedBoardSize(true, value, 1);
             const QString prefix = QStringLiteral("Length = ");
             for (const QLabel* label : widget.findChildren<QLabel*>())
                 if (label->text().startsWith(prefix))
                     return label->text().mid(prefix.size()).section(QLatin1Char('\n'), 0, 0);
             return QString();
         }},
        {"ViewSelectionLabel",
         [](double value) { return QString::fromStdString(render::dimFormat(true, static_cast<float>(value))); },
         kSingle},
        {"ViewDimensionLine",
         [](double value) {
             return QString::fromStdString(render::DimensionLineLayout::lengthLabel(static_cast<float>(value), true));
         },
         kSingle},
        {"TapeMeasure",
         [](double value) {
             return QString::fromStdString(render::MeasurementTape::lengthLabel(static_cast<float>(value), true));
         },
         kSingle},
        {"OptimizeRefusalBox", refusalOfStock, kExact, false},
        {"WizardMessage",
         [](double value) {
             CabinetBuilder::CWASettings::instance().setUseMetricUnits(false);
             QString text = CabinetBuilder::Private::CWAProducerPrivate::lengthText(value);
             CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
             if (text.endsWith(QLatin1Char('"')))
                 text.chop(1);
             return text;
         }},
    };
}

struct Row
{
    Writer writer;
    double value;
};

class InchText : public ::testing::TestWithParam<Row>
{
};

TEST_P(InchText, TypedBackIntoAnInchFieldIsTheSameLength)
{
    const Row& row = GetParam();
    const QString text = row.writer.write(row.value);
    SCOPED_TRACE(text.toStdString());
    FractionSpinBox field;
    field.setRange(-1e6, 1e6);
    field.setImperial(true);
    commit(field, text);
    EXPECT_NEAR(field.value(), row.value, row.writer.within);
    Widgets::FractionSpinBoxRW shapeField;
    shapeField.setRange(-1e6, 1e6);
    shapeField.setImperial(true);
    commit(shapeField, text);
    EXPECT_NEAR(shapeField.value(), row.value, row.writer.within);
}

std::vector<Row> rows()
{
    // On the grid, off it (millimetres in inches), a hair below a whole number, negative.
    const double values[] = {2.5, 48.015625, 0.703125, 600 / 25.4, 18 / 25.4, 2.99999, -1.4173228};
    std::vector<Row> all;
    for (const Writer& writer : writers())
        for (double value : values)
            if (value >= 0 || writer.negatives)
                all.push_back({writer, value});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Writers, InchText, ::testing::ValuesIn(rows()), [](const auto& info) {
    return std::string(info.param.writer.name) + "_" + std::to_string(info.index);
});

} // namespace
