#pragma once

#include "Joinery/EdgeTreatmentDialog.h"
#include "Model/CContouring.h"
#include "Model/CEdging.h"

#include <memory>
#include <vector>

class CAbstractForm;
class ContouringHandler;
class FractionSpinBox;
class MaterialPickerWidget;
class QFrame;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Puts one edge profile or a band edging on several edges of the current board at once, or a
// profile on the wall of a hole when the handler is a hole editor, previewed on a copy of the
// board. The handler gives the thickness and the edge length and takes the chosen edges and
// the records; Ok has the owning form apply them (one undo step, each edge keeping its own
// joinery). A profile removes the band edging and band edging removes the profile.
class ContourEdgingDialog : public EdgeTreatmentDialog
{
    Q_OBJECT
public:
    // The handler carries the thickness and the edge length; the form is the parent widget.
    ContourEdgingDialog(ContouringHandler* handler, CAbstractForm* form);
    ~ContourEdgingDialog() override;

    // Makes this the dialog that the hole setup form's "Contour edge" runs.
    static void installForHoles();

    void setFractionalInfo(bool imperial);
    // Either may be null. An edging with a material opens on band edging.
    void setContouring(CContouring* contouring, CEdging* edging);
    void getContouring(CContouring* contouring, CEdging* edging) const;

private slots:
    void updateContouring();
    void edgeSelectionChanged();
    void cbEdgingType_indexChanged(int type);
    void setupGUIForType(int type);
    void on_buttonOk_clicked();
    void on_buttonCenterHor_clicked();
    void on_buttonCenterVert_clicked();
    bool checkParameters();
    void updateParameters();
    void on_boxStop1_valueChanged(double);
    void on_boxStop2_valueChanged(double);
    void on_boxLength_valueChanged(double);
    void on_boxHorizontal_valueChanged(double);
    void on_buttonCalcStop1_clicked();
    void on_buttonCalcLength_clicked();
    void on_buttonCalcStop2_clicked();
    void on_buttonCalcShoulder1_clicked();
    void on_buttonCalcRadius_clicked();
    void on_buttonCalcShoulder2_clicked();
    void on_buttonCalcRadius1_clicked();
    void on_buttonCalcVertical1_clicked();
    void on_buttonCalcRadius2_clicked();
    void on_buttonCalcVertical2_clicked();

private:
    void buildForm();
    QWidget* buildTopGrid(QWidget* parent);
    QWidget* buildCenterGrid(QWidget* parent);
    QWidget* buildEdgeColumn(QWidget* parent);
    QWidget* buildBandEdgingPage(QWidget* parent);
    void buildParameterPages();
    void buildTypeButtons();

    int checkedType() const;
    double thicknessSum(int type) const;
    double lengthSum() const;
    // Smallest length a Calc of a length writes.
    double minimumLength() const;
    void getDefaultDimensionsForContouringType(int type, double& offset, double& length,
                                               std::vector<double>& dimensions) const;
    void updateUIFromContouring(const CContouring& contouring, const CEdging* edging);
    void createContouringFromUI(CContouring& contouring, CEdging& edging) const;
    void previewOnChosenEdges();
    void previewOnHole();
    void clearPreviewEdge(int edgeId);
    void writeIf(FractionSpinBox* box, double value, double limit);

    std::unique_ptr<CContouring> m_contouring;
    std::unique_ptr<CEdging> m_edging;

    QFrame* frmContourSelect = nullptr;
    QStackedWidget* mainWidget = nullptr;
    QWidget* topWidget = nullptr;
    QWidget* centerWidget = nullptr;
    QLabel* labelHorizontal = nullptr;
    FractionSpinBox* boxRadiusCove = nullptr;
    FractionSpinBox* boxAngle = nullptr;
    FractionSpinBox* boxOffset = nullptr;
    FractionSpinBox* boxTopOffset = nullptr;
    FractionSpinBox* boxAngleVGroove = nullptr;
    FractionSpinBox* boxBottomOffset = nullptr;
    FractionSpinBox* boxRadiusBullNose = nullptr;
    FractionSpinBox* boxRadius1 = nullptr;
    FractionSpinBox* boxVertical1 = nullptr;
    FractionSpinBox* boxRadius2 = nullptr;
    FractionSpinBox* boxVertical2 = nullptr;
    FractionSpinBox* boxEdgeBandingThickness = nullptr;
    QGridLayout* edgeColumn = nullptr;
    QVBoxLayout* bandEdgingColumn = nullptr;
    MaterialPickerWidget* materialPickerWidget = nullptr;
};
