/*
 * Builds the notice and tooltip sentences from the names and numbers it is given, and keeps no
 * state. boardLabel names a board, listOf quotes and shortens a list of such labels, and the
 * remaining functions set these into translated sentences.
 */
#include "optimizer/ui/MaterialListNotice.h"

#include "Model/CBoard.h"
#include "Model/eElementChangeSource.h"
#include "Widgets/FractionSpinBox.h"
#include "Utilities/FractionEntry.h"

#include <QCoreApplication>

namespace MaterialListNotice {
namespace {

// Enough to find them; the rest are counted.
constexpr int kListedLabels = 10;

// The strings are looked up under the widget's translation context, so their translations must be
// filed there and not under this namespace.
QString tr(const char* text) { return QCoreApplication::translate("MaterialOptimizationWidget", text); }

QString lengthText(double value, bool fractional) { return FractionSpinBox::s_textFromValue(value, fractional); }

QString sheetText(double value, bool fractional, bool inMillimetres)
{
    return Utilities::FractionEntry::stockLengthText(value, fractional, inMillimetres);
}

} // namespace

QString boardLabel(const CBoard& board)
{
    // The walk ends below the project item and passes over containers without a name. Names are
    // put in front, so a board Side in Box in Case reads "Case / Box / Side".
    QStringList names{QString::fromStdString(board.getName())};
    for (const IEntity* parent = board.getParent(); parent && parent->getType() != eProjectItem;
         parent = parent->getParent())
        if (!parent->getName().empty())
            names.prepend(QString::fromStdString(parent->getName()));
    return names.join(QStringLiteral(" / "));
}

QString listOf(const QStringList& labels)
{
    // Twelve labels give the first ten in quotes and then " and 2 more"; exactly ten are listed in
    // full.
    QStringList quoted;
    for (int i = 0; i < labels.size() && i < kListedLabels; ++i)
        quoted << QLatin1Char('"') + labels.at(i) + QLatin1Char('"');
    QString list = quoted.join(QStringLiteral(", "));
    if (labels.size() > kListedLabels)
        list += tr(" and %1 more").arg(labels.size() - kListedLabels);
    return list;
}

QString withoutMaterial(const QStringList& boardLabels)
{
    if (boardLabels.size() == 1)
        return tr("1 board has no material and is left out of the cut: %1. Give it a material in Tools > "
                  "Change Materials.")
            .arg(listOf(boardLabels));
    // The count goes in before the labels. A label may itself contain a percent sign and a digit,
    // and since nothing is filled in after it, it stays as it is.
    return tr("%1 boards have no material and are left out of the cut: %2. Give them a material in Tools > "
              "Change Materials.")
        .arg(boardLabels.size())
        .arg(listOf(boardLabels));
}

QString otherThickness(const QString& material, double boardThickness, double sheetThickness, bool fractional,
                       bool sheetInMillimetres, const QStringList& boardLabels)
{
    const QString board = lengthText(boardThickness, fractional);
    const QString sheet = sheetText(sheetThickness, fractional, sheetInMillimetres);
    if (boardThickness > sheetThickness)
        return tr("Boards %1 thick are thicker than the sheet of \"%2\" (%3 thick) and cannot be cut from it: %4.")
            .arg(board, material, sheet, listOf(boardLabels));
    // The board's thickness appears twice through %1. One arg call fills all the places together,
    // so a material name that looks like a place marker is not replaced.
    return tr("Boards %1 thick are cut from the thicker sheet of \"%2\" (%3 thick) and must be planed or sanded "
              "to %1: %4.")
        .arg(board, material, sheet, listOf(boardLabels));
}

QString mendThickness()
{
    return tr("To cut them from a sheet of their own thickness, give them such a material in Tools > Change "
              "Materials.");
}

QString refusedGroup(const QString& material, const QString& refusal, const QStringList& boardLabels)
{
    // The refusal is set into the middle of the sentence, so it should come without a full stop of
    // its own.
    return tr("\"%1\" cannot be cut: %2. Its boards are left out of the cut: %3.")
        .arg(material, refusal, listOf(boardLabels));
}

QString ignored(const QStringList& boardLabels)
{
    if (boardLabels.size() == 1)
        return tr("1 board is left out of the cut with Ignore: %1.").arg(listOf(boardLabels));
    return tr("%1 boards are left out of the cut with Ignore: %2.").arg(boardLabels.size()).arg(listOf(boardLabels));
}

QString boardThickness(const QString& boardName, double boardThickness, double sheetThickness, bool fractional,
                       bool sheetInMillimetres)
{
    const QString board = lengthText(boardThickness, fractional);
    const QString sheet = sheetText(sheetThickness, fractional, sheetInMillimetres);
    // Equal thicknesses would read as "thinner"; the material list asks for this sentence only
    // when the two differ by more than its tolerance.
    return boardThickness > sheetThickness
        ? tr("\"%1\" is %2 thick, thicker than its material size %3.").arg(boardName, board, sheet)
        : tr("\"%1\" is %2 thick, thinner than its material size %3.").arg(boardName, board, sheet);
}

} // namespace MaterialListNotice
