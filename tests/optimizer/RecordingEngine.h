#pragma once

#include "optimizer/IOptimizer.h"

#include <QString>
#include <QStringList>

// An engine that writes down what it is handed and answers with an empty solution.
class RecordingEngine : public IOptimizer
{
public:
    QStringList calls;

    long set_OptimizationLevel(long level) override { return note(QStringLiteral("level %1").arg(level)); }
    long setBladeWidth(long width) override { return note(QStringLiteral("blade %1").arg(width)); }
    long setNumberOfBoardsToCut(long count) override { return note(QStringLiteral("boards %1").arg(count)); }
    long setNumberOfAvailableMaterialSheets(long count) override { return note(QStringLiteral("sheets %1").arg(count)); }
    long getNumberOfUsedRepositoryItems() override { return 0; }
    long StartGuillotine() override
    {
        note(QStringLiteral("start"));
        emit onFinish();
        return 0;
    }
    long insertBoard(long id, long first, long second, long rotatable, long secondId, long) override
    {
        return note(QStringLiteral("board %1 %2 x %3 %4 %5").arg(id).arg(first).arg(second).arg(rotatable).arg(secondId));
    }
    long insertMaterialSheet(long id, long first, long second, long trim1, long trim2, long trim3, long trim4, long,
                             long, long) override
    {
        return note(QStringLiteral("sheet %1 %2 x %3 trims %4 %5 %6 %7")
                        .arg(id).arg(first).arg(second).arg(trim1).arg(trim2).arg(trim3).arg(trim4));
    }
    long getMaterialSheetInfo(long, long*, long*, long*, long*, long*, long*, long*, long*, long*) override { return -1; }
    long getUsedBoardsInMaterialSheet(long, long*, long*, long*) override { return -1; }
    long getNumberOfWastePiecesInMaterialSheet(long, long*, long*, long*) override { return -1; }
    long getBoardInfoInMaterialSheet(long, long, long*, long*, long*, long*, long*, long*, long*, long*, long*) override
    {
        return -1;
    }
    long getWastePieceInfoInMaterialSheet(long, long, long*, long*, long*, long*, long*, long*) override { return -1; }
    long getUsedMaterialSheetId(long, long*, long*) override { return -1; }

    QStringList callsStartingWith(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                found << call;
        return found;
    }

private:
    long note(const QString& call)
    {
        calls << call;
        return 0;
    }
};
