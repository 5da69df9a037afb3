#include "ui/drawing-reports/shop-drawings/Ui_ShopDrawingsWidget.h"

#include "Utils/EditLimits.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/drawing-reports/shop-drawings/DrawingsTableView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using reportform::label;
using reportform::named;

namespace {

QVBoxLayout* group(QLabel* title, QWidget* content)
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(title);
    layout->addWidget(content);
    return layout;
}

} // namespace

void Ui_ShopDrawingsWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ShopDrawingsWidget"));
    widget->resize(508, 376);
    widget->setMinimumSize(400, 280);
    widget->setWindowTitle(QStringLiteral("Shop Drawings"));
    setupPageSettings(widget);
    pagesStackedWidget = named(new QStackedWidget, "pagesStackedWidget");

    settingsPage = named(new QWidget, "settingsPage");
    scaleSettingsLabel = label(QStringLiteral("Drawing Scale"), "scaleSettingsLabel", "titleLabel");
    scaleSettingsGroupBox = named(new QGroupBox, "scaleSettingsGroupBox");
    automaticScaleRadioButton = named(new QRadioButton(QStringLiteral("Automatic Scale")), "automaticScaleRadioButton");
    automaticScaleRadioButton->setChecked(true);
    croppedAreaScaleRadioButton = named(new QRadioButton(QStringLiteral("Cropped Area")), "croppedAreaScaleRadioButton");
    manualScaleRadioButton = named(new QRadioButton(QStringLiteral("Manual Scale")), "manualScaleRadioButton");
    // A scale is a plain number, never a length.
    manualScaleSpinBox = named(new NumberSpinBox(EditLimits::kDrawingScaleDecimals, EditLimits::kDrawingScale.lowest,
                                                   EditLimits::kDrawingScale.highest), "manualScaleSpinBox");
    manualScaleSpinBox->setValue(1);
    auto* scales = new QGridLayout(scaleSettingsGroupBox);
    scales->addWidget(automaticScaleRadioButton, 0, 0);
    scales->addWidget(croppedAreaScaleRadioButton, 1, 0);
    scales->addWidget(manualScaleRadioButton, 2, 0);
    scales->addWidget(manualScaleSpinBox, 2, 1);

    nextButton = named(new QPushButton(QStringLiteral("Next")), "nextButton", "primaryButton");

    auto* orientation = new QWidget;
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(portraitOrientationButton);
    orientationRow->addWidget(landscapeOrientationButton);
    orientationRow->addStretch();
    auto* grid = new QWidget;
    auto* gridRows = new QGridLayout(grid);
    gridRows->addWidget(gridColumnsLabel, 0, 0);
    gridRows->addWidget(gridColumnsSpinBox, 0, 1);
    gridRows->addWidget(gridRowsLabel, 1, 0);
    gridRows->addWidget(gridRowsSpinBox, 1, 1);

    auto* settings = new QGridLayout;
    settings->addLayout(group(pageSettingsLabel, pageFormatComboBox), 0, 0);
    settings->addLayout(group(containerSettingsLabel, containerComboBox), 0, 1);
    settings->addLayout(group(orientationLabel, orientation), 1, 0);
    settings->addLayout(group(scaleSettingsLabel, scaleSettingsGroupBox), 1, 1, 2, 1);
    settings->addLayout(group(gridSettingsLabel, grid), 2, 0);
    auto* next = new QHBoxLayout;
    next->addStretch();
    next->addWidget(nextButton);
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->addLayout(settings);
    settingsLayout->addStretch();
    settingsLayout->addLayout(next);

    selectionPage = named(new QWidget, "selectionPage");
    tableView = named(new DrawingsTableView, "tableView", "styledTable");
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setShowGrid(false);
    backButton = named(new QPushButton(QStringLiteral("Back")), "backButton", "secondaryButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(previewAndPrintButton);
    auto* selectionLayout = new QVBoxLayout(selectionPage);
    selectionLayout->addWidget(tableView);
    selectionLayout->addLayout(buttons);

    pagesStackedWidget->addWidget(settingsPage);
    pagesStackedWidget->addWidget(selectionPage);
    pagesStackedWidget->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagesStackedWidget);
}
