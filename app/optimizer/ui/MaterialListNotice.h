#pragma once

#include <QString>
#include <QStringList>

class CBoard;

// The sentences the material list shows under its tree, where the user reads them without
// hovering: the boards it leaves out for want of a material, and the boards measured against a
// sheet of another thickness, each with the way to mend it.
namespace MaterialListNotice {

// The board as the user finds it in the project: its containers' names and its own, "Case / Side".
QString boardLabel(const CBoard& board);
// The labels quoted and joined; past a few, how many more.
QString listOf(const QStringList& labels);
QString withoutMaterial(const QStringList& boardLabels);
// Boards of one group, boardThickness thick, measured against the material's sheet of
// sheetThickness: thinner or thicker than the sheet, as the numbers are. A sheet bought by the
// millimetre (sheetInMillimetres, in an inch project) is named in millimetres.
QString otherThickness(const QString& material, double boardThickness, double sheetThickness, bool fractional,
                       bool sheetInMillimetres, const QStringList& boardLabels);
QString mendThickness();
// A checked group the engine cannot be given (its stock is outside what can be cut), with the
// reason as the Optimize box gives it.
QString refusedGroup(const QString& material, const QString& refusal, const QStringList& boardLabels);
// Boards the user left out with the conflicts dialog's Ignore.
QString ignored(const QStringList& boardLabels);
// One board's sentence, for its tooltip.
QString boardThickness(const QString& boardName, double boardThickness, double sheetThickness, bool fractional,
                       bool sheetInMillimetres);

} // namespace MaterialListNotice
