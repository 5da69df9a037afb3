/*
 * Builds the form of the images report in one pass: the page settings of the base class, then the
 * six side boxes, then the nested layouts that place both. The side boxes are reached through
 * public pointers that stay null until setupUi has run, so code that reads them has to come after
 * it. No signals are connected here.
 */
#include "ui/drawing-reports/images-report/Ui_ImagesReportWidget.h"

#include "Widgets/NumberSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using reportform::label;
using reportform::named;

namespace {

// Any number of sides may be chosen, none included: check boxes, which look the part. Their
// object names stay those the style sheets and callers know.
QCheckBox* viewButton(const QString& text, const char* name, bool checked)
{
    // The box starts without a parent; the grid it is later added to hands it to the group box.
    auto* button = named(new QCheckBox(text), name);
    button->setChecked(checked);
    return button;
}

} // namespace

void Ui_ImagesReportWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ImagesReportWidget"));
    widget->resize(709, 502);
    widget->setMinimumSize(400, 280);
    widget->setWindowTitle(QStringLiteral("2D Images"));

    // Has to come first: the orientation, container, grid and page format widgets placed further
    // down must exist before a layout can take them.
    setupPageSettings(widget);

    viewSelectionLabel = label(QStringLiteral("Select Views"), "viewSelectionLabel", "titleLabel");
    viewSelectionGroupBox = named(new QGroupBox, "viewSelectionGroupBox");
    // Back alone starts checked, so a fresh form already has one side to show.
    backViewRadioButton = viewButton(QStringLiteral("Back"), "backViewRadioButton", true);
    frontViewRadioButton = viewButton(QStringLiteral("Front"), "frontViewRadioButton", false);
    topViewRadioButton = viewButton(QStringLiteral("Top"), "topViewRadioButton", false);
    bottomViewRadioButton = viewButton(QStringLiteral("Bottom"), "bottomViewRadioButton", false);
    leftViewRadioButton = viewButton(QStringLiteral("Left"), "leftViewRadioButton", false);
    rightViewRadioButton = viewButton(QStringLiteral("Right"), "rightViewRadioButton", false);
    auto* views = new QGridLayout(viewSelectionGroupBox);
    views->addWidget(backViewRadioButton, 0, 0);
    views->addWidget(frontViewRadioButton, 0, 1);
    views->addWidget(topViewRadioButton, 0, 2);
    views->addWidget(bottomViewRadioButton, 1, 0);
    views->addWidget(leftViewRadioButton, 1, 1);
    views->addWidget(rightViewRadioButton, 1, 2);

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portraitOrientationButton);
    orientation->addWidget(landscapeOrientationButton);
    orientation->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(gridColumnsLabel, 0, 0);
    grid->addWidget(gridColumnsSpinBox, 0, 1);
    grid->addWidget(gridRowsLabel, 1, 0);
    grid->addWidget(gridRowsSpinBox, 1, 1);

    auto* settings = new QGridLayout;
    settings->addWidget(orientationLabel, 0, 0);
    settings->addLayout(orientation, 1, 0);
    settings->addWidget(containerSettingsLabel, 0, 1);
    settings->addWidget(containerComboBox, 1, 1);
    settings->addWidget(gridSettingsLabel, 2, 0);
    settings->addLayout(grid, 3, 0);
    settings->addWidget(pageSettingsLabel, 2, 1);
    settings->addWidget(pageFormatComboBox, 3, 1);
    // Rows 0 to 3 hold headings with their controls beneath, in two columns; the side choice spans
    // both columns in rows 4 and 5.
    settings->addWidget(viewSelectionLabel, 4, 0, 1, 2);
    settings->addWidget(viewSelectionGroupBox, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(previewAndPrintButton);

    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(settings);
    // Takes up spare height, which keeps the settings at the top and the buttons at the bottom
    // edge.
    layout->addStretch();
    layout->addLayout(buttons);
}
