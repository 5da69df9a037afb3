#pragma once

#include "Forms/BoardPanelForm.h"
#include "Forms/ContouringHandler.h"
#include "Forms/IBoardDetailsHandover.h"

#include "Model/CJoinery.h"

#include <memory>

class CBoard;
class CEdge;
class CHelpDialog;
class CNestedCommands;
class CUpdateBoardDetailsCommand;
class QPushButton;
class ShapeSpreadsheetForm;

// The dock panel shown while the user is inside a board: the board's name, directions, size,
// material and notes, and the current edge's joinery, profile and band edging, which an
// apply writes back to the listed edges together with the board's values as one undo step.
// Its action buttons ask the dock panel controller for the joinery, contouring, holes and
// shape setups, which hand their results back through setJoinery, the contouring handler and
// VerifyAndApply.
class BoardDetailsForm : public BoardPanelForm, public IBoardDetailsHandover
{
    Q_OBJECT
public:
    explicit BoardDetailsForm(eElementChangeSource boardType = eBoardInAssembly, QWidget* parent = nullptr);
    ~BoardDetailsForm() override;

    void setBoardType(eElementChangeSource boardType);
    QString getMessageGroup() const override;

    // With release the caller takes the joinery over and the panel holds none afterwards.
    CJoinery* getJoinery(bool release);
    // Takes the joinery over (null for none); the one held before is destroyed.
    void setJoinery(CJoinery* joinery);

    ContouringHandler& getContouringHandler();
    const ContouringHandler& getContouringHandler() const;

    // Which of the panel's edge records an apply writes to every listed edge. With Joinery or
    // ProfileAndBand each listed edge keeps its own other records (one update per edge), so a
    // dialog that treats several edges never carries the current edge's records onto them.
    enum class AppliedRecords { All, Joinery, ProfileAndBand };
    void setAppliedRecords(AppliedRecords records) { m_appliedRecords = records; }

    std::unique_ptr<CJoinery> takeJoinery() override;
    void putJoinery(std::unique_ptr<CJoinery> joinery) override;
    std::unique_ptr<CContouring> takeContouring() override;
    void putContouring(std::unique_ptr<CContouring> contouring) override;
    std::unique_ptr<CEdging> takeEdging() override;
    void putEdging(std::unique_ptr<CEdging> edging) override;
    bool isHandlerVerified() const override;
    void resetHandler() override;

    // The shape control points sheet and its dialog, which onShapeSpreadsheet shows.
    ShapeSpreadsheetForm* shapeSpreadsheet() const { return m_shapeSheet; }
    CHelpDialog* shapeSpreadsheetDialog() const { return m_shapeDialog; }

    // Whether shape editing may start for the board at the model's current level.
    static bool isShapingAvailable(IModel* model, CBoard* board);

signals:
    void updateBoard();
    void setupJoinery();
    void setupContour();
    void setupHoles();
    void showHolesSpreadsheet();
    void setupShape();

public slots:
    void deselectAllHoles();
    void setDefaults() override;
    void onJoinery();
    void onContourEdge();
    void onShapeSpreadsheet();
    void onDimLocWidgetVerified();
    void onSectionVerified(GeneralDimLocWidget* section);

protected:
    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;
    bool isLeaveAllowed(eElementChangeSource source, ActionDetails* details) override;

private:
    void setupUi();
    void updateTitle();
    void onLevelChanged(IModel* model);
    void onSurfaceEditChanged();
    void onDimensionModeChanged(IModel* model, ActionDetails* details);
    void load(IModel* model);
    void loadEdgeRecords(CBoard& board);
    void clearEdgeRecords();
    void enableForBoard(CBoard& board);
    void applySurfaceEditRule(bool haveBoard);
    void setEditorsEnabled(bool enabled);
    void setAttributeAvailability(const CJoinery* joinery, const CContouring* contouring, bool edgeHasHoles,
                                  bool dadoCrosses);
    void updateHoleGroupAvailability(CBoard& board);
    void showSlantedSize();
    ICommand* buildDetailsCommand(CBoard& board, const ItemIdentifier& identifier);
    CUpdateBoardDetailsCommand* boardDetails(CBoard& board, const ItemIdentifier& identifier);
    void pushEdgeUpdates(CNestedCommands& nested, CBoard& board, const ItemIdentifier& identifier);
    CBoard* currentBoard(ItemIdentifier* identifier = nullptr) const override;
    CEdge* currentEdge(const CBoard& board, int* edgeId = nullptr) const;
    QPushButton* button(const char* objectName) const;

    void setupShapeSpreadsheetDialog();

    std::unique_ptr<CJoinery> m_joinery;
    ContouringHandler m_handler;
    AppliedRecords m_appliedRecords = AppliedRecords::All;
    CHelpDialog* m_shapeDialog = nullptr;
    ShapeSpreadsheetForm* m_shapeSheet = nullptr;
};
