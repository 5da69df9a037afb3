/*
 * Builds the widget tree of the cutting layout window and hands out its controls through member
 * pointers; it connects no signals and reads no project data. setupUi drives the rest: it stacks a
 * strip of material type boxes, a grid of figures and settings, a warning line and a splitter with
 * the parts tree beside the drawing. Each helper fills the members that setupUi places right after
 * it, and setupOverlays comes last because its widgets are children of the drawing. Qt parents own
 * the widgets, so nothing here is deleted by hand.
 */
#include "CuttingLayoutWidgetForm.h"

#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int kRatioDecimals = 2;

// Makes a field that only displays a number: typing and stepping are off, yet setValue from code
// still works. The spin box clamps whatever it is given to its range, so a figure beyond an end
// shows as that end.
QDoubleSpinBox* ratioBox(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setReadOnly(true);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setDecimals(kRatioDecimals);
    // The decimals are set first because the spin box rounds its range to the decimals in force.
    // highestShown gets the same count, so the two must change together.
    box->setRange(EditLimits::kShownRatio.lowest, EditLimits::highestShown(EditLimits::kShownRatio, kRatioDecimals));
    box->setAccessibleName(QStringLiteral("gridSpinBox"));
    return box;
}

QLabel* gridLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAccessibleName(QStringLiteral("gridLabel"));
    return label;
}

// The role goes into the accessible name, which several buttons share, so it can't serve to find
// one particular button. It is read as Latin-1, so keep role names to plain characters.
QPushButton* button(const QString& text, const char* role, QWidget* parent)
{
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setAccessibleName(QString::fromLatin1(role));
    return pushButton;
}

// The box is ticked before it is returned, so whoever connects to it later gets no toggled signal
// for this first state.
QCheckBox* checked(const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setChecked(true);
    return box;
}

} // namespace

// Call it once per widget and before any member is used. A second call would create every control
// again, while Qt refuses a second top-level layout on the same widget.
void CuttingLayoutWidgetForm::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("CuttingLayoutWidget"));
    widget->resize(1037, 648);
    auto* layout = new QVBoxLayout(widget);
    setupMaterialTypes(widget);
    layout->addWidget(materialTypeSelectionWidget);
    setupControls(widget);
    layout->addLayout(controlsLayout);
    runWarningLabel = new QLabel(widget);
    runWarningLabel->setObjectName(QStringLiteral("runWarningLabel"));
    runWarningLabel->setWordWrap(true);
    // A hidden label takes no room in the layout, so the splitter moves down only while a warning
    // is showing.
    runWarningLabel->hide();
    layout->addWidget(runWarningLabel);

    splitter = new QSplitter(Qt::Horizontal, widget);
    optimizeContainerWidget = new QWidget(splitter);
    auto* treeLayout = new QVBoxLayout(optimizeContainerWidget);
    auto* header = new QLabel(QObject::tr("Optimize"), optimizeContainerWidget);
    header->setAccessibleName(QStringLiteral("headerLabel"));
    treeLayout->addWidget(header);
    optimizeTreeView = new QTreeView(optimizeContainerWidget);
    optimizeTreeView->setObjectName(QStringLiteral("optimizeTreeView"));
    treeLayout->addWidget(optimizeTreeView);
    drawingLayoutWidget = new CuttingLayoutDrawingControl(splitter);
    drawingLayoutWidget->setObjectName(QStringLiteral("drawingLayoutWidget"));
    // Both panes already have the splitter as parent; adding them explicitly fixes the order, tree
    // on the left and drawing on the right.
    splitter->addWidget(optimizeContainerWidget);
    splitter->addWidget(drawingLayoutWidget);
    // The only row with a stretch factor, so extra window height goes to the splitter and not to
    // the rows above it.
    layout->addWidget(splitter, 1);
    setupOverlays();
}

