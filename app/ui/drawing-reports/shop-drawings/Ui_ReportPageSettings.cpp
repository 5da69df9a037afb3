#include "ui/drawing-reports/shop-drawings/Ui_ReportPageSettings.h"

#include "Widgets/NumberSpinBox.h"
#include "Utils/EditLimits.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using reportform::label;
using reportform::named;

namespace {

QToolButton* orientationButton(const QString& text, const char* name, bool checked)
{
    auto* button = named(new QToolButton, name, "pageOrientationButton");
    button->setText(text);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// Columns and rows of pictures on a page.
NumberSpinBox* gridSpinBox(const char* name)
{
    auto* box = named(new NumberSpinBox(0, EditLimits::kPicturesPerPageSide.lowest, EditLimits::kPicturesPerPageSide.highest), name);
    box->setValue(1);
    return box;
}

} // namespace

QLabel* reportform::label(const QString& text, const char* name, const char* accessibleName)
{
    return named(new QLabel(text), name, accessibleName);
}

void Ui_ReportPageSettings::setupPageSettings(QWidget* widget)
{
    orientationLabel = label(QStringLiteral("Choose Orientation"), "orientationLabel", "titleLabel");
    portraitOrientationButton = orientationButton(QStringLiteral("Portrait"), "portraitOrientationButton", true);
    landscapeOrientationButton = orientationButton(QStringLiteral("Landscape"), "landscapeOrientationButton", false);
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

    saveButton = named(new QPushButton(QStringLiteral("Save")), "saveButton", "secondaryButton");
    previewAndPrintButton =
        named(new QPushButton(QStringLiteral("Preview && Print")), "previewAndPrintButton", "primaryButton");
}
