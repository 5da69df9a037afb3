#pragma once

#include <QObject>

// The boundary between the cutting optimizer and its engine. One problem at a time: sheets and
// boards go in as whole numbers, StartGuillotine solves and emits onFinish, and the solution is
// read back sheet by sheet. Out-parameters are always supplied by the caller.
class IOptimizer : public QObject
{
    Q_OBJECT
public:
    explicit IOptimizer(QObject* parent = nullptr) : QObject(parent) {}
    ~IOptimizer() override = default;

    virtual long set_OptimizationLevel(long level) = 0;
    virtual long setBladeWidth(long width) = 0;
    virtual long setNumberOfBoardsToCut(long count) = 0;
    virtual long setNumberOfAvailableMaterialSheets(long count) = 0;
    virtual long getNumberOfUsedRepositoryItems() = 0;
    virtual long StartGuillotine() = 0;
    virtual long insertBoard(long id, long first, long second, long rotatable, long secondId,
                             long reserved) = 0;
    virtual long insertMaterialSheet(long id, long first, long second, long trim1, long trim2,
                                     long trim3, long trim4, long reserved1, long reserved2,
                                     long reserved3) = 0;
    virtual long getMaterialSheetInfo(long id, long* first, long* second, long* trim1, long* trim2,
                                      long* trim3, long* trim4, long* reserved1, long* reserved2,
                                      long* reserved3) = 0;
    virtual long getUsedBoardsInMaterialSheet(long sheet, long* count, long* usedArea,
                                              long* sheetArea) = 0;
    virtual long getNumberOfWastePiecesInMaterialSheet(long sheet, long* count, long* wasteArea,
                                                       long* largestArea) = 0;
    virtual long getBoardInfoInMaterialSheet(long sheet, long board, long* x1, long* y1, long* x2,
                                             long* y2, long* rotated, long* secondId, long* id,
                                             long* reserved, long* insertIndex) = 0;
    virtual long getWastePieceInfoInMaterialSheet(long sheet, long piece, long* x1, long* y1,
                                                  long* x2, long* y2, long* unused1,
                                                  long* unused2) = 0;
    virtual long getUsedMaterialSheetId(long sheet, long* id, long* stockIndex) = 0;

    // Any thread: the StartGuillotine of the problem being built or solved ends at its next pass
    // with the best layout so far and still emits onFinish once; the next problem (announced by
    // setNumberOfAvailableMaterialSheets) is unaffected.
    virtual void requestStop() {}
    // Any thread: the running solve's work done, per mille.
    virtual int progress() const { return 0; }

signals:
    void onFinish();
    void onProgress();
    void onAfterManualArrange();
};
