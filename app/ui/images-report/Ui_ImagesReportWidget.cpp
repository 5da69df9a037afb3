/*
 * Builds the images report page in code. Small helpers create each widget without a parent and
 * give it its names, setupUi stores the widgets in members, some of them inherited, and the
 * layouts at the end arrange them. Ownership comes last: the widgets get their parents when the
 * outermost layout is installed on the page, or on the group box for the view buttons.
 */
#include "ui/images-report/Ui_ImagesReportWidget.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, with its concrete type, so that a widget can be created, named
// and assigned in one expression. Without an accessible name the widget keeps its default one.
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

// The button only toggles by itself; that one orientation excludes the other comes from the button
// group in setupUi.
QToolButton* orientationButton(const QString& text, const char* name, bool checked)
{
    auto* button = named(new QToolButton, name, "pageOrientationButton");
    button->setText(text);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

QSpinBox* gridSpinBox(const char* name)
{
    auto* box = named(new QSpinBox, name);
    // Columns and rows both take 1 to 6, so a grid has at least 1 cell and at most 6 x 6 = 36,
    // never zero.
    box->setRange(1, 6);
    box->setValue(1);
    return box;
}

QRadioButton* viewButton(const QString& text, const char* name, bool checked)
{
    auto* button = named(new QRadioButton(text), name);
    // Radio buttons with the same parent exclude each other by default. Turning that off lets
    // several views be checked together and lets a click uncheck a checked one, so having no view
    // checked is possible too.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    return button;
}

} // namespace

// Meant to run once for a widget that has no layout yet: each call creates a new set of widgets
// and overwrites the members, and Qt does not install a second layout on a widget.
void Ui_ImagesReportWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ImagesReportWidget"));
    widget->resize(709, 502);
    widget->setMinimumSize(400, 280);
    widget->setWindowTitle(QStringLiteral("2D Images"));

    orientationLabel = label(QStringLiteral("Choose Orientation"), "orientationLabel", "titleLabel");
    portraitOrientationButton = orientationButton(QStringLiteral("Portrait"), "portraitOrientationButton", true);
    landscapeOrientationButton = orientationButton(QStringLiteral("Landscape"), "landscapeOrientationButton", false);
    // The group is not a widget, so no layout would adopt it; the page is its parent and deletes
    // it. It does not own the two buttons. Being exclusive, it keeps one orientation checked, at
    // first portrait.
    orientationButtonGroup = new QButtonGroup(widget);
    orientationButtonGroup->setObjectName(QStringLiteral("orientationButtonGroup"));
    orientationButtonGroup->setExclusive(true);
    orientationButtonGroup->addButton(portraitOrientationButton);
    orientationButtonGroup->addButton(landscapeOrientationButton);

    containerSettingsLabel = label(QStringLiteral("Select Container"), "containerSettingsLabel", "titleLabel");
    containerComboBox = named(new QComboBox, "containerComboBox", "styledCombo");

    gridSettingsLabel = label(QStringLiteral("Display Images"), "gridSettingsLabel", "titleLabel");
    gridColumnsLabel = label(QStringLiteral("# Columns"), "gridColumnsLabel", "sectionLabel");
    gridColumnsSpinBox = gridSpinBox("gridColumnsSpinBox");
    gridRowsLabel = label(QStringLiteral("# Rows"), "gridRowsLabel", "sectionLabel");
    gridRowsSpinBox = gridSpinBox("gridRowsSpinBox");

    pageSettingsLabel = label(QStringLiteral("Select Page"), "pageSettingsLabel", "titleLabel");
    pageFormatComboBox = named(new QComboBox, "pageFormatComboBox", "styledCombo");

    viewSelectionLabel = label(QStringLiteral("Select Views"), "viewSelectionLabel", "titleLabel");
    viewSelectionGroupBox = named(new QGroupBox, "viewSelectionGroupBox");
    backViewRadioButton = viewButton(QStringLiteral("Back"), "backViewRadioButton", true);
    frontViewRadioButton = viewButton(QStringLiteral("Front"), "frontViewRadioButton", false);
    topViewRadioButton = viewButton(QStringLiteral("Top"), "topViewRadioButton", false);
    bottomViewRadioButton = viewButton(QStringLiteral("Bottom"), "bottomViewRadioButton", false);
    leftViewRadioButton = viewButton(QStringLiteral("Left"), "leftViewRadioButton", false);
    rightViewRadioButton = viewButton(QStringLiteral("Right"), "rightViewRadioButton", false);
    // Built on the group box, this layout makes the six buttons its children, in two rows of
    // three.
    auto* views = new QGridLayout(viewSelectionGroupBox);
    views->addWidget(backViewRadioButton, 0, 0);
    views->addWidget(frontViewRadioButton, 0, 1);
    views->addWidget(topViewRadioButton, 0, 2);
    views->addWidget(bottomViewRadioButton, 1, 0);
    views->addWidget(leftViewRadioButton, 1, 1);
    views->addWidget(rightViewRadioButton, 1, 2);

    saveButton = named(new QPushButton(QStringLiteral("Save")), "saveButton", "secondaryButton");
    // The doubled ampersand shows as one; a single one would be taken as the marker of a keyboard
    // shortcut.
    previewAndPrintButton =
        named(new QPushButton(QStringLiteral("Preview && Print")), "previewAndPrintButton", "primaryButton");

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(portraitOrientationButton);
    orientation->addWidget(landscapeOrientationButton);
    orientation->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(gridColumnsLabel, 0, 0);
    grid->addWidget(gridColumnsSpinBox, 0, 1);
    grid->addWidget(gridRowsLabel, 1, 0);
    grid->addWidget(gridRowsSpinBox, 1, 1);

    // Two columns, with each title in an even row and its controls in the row below. The views
    // take rows 4 and 5 across both columns.
    auto* settings = new QGridLayout;
    settings->addWidget(orientationLabel, 0, 0);
    settings->addLayout(orientation, 1, 0);
    settings->addWidget(containerSettingsLabel, 0, 1);
    settings->addWidget(containerComboBox, 1, 1);
    settings->addWidget(gridSettingsLabel, 2, 0);
    settings->addLayout(grid, 3, 0);
    settings->addWidget(pageSettingsLabel, 2, 1);
    settings->addWidget(pageFormatComboBox, 3, 1);
    settings->addWidget(viewSelectionLabel, 4, 0, 1, 2);
    settings->addWidget(viewSelectionGroupBox, 5, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(previewAndPrintButton);

    auto* layout = new QVBoxLayout(widget);
    layout->addLayout(settings);
    // The stretch takes the spare height, so the buttons stay at the bottom when the page grows.
    layout->addStretch();
    layout->addLayout(buttons);
}
