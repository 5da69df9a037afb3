#include "ui/optimized-layouts-report/LayoutPageTexts.h"

#include "Materials/QComboBoxUtility.h"
#include "Model/CProject.h"
#include "Model/IMaterial.h"
#include "Model/eUnits.h"
#include "Reporting/CReportTableProvider.h"
#include "commands/Rounding.h"
#include "Widgets/FractionSpinBox.h"
#include "Utilities/FractionEntry.h"
#include "optimizer/OptimizationResults.h"

#include <cmath>

namespace {

constexpr double kNoCost = 0.001;
const QString kNotAvailable = QStringLiteral("-");

QString general(double value) { return QString::number(value, 'g', 6); }

// A share of the sheet, with the decimals the reports give it.
QString share(double ratio, const char* column)
{
    return QString::number(ratio * 100.0, 'f', reporting::CReportTableProvider::figureDecimals(QLatin1String(column)));
}

QString orDash(const QString& text) { return text.isEmpty() ? kNotAvailable : text; }

bool imperialProject()
{
    const CProject* project = CProject::getCurrentProject();
    return project && project->getUnits() == eUnits::eImperial;
}

QString sizeText(double first, double second, bool imperial)
{
    return QStringLiteral("%1 x %2")
        .arg(FractionSpinBox::s_textFromValue(first, imperial), FractionSpinBox::s_textFromValue(second, imperial));
}

} // namespace

QStringList LayoutPageTexts::materialRow(const OptimizationResults& results, int sheet, Cost cost)
{
    const HeightWidth& stock = results.sheetGroups[sheet].stockSize;
    const IMaterial* material = results.sheetTexture(sheet);
    const QString type = material ? QComboBoxUtility::getMaterialTypeName(material->getTextureType()) : kNotAvailable;
    const QString name = material ? QString::fromStdString(material->getName()) : kNotAvailable;
    const double perUnit = static_cast<double>(stock.costPerUnit);
    const bool dash = cost == Cost::DashWhenNone && std::abs(perUnit) < kNoCost;
    const double used = results.usedRatio(sheet);
    const bool imperial = imperialProject();
    const bool millimetres = stock.isConverted() && stock.boughtUnits == eUnits::eMetric;
    const auto length = [imperial, millimetres](double value) {
        return Utilities::FractionEntry::stockLengthText(value, imperial, millimetres);
    };
    return {type,
            name,
            QStringLiteral("%1 x %2 x %3").arg(length(stock.width), length(stock.height), length(stock.thickness)),
            orDash(stock.supplier),
            // The stock size keeps no manufacturer of its own.
            orDash(stock.supplier),
            dash ? kNotAvailable : general(perUnit),
            share(used, "Used %"),
            share(1.0 - used, "Scrap %")};
}

QVector<QStringList> LayoutPageTexts::partRows(const OptimizationResults& results, int sheet, bool withContainer)
{
    const bool imperial = imperialProject();
    QVector<QStringList> rows;
    for (const COptimizedPiece& piece : results.sheetPieces[sheet]) {
        if (!piece.isBoard)
            continue;
        QStringList row{QString::number(piece.partNumber), QString::fromStdString(piece.getBoardName()),
                        QString::fromStdString(piece.getAssemblyName())};
        if (withContainer)
            row << QString::fromStdString(piece.getContainerName());
        // The engine floors every side to its own grid (22 3/64 comes back 22.0468); rounded to
        // the project's grid the cut size is the board's, as the cut list writes it.
        // Both sizes in one order: as the piece lies on the sheet, its side along the sheet's
        // first side first.
        const bool widthAcrossSheet = piece.rotated == piece.lengthAcross;
        row << sizeText(Rounding::UnitRound(piece.rect.width()), Rounding::UnitRound(piece.rect.height()), imperial)
            << (widthAcrossSheet ? sizeText(piece.width2D, piece.length2D, imperial)
                                 : sizeText(piece.length2D, piece.width2D, imperial));
        rows.append(row);
    }
    return rows;
}
