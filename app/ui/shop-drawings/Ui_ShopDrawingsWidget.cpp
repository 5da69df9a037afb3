/*
 * Builds the two pages of the shop drawings form and stacks them in one QStackedWidget. The
 * widgets are made without a parent and then sorted into layouts; they get their parent once their
 * layout is installed on a page, a box or the outer widget. A widget added here must therefore
 * land in a layout, or nothing owns it. setupUi creates and arranges only: switching pages,
 * filling the combo boxes and reacting to the buttons are left to its user.
 */
#include "ui/shop-drawings/Ui_ShopDrawingsWidget.h"

#include "Widgets/FractionSpinBox.h"
#include "ui/shop-drawings/DrawingsTableView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the widget with its own type, so that creating, naming and storing it in a typed member
// fits in one expression; a null accessibleName leaves that property alone.
template <class T>
T* named(T* widget, const char* name, const char* accessibleName = nullptr)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (accessibleName)
        widget->setAccessibleName(QString::fromLatin1(accessibleName));
    return widget;
}

QLabel* label(const QString& text, const char* name, const char* accessibleName)
{
    return named(new QLabel(text), name, accessibleName);
}

QToolButton* orientationButton(const QString& text, const char* name, bool checked)
{
    auto* button = named(new QToolButton, name, "pageOrientationButton");
    button->setText(text);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// The range starts at 1, so a grid cannot have zero columns or rows; with both boxes at 6 it has
// 36 cells.
QSpinBox* gridSpinBox(const char* name)
{
    auto* box = named(new QSpinBox, name);
    box->setRange(1, 6);
    box->setValue(1);
    return box;
}

// The returned layout has no parent yet. The addLayout call in setupUi makes it part of the
// settings grid, and the title and content become children of the page when that grid is attached
// to it.
QVBoxLayout* group(QLabel* title, QWidget* content)
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(title);
    layout->addWidget(content);
    return layout;
}

} // namespace

// Runs once, on a widget that has no layout yet; the members are null before.
void Ui_ShopDrawingsWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ShopDrawingsWidget"));
    widget->resize(508, 376);
    widget->setMinimumSize(400, 280);
    widget->setWindowTitle(QStringLiteral("Shop Drawings"));
    pagesStackedWidget = named(new QStackedWidget, "pagesStackedWidget");

    settingsPage = named(new QWidget, "settingsPage");
    pageSettingsLabel = label(QStringLiteral("Select Page"), "pageSettingsLabel", "titleLabel");
    pageFormatComboBox = named(new QComboBox, "pageFormatComboBox", "styledCombo");
    scaleSettingsLabel = label(QStringLiteral("Drawing Scale"), "scaleSettingsLabel", "titleLabel");
    scaleSettingsGroupBox = named(new QGroupBox, "scaleSettingsGroupBox");
    automaticScaleRadioButton = named(new QRadioButton(QStringLiteral("Automatic Scale")), "automaticScaleRadioButton");
    automaticScaleRadioButton->setChecked(true);
    croppedAreaScaleRadioButton = named(new QRadioButton(QStringLiteral("Cropped Area")), "croppedAreaScaleRadioButton");
    manualScaleRadioButton = named(new QRadioButton(QStringLiteral("Manual Scale")), "manualScaleRadioButton");
    manualScaleSpinBox = named(new FractionSpinBox, "manualScaleSpinBox");
    // Three decimals before the range: at the default two, the lower limit of 0.001 would be
    // rounded to 0 and a scale of zero could be entered.
    manualScaleSpinBox->setDecimals(3);
    manualScaleSpinBox->setRange(0.001, 999999);
    manualScaleSpinBox->setValue(1);
    auto* scales = new QGridLayout(scaleSettingsGroupBox);
    // The radio buttons become children of the same group box here, which is enough for Qt to keep
    // just one of them checked; they need no QButtonGroup.
    scales->addWidget(automaticScaleRadioButton, 0, 0);
    scales->addWidget(croppedAreaScaleRadioButton, 1, 0);
    scales->addWidget(manualScaleRadioButton, 2, 0);
    scales->addWidget(manualScaleSpinBox, 2, 1);

    containerSettingsLabel = label(QStringLiteral("Select Container"), "containerSettingsLabel", "titleLabel");
    containerComboBox = named(new QComboBox, "containerComboBox", "styledCombo");
    orientationLabel = label(QStringLiteral("Choose Orientation"), "orientationLabel", "titleLabel");
    portraitOrientationButton = orientationButton(QStringLiteral("Portrait"), "portraitOrientationButton", true);
    landscapeOrientationButton = orientationButton(QStringLiteral("Landscape"), "landscapeOrientationButton", false);
    // A button group is no widget and enters no layout, so it is given its owner directly.
    orientationButtonGroup = new QButtonGroup(widget);
    orientationButtonGroup->setObjectName(QStringLiteral("orientationButtonGroup"));
    orientationButtonGroup->setExclusive(true);
    orientationButtonGroup->addButton(portraitOrientationButton);
    orientationButtonGroup->addButton(landscapeOrientationButton);
    gridSettingsLabel = label(QStringLiteral("Display Images"), "gridSettingsLabel", "titleLabel");
    gridColumnsLabel = label(QStringLiteral("# Columns"), "gridColumnsLabel", "sectionLabel");
    gridColumnsSpinBox = gridSpinBox("gridColumnsSpinBox");
    gridRowsLabel = label(QStringLiteral("# Rows"), "gridRowsLabel", "sectionLabel");
    gridRowsSpinBox = gridSpinBox("gridRowsSpinBox");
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
    // Starts beside the orientation and spans two rows, down to the grid choice in the left
    // column.
    settings->addLayout(group(scaleSettingsLabel, scaleSettingsGroupBox), 1, 1, 2, 1);
    settings->addLayout(group(gridSettingsLabel, grid), 2, 0);
    auto* next = new QHBoxLayout;
    next->addStretch();
    next->addWidget(nextButton);
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->addLayout(settings);
    // Takes the spare height, so Next stays at the bottom when the page grows.
    settingsLayout->addStretch();
    settingsLayout->addLayout(next);

    selectionPage = named(new QWidget, "selectionPage");
    tableView = named(new DrawingsTableView, "tableView", "styledTable");
    tableView->setSelectionMode(QAbstractItemView::NoSelection);
    tableView->setShowGrid(false);
    backButton = named(new QPushButton(QStringLiteral("Back")), "backButton", "secondaryButton");
    saveButton = named(new QPushButton(QStringLiteral("Save")), "saveButton", "secondaryButton");
    // The doubled ampersand shows as one; a single one would be taken as a shortcut mark.
    previewAndPrintButton =
        named(new QPushButton(QStringLiteral("Preview && Print")), "previewAndPrintButton", "primaryButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(previewAndPrintButton);
    auto* selectionLayout = new QVBoxLayout(selectionPage);
    selectionLayout->addWidget(tableView);
    selectionLayout->addLayout(buttons);

    // The order of adding sets the index: 0 is the settings page, 1 the drawings.
    pagesStackedWidget->addWidget(settingsPage);
    pagesStackedWidget->addWidget(selectionPage);
    pagesStackedWidget->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagesStackedWidget);
}
