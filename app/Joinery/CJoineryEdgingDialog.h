#pragma once

#include "Model/CJoinery.h"
#include "Model/eJoineryType.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>

#include <memory>

class BoardDetailsForm;
class ContouringHandler;
class FractionSpinBox;
class PreviewLayout;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;
namespace render {
class Board;
} // namespace render

// Puts one joint kind on several edges of the current board at once, previewed on a copy of
// the board. It works for the board-details panel that is its parent: the panel's handler
// gives the thickness and the edge length and takes the chosen edges, and Ok hands the joint
// to the panel and has it apply it as one undo step, each edge keeping its own profile and
// band edging. Cancel, Escape and closing the window all end the panel's not-verified state.
// Nothing in the program opens it; it is kept for a caller.
class CJoineryEdgingDialog : public QDialog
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
    void on_buttonCancel_clicked();
    void on_buttonPresets_clicked();
    void on_buttonApplyPresets_clicked();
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
    void showPicture(QLabel* label, const QString& key);

    double thickness() const;
    double edgeLength() const;
    void getDimDefaultsForType(eJoineryType type, double& vOffset, double& heigth, double& offset, double& length,
                               std::vector<double>& dimensions) const;
    void setLengthDefaults(double& length) const;
    void setThicknessDefaults(double& heigth) const;
    void updateUIFromJoinery(const CJoinery& joinery);
    bool createJoineryFromUI(CJoinery& joinery, QString& message);
    bool createAndVerifyJoineryFromUI(CJoinery& joinery);
    void updateSelection();
    eJoineryType getJoineryTypeFromSelector() const;
    void setSelectorJoineryType(eJoineryType type);
    void previewOnChosenEdges(const CJoinery& joinery);
    void clearPreviewJoinery(int edgeIndex);
    void focusDimensionBoxes(eJoineryType type);
    void writeIfNotNegative(FractionSpinBox* box, double value);
    void recomputeMiterHorizontal();
    void connectPreview();
    void disconnectPreview();
    bool anyErrorShown() const;

    BoardDetailsForm* m_pParent = nullptr;
    ContouringHandler* m_handler = nullptr;
    std::unique_ptr<CJoinery> m_joinery;
    PreviewLayout* m_preview = nullptr;
    render::Board* m_ViewBoard = nullptr;
    QButtonGroup* m_kindGroup = nullptr;
    bool m_fractional = false;
    QMap<QString, QPixmap> m_pictures;
    QMetaObject::Connection m_previewConnection;

    QFrame* frmJoinerySelect = nullptr;
    QLabel* label = nullptr;
    QLabel* labelStop1 = nullptr;
    QLabel* labelLength = nullptr;
    QLabel* labelStop2 = nullptr;
    QLabel* labelErrorLength = nullptr;
    QLabel* labelErrorThickness = nullptr;
    QLabel* labelCenter = nullptr;
    QLabel* labelHorizontalImage = nullptr;
    QLabel* lblJoineryImage = nullptr;
    QLabel* lblJoineryImageUp = nullptr;
    QLabel* lblJoineryImageSide = nullptr;
    QLabel* labelError = nullptr;
    FractionSpinBox* boxStop1 = nullptr;
    FractionSpinBox* boxLength = nullptr;
    FractionSpinBox* boxStop2 = nullptr;
    FractionSpinBox* boxDefaultLength = nullptr;
    FractionSpinBox* boxTotalLength = nullptr;
    FractionSpinBox* boxDefaultRadius = nullptr;
    FractionSpinBox* boxTotalThickness = nullptr;
    FractionSpinBox* boxShoulder1 = nullptr;
    FractionSpinBox* boxRadius = nullptr;
    FractionSpinBox* boxShoulder2 = nullptr;
    FractionSpinBox* boxHorizontal = nullptr;
    QPushButton* buttonCalcStop1 = nullptr;
    QPushButton* buttonCalcLength = nullptr;
    QPushButton* buttonCalcStop2 = nullptr;
    QPushButton* buttonCenterHor = nullptr;
    QPushButton* buttonCalcShoulder1 = nullptr;
    QPushButton* buttonCalcRadius = nullptr;
    QPushButton* buttonCalcShoulder2 = nullptr;
    QPushButton* buttonCenterVert = nullptr;
    QPushButton* buttonOk = nullptr;
    QWidget* topSpacer = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QListWidget* edgelistWidget = nullptr;
    QFrame* frmToggleDirection = nullptr;
    QRadioButton* rdBtnTop = nullptr;
    QRadioButton* rdBtnBottom = nullptr;
    QWidget* viewHolder = nullptr;
};
