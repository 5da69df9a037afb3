#pragma once

#include "Joinery/EdgeTreatmentDialog.h"
#include "Model/CJoinery.h"
#include "Model/eJoineryType.h"

#include <memory>
#include <vector>

class BoardDetailsForm;
class FractionSpinBox;
class QFrame;
class QLabel;
class QWidget;

// Puts one joint kind on several edges of the current board at once, previewed on a copy of
// the board. It works for the board-details panel that is its parent: the panel's handler
// gives the thickness and the edge length and takes the chosen edges, and Ok hands the joint
// to the panel and has it apply it as one undo step, each edge keeping its own profile and
// band edging. Cancel, Escape and closing the window all end the panel's not-verified state.
// Nothing in the program opens it; it is kept for a caller.
class CJoineryEdgingDialog : public EdgeTreatmentDialog
{
    Q_OBJECT
public:
    // parent: the board-details panel, its handler filled for the current board's edge.
    explicit CJoineryEdgingDialog(QWidget* parent);
    ~CJoineryEdgingDialog() override;

    // The first flag is not used; the second shows the lengths as imperial fractions.
    void setFractionalInfo(bool, bool imperial);
    // Loads a record to edit; null opens on None. Types 11 and 12 open as 10 and 13.
    void setJoinery(CJoinery* joinery);
    void getJoinery(CJoinery* into) const;

signals:
    void joineryChanged();

private slots:
    void cbEdgingType_textChanged(int type);
    void on_buttonOk_clicked();
    void on_buttonCenterHor_clicked();
    void on_buttonCenterVert_clicked();
    void on_boxStop1_valueChanged(double);
    void on_boxLength_valueChanged(double);
    void on_boxStop2_valueChanged(double);
    void on_boxShoulder2_valueChanged(double value);
    void on_boxRadius_valueChanged(double value);
    void on_boxShoulder1_valueChanged(double);
    void on_boxHorizontal_valueChanged(double value);
    void on_buttonCalcStop1_clicked();
    void on_buttonCalcLength_clicked();
    void on_buttonCalcStop2_clicked();
    void on_buttonCalcShoulder1_clicked();
    void on_buttonCalcRadius_clicked();
    void on_buttonCalcShoulder2_clicked();
    void edgeSelectionChanged();
    void onTopBottomToggled(bool on);
    void setupGUIForType(int type);
    void updateJoinery();

private:
    void buildForm();
    QWidget* buildTopGrid();
    QWidget* buildCenterGrid();
    QWidget* buildEdgeColumn();
    QWidget* buildBottomRow();
    void buildKindButtons();
    void fillPictureCache();

    void getDimDefaultsForType(eJoineryType type, double& vOffset, double& heigth, double& offset, double& length,
                               std::vector<double>& dimensions) const;
    void setLengthDefaults(double& length) const;
    void setThicknessDefaults(double& heigth) const;
    void updateUIFromJoinery(const CJoinery& joinery);
    bool createJoineryFromUI(CJoinery& joinery, QString& message);
    bool createAndVerifyJoineryFromUI(CJoinery& joinery);
    eJoineryType getJoineryTypeFromSelector() const;
    void setSelectorJoineryType(eJoineryType type);
    void previewOnChosenEdges(const CJoinery& joinery);
    void clearPreviewJoinery(int edgeIndex);
    void focusDimensionBoxes(eJoineryType type);
    void writeIfNotNegative(FractionSpinBox* box, double value);
    void recomputeMiterHorizontal();
    void connectPreview();
    void disconnectPreview();

    BoardDetailsForm* m_pParent = nullptr;
    std::unique_ptr<CJoinery> m_joinery;
    QMetaObject::Connection m_previewConnection;

    QFrame* frmJoinerySelect = nullptr;
    QPushButton* buttonCalcShoulder1 = nullptr;
    QPushButton* buttonCalcRadius = nullptr;
    QPushButton* buttonCalcShoulder2 = nullptr;
    QPushButton* buttonCenterVert = nullptr;
    QWidget* topSpacer = nullptr;
    QFrame* frmToggleDirection = nullptr;
};
