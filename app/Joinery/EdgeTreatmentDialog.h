#pragma once

#include "Forms/BoardDetailsForm.h"

#include <QDialog>
#include <QMap>
#include <QPixmap>

class CAbstractForm;
class CBoard;
class ContouringHandler;
class EntryGuard;
class FractionSpinBox;
class PreviewLayout;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
namespace render {
class Board;
} // namespace render

// What the modal joinery and contour dialogs share: the edge list and its highlight in the
// preview, the length and thickness boxes with their totals, the picture cache, the presets and
// the Ok and Cancel endings through the owning form. Each dialog builds its own type buttons
// and parameter pages around these.
class EdgeTreatmentDialog : public QDialog
{
    Q_OBJECT
protected:
    // handler: gives the thickness and the edge length and takes the chosen edges; may be null
    // only when the parent is not the form that owns it. presetsOfJoinery: which presets the
    // preset buttons save and offer.
    EdgeTreatmentDialog(QWidget* parent, CAbstractForm* form, ContouringHandler* handler, bool presetsOfJoinery);
    ~EdgeTreatmentDialog() override;

    double thickness() const;
    double edgeLength() const;

    // Once the dialog's fields are built: Ok waits while any of them refuses what was typed.
    void watchEntries();
    // Ok as the dialog's own rules allow it, held back while a field refuses its text.
    void enableOk(bool allowed);
    bool entriesTaken() const;

    // The preview of the board in viewHolder: made in this order so the views open on it.
    void createPreview(CBoard* board, bool addBeforeLoading);
    void focusPreview();
    QGridLayout* addViewHolder(QVBoxLayout& layout, int minimumHeight);

    // Stop 1, Length, Stop 2 with their Calc and Center buttons, the length total and the
    // top pictures (named imageName and upName).
    QWidget* buildTopGrid(QWidget* parent, const char* imageName, const char* upName);
    // The head of the centre grid: its caption, the side picture (sideName), the default box
    // and the parameter stack at row 1.
    void buildCenterHead(QWidget* holder, QGridLayout& grid, const QString& caption, const char* sideName);
    // The thickness total at row 3; returns its caption.
    QLabel* addThicknessTotal(QWidget* holder, QGridLayout& grid);
    // The edge list and below it the Top/Bottom frame.
    QFrame* buildEdgeChoice(QWidget* column);
    // Presets, the error line, Ok (the default button) and Cancel.
    QWidget* buildBottomRow();
    // One checkable button of the type row, added to m_typeGroup (made by the first); the type
    // None (id 0) starts checked.
    QPushButton* addTypeButton(QFrame& row, int id, const QString& text, const QString& name);
    // The empty pictures of None under the keys "0", "0Up" and "0Side".
    void cacheEmptyPictures();
    void showPicture(QLabel* target, const QString& key);

    // Shows the first mismatch of the sums against the edge length and the thickness; true
    // when both match.
    bool showTotalsErrors(double along, double across);
    bool anyErrorShown() const;

    // Has the form verify and apply only the given records; true when it took them.
    bool applyThroughForm(BoardDetailsForm::AppliedRecords records);
    // Ends the form's verification after an Ok: a refusal's messages go to the error line.
    // Returns applied.
    bool settleVerification(bool applied);
    void warnOnErrors(bool refused, const QString& text);
    // Highlights the listed choice on the preview.
    void updateSelection();
    void refreshViews();

    CAbstractForm* m_form = nullptr;
    ContouringHandler* m_handler = nullptr;
    PreviewLayout* m_preview = nullptr;
    render::Board* m_viewBoard = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    bool m_fractional = false;
    QMap<QString, QPixmap> m_pictures;

    QLabel* label = nullptr;
    QLabel* labelStop1 = nullptr;
    QLabel* labelLength = nullptr;
    QLabel* labelStop2 = nullptr;
    QLabel* labelTotalLength = nullptr;
    QLabel* labelErrorLength = nullptr;
    QLabel* labelErrorThickness = nullptr;
    QLabel* labelCenter = nullptr;
    QLabel* labelHorizontalImage = nullptr;
    QLabel* lblImage = nullptr;
    QLabel* lblImageUp = nullptr;
    QLabel* lblImageSide = nullptr;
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
    QPushButton* buttonOk = nullptr;
    EntryGuard* m_entries = nullptr;
    bool m_okAllowed = true;
    QStackedWidget* stackedWidget = nullptr;
    QListWidget* edgelistWidget = nullptr;
    QRadioButton* rdBtnTop = nullptr;
    QRadioButton* rdBtnBottom = nullptr;
    QWidget* viewHolder = nullptr;

protected slots:
    void on_buttonPresets_clicked();
    void on_buttonApplyPresets_clicked();
    void on_buttonCancel_clicked();

private:
    bool m_presetsOfJoinery = false;
};