void CuttingLayoutWidgetForm::setupMaterialTypes(QWidget* widget)
{
    materialTypeSelectionWidget = new QWidget(widget);
    auto* strip = new QHBoxLayout(materialTypeSelectionWidget);
    strip->addWidget(new QLabel(QObject::tr("Selected material type"), materialTypeSelectionWidget));
    sheetGoodsCheckBox = checked(QObject::tr("Sheet goods"), materialTypeSelectionWidget);
    solidLumberCheckBox = checked(QObject::tr("Solid lumber"), materialTypeSelectionWidget);
    objectsCheckBox = checked(QObject::tr("Objects"), materialTypeSelectionWidget);
    otherCheckBox = checked(QObject::tr("Other"), materialTypeSelectionWidget);
    // A further type box has to join this list as well, or it would exist without a place in the
    // strip. The stretch after the loop keeps the boxes together at the left.
    for (QCheckBox* box : {sheetGoodsCheckBox, solidLumberCheckBox, objectsCheckBox, otherCheckBox})
        strip->addWidget(box);
    strip->addStretch();
}

void CuttingLayoutWidgetForm::setupControls(QWidget* widget)
{
    // Created without a parent; setupUi gives it one by adding it to the main layout. The controls
    // take the widget as parent from the start and don't depend on that step.
    controlsLayout = new QGridLayout;
    controlsLayout->addWidget(gridLabel(QObject::tr("Current Sheet"), widget), 2, 2);
    controlsLayout->addWidget(gridLabel(QObject::tr("Overall"), widget), 2, 3);
    controlsLayout->addWidget(gridLabel(QObject::tr("Utilized"), widget), 3, 1);
    controlsLayout->addWidget(gridLabel(QObject::tr("Waste"), widget), 4, 1);
    controlsLayout->addWidget(gridLabel(QObject::tr("Cost"), widget), 5, 1);
    // Figures sit in rows 3 to 5, with column 2 for the sheet on show and column 3 for the overall
    // value. The cost boxes come from the same maker and so share the ratio's range and two
    // decimals.
    utilizedPerSheetSpinBox = ratioBox(widget);
    utilizedOverallSpinBox = ratioBox(widget);
    wastePerSheetSpinBox = ratioBox(widget);
    wasteOverallSpinBox = ratioBox(widget);
    costPerSheetSpinBox = ratioBox(widget);
    costOverallSpinBox = ratioBox(widget);
    controlsLayout->addWidget(utilizedPerSheetSpinBox, 3, 2);
    controlsLayout->addWidget(utilizedOverallSpinBox, 3, 3);
    controlsLayout->addWidget(wastePerSheetSpinBox, 4, 2);
    controlsLayout->addWidget(wasteOverallSpinBox, 4, 3);
    controlsLayout->addWidget(costPerSheetSpinBox, 5, 2);
    controlsLayout->addWidget(costOverallSpinBox, 5, 3);

    toleranceLabel = new QLabel(QObject::tr("Tolerances in optimizer cutting are +/- .01  inch"), widget);
    // Changes a copy of the label's own font, so family and size stay as they were.
    QFont bold = toleranceLabel->font();
    bold.setBold(true);
    toleranceLabel->setFont(bold);
    // Spans six columns, 5 to 10, above the check boxes, the width labels and their fields, so the
    // long text doesn't stretch column 5 alone.
    controlsLayout->addWidget(toleranceLabel, 2, 5, 1, 6);
    cutLocationCheckBox = new QCheckBox(QObject::tr("Cut Location"), widget);
    showHolesCheckBox = checked(QObject::tr("Show Holes"), widget);
    controlsLayout->addWidget(cutLocationCheckBox, 3, 5);
    controlsLayout->addWidget(showHolesCheckBox, 4, 5);
    controlsLayout->addWidget(gridLabel(QObject::tr("Blade Width"), widget), 3, 7);
    controlsLayout->addWidget(gridLabel(QObject::tr("Trim Width"), widget), 4, 7);
    // Left without entries here, so it has no current choice until it is filled.
    bladeWidthComboBox = new QComboBox(widget);
    bladeWidthComboBox->setObjectName(QStringLiteral("bladeWidthComboBox"));
    controlsLayout->addWidget(bladeWidthComboBox, 3, 8, 1, 2);
    trimWidthSpinBox = new CalculatorSpinBox(widget);
    trimWidthSpinBox->setObjectName(QStringLiteral("trimWidthSpinBox"));
    trimWidthSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    trimWidthSpinBox->setAlignment(Qt::AlignCenter);
    // As in ratioBox, the decimals must precede the range, which is rounded to them.
    trimWidthSpinBox->setDecimals(EditLimits::kTrimDecimals);
    trimWidthSpinBox->setRange(EditLimits::kTrimWidth.lowest,
                               EditLimits::highestShown(EditLimits::kTrimWidth, EditLimits::kTrimDecimals));
    controlsLayout->addWidget(trimWidthSpinBox, 4, 8, 1, 2);

    verifyButton = button(QObject::tr("Verify"), "primaryButton", widget);
    verifyButton->setWhatsThis(
        QObject::tr("Click to verify that there are no missing or duplicated boards in Optimizer results"));
    exportToDXFButton = button(QObject::tr("Export to DXF"), "secondaryButton", widget);
    materialsButton = button(QObject::tr("Materials"), "secondaryButton", widget);
    purchaseListButton = button(QObject::tr("Purchase List"), "secondaryButton", widget);
    optimizeButton = button(QObject::tr("Optimize"), "primaryButton", widget);
    controlsLayout->addWidget(verifyButton, 2, 12);
    controlsLayout->addWidget(exportToDXFButton, 3, 12);
    controlsLayout->addWidget(materialsButton, 4, 12);
    controlsLayout->addWidget(purchaseListButton, 5, 12);
    controlsLayout->addWidget(optimizeButton, 5, 14);
}

