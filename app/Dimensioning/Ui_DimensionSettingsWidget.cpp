/*
 * Builds the settings form from a units group, a font size group and a row of buttons, all stacked
 * vertically. The size list is filled in two steps: setupUi adds empty entries and retranslateUi
 * gives them their texts, both driven by the same array. The default size is chosen last, once the
 * entries exist and have their texts.
 */
#include "Dimensioning/Ui_DimensionSettingsWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

#include <iterator>

namespace {

// The dialog finds a size by its text and reads it back with toInt, so each entry, translated or
// not, has to remain a plain whole number.
const char* const kFontSizes[] = {"6", "8", "10", "12", "14", "16", "18", "20", "24", "28", "32", "36", "40"};
// Counted from zero: 6, 8, 10, 12, 14, 16, so index 5 is "16", the same as the default in
// DimensionSettings. A size inserted before it would shift the default.
constexpr int kDefaultFontSizeIndex = 5;

// The expanding vertical policy lets both groups take up spare height when the dialog grows.
QGroupBox* expandingGroup(QWidget* form, const char* name)
{
    auto* group = new QGroupBox(form);
    group->setObjectName(QLatin1String(name));
    group->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return group;
}

} // namespace

void Ui_DimensionSettingsWidget::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("DimensionSettingsWidget"));
    form->resize(246, 158);
    form->setAccessibleName(QStringLiteral("primaryButton"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    groupBoxMetrics = expandingGroup(form, "groupBoxMetrics");
    horizontalLayout_2 = new QHBoxLayout(groupBoxMetrics);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // Both radio buttons have the group box as parent, which makes them exclusive: checking one
    // unchecks the other.
    radioButtonMetric = new QRadioButton(groupBoxMetrics);
    radioButtonMetric->setObjectName(QStringLiteral("radioButtonMetric"));
    horizontalLayout_2->addWidget(radioButtonMetric);
    radioButtonImperial = new QRadioButton(groupBoxMetrics);
    radioButtonImperial->setObjectName(QStringLiteral("radioButtonImperial"));
    // Imperial is the form's own start value, although a default DimensionSettings means metric;
    // setSettings replaces it.
    radioButtonImperial->setChecked(true);
    horizontalLayout_2->addWidget(radioButtonImperial);
    verticalLayout->addWidget(groupBoxMetrics);

    fontSettingsGroupBox = expandingGroup(form, "fontSettingsGroupBox");
    horizontalLayout_3 = new QHBoxLayout(fontSettingsGroupBox);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    dimensionFindSizeLabel = new QLabel(fontSettingsGroupBox);
    dimensionFindSizeLabel->setObjectName(QStringLiteral("dimensionFindSizeLabel"));
    horizontalLayout_3->addWidget(dimensionFindSizeLabel);
    dimensionFontSizeComboBox = new QComboBox(fontSettingsGroupBox);
    dimensionFontSizeComboBox->setObjectName(QStringLiteral("dimensionFontSizeComboBox"));
    // Without free typing the current text is one of the listed sizes, which the conversion to a
    // number in getSettings relies on.
    dimensionFontSizeComboBox->setEditable(false);
    dimensionFontSizeComboBox->setInsertPolicy(QComboBox::NoInsert);
    // Empty entries hold the places, so retranslateUi can run again for another language and
    // replace the texts without losing the current choice.
    for (int n = 0; n < static_cast<int>(std::size(kFontSizes)); ++n)
        dimensionFontSizeComboBox->addItem(QString());
    horizontalLayout_3->addWidget(dimensionFontSizeComboBox);
    fontSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_3->addItem(fontSpacer);
    verticalLayout->addWidget(fontSettingsGroupBox);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Takes the spare width on the left and so pushes Cancel and OK to the right edge.
    buttonsSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(buttonsSpacer);
    cancelButton = new QPushButton(form);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(cancelButton);
    okButton = new QPushButton(form);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAccessibleName(QStringLiteral("primaryButton"));
    horizontalLayout->addWidget(okButton);
    verticalLayout->addLayout(horizontalLayout);

    retranslateUi(form);
    // A combo box selects its first entry when that is added to an empty list, so without this
    // line the form would start with 6.
    dimensionFontSizeComboBox->setCurrentIndex(kDefaultFontSizeIndex);
}

void Ui_DimensionSettingsWidget::retranslateUi(QWidget*)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DimensionSettingsWidget", text); };
    groupBoxMetrics->setTitle(tr("Units"));
    radioButtonMetric->setText(tr("Metric"));
    radioButtonImperial->setText(tr("Imperial"));
    fontSettingsGroupBox->setTitle(tr("Font"));
    dimensionFindSizeLabel->setText(tr("Dimension font size"));
    // Runs over the same array as the loop in setupUi, so each index has an entry to write to.
    for (int n = 0; n < static_cast<int>(std::size(kFontSizes)); ++n)
        dimensionFontSizeComboBox->setItemText(n, tr(kFontSizes[n]));
    cancelButton->setText(tr("Cancel"));
    okButton->setText(tr("OK"));
}