// Needs drawingLayoutWidget to exist. No layout holds the name label, the pager or the progress
// panel, so their positions must be set from outside, again whenever the drawing's size changes.
// Siblings created later lie on top, which puts the progress panel above the other two where they
// overlap.
void CuttingLayoutWidgetForm::setupOverlays()
{
    materialNameLabel = new QLabel(drawingLayoutWidget);
    materialNameLabel->setAccessibleName(QStringLiteral("overlayLabel"));

    pagerWidget = new QWidget(drawingLayoutWidget);
    pagerWidget->setAccessibleName(QStringLiteral("overlayWidget"));
    auto* pager = new QHBoxLayout(pagerWidget);
    previousButton = button(QObject::tr("< Previous"), "overlayButton", pagerWidget);
    // Placeholder shown until a sheet number is set.
    sheetNumberLabel = new QLabel(QStringLiteral("-/-"), pagerWidget);
    sheetNumberLabel->setAccessibleName(QStringLiteral("overlayLabel"));
    nextButton = button(QObject::tr("Next >"), "overlayButton", pagerWidget);
    pager->addWidget(previousButton);
    pager->addWidget(sheetNumberLabel);
    pager->addWidget(nextButton);

    progressWidget = new QWidget(drawingLayoutWidget);
    progressWidget->setAccessibleName(QStringLiteral("overlayWidget"));
    auto* progress = new QHBoxLayout(progressWidget);
    progressBar = new QProgressBar(progressWidget);
    // A thousand steps let the bar move by tenths of a percent: a run 0.375 done is value 375. The
    // maximum must stay above the minimum, since a range of 0 to 0 turns the bar into a busy
    // indicator.
    progressBar->setRange(0, 1000);
    progressBar->setMinimumWidth(240);
    // A command button as the window's others are, not an overlay's small one.
    cancelButton = button(QObject::tr("Cancel"), "secondaryButton", progressWidget);
    progress->addWidget(progressBar);
    progress->addWidget(cancelButton);
    // Hidden explicitly, so showing the window doesn't bring it up; it needs its own call to show.
    progressWidget->hide();
}
