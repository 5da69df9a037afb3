/*
 * Carries a pair of units and font size into the form's controls and back out. OK and Cancel just
 * end the dialog, so the caller reads getSettings after an accepted exec.
 */
#include "Dimensioning/DimensionSettingsDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

DimensionSettingsDialog::DimensionSettingsDialog(QWidget* parent) : BaseDialog(QString(), parent)
{
    setUpUserInterface();
}

void DimensionSettingsDialog::setUpUserInterface()
{
    setWindowTitle(tr("Dimension Settings"));
    mUi.setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    connect(mUi.okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi.cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DimensionSettingsDialog::setSettings(const DimensionSettings& settings)
{
    (settings.imperial ? mUi.radioButtonImperial : mUi.radioButtonMetric)->setChecked(true);
    // The match is on the shown text: 16 finds the entry "16", while 15 finds none and gives -1,
    // so the index stays put.
    const int index = mUi.dimensionFontSizeComboBox->findText(QString::number(settings.fontSize), Qt::MatchExactly);
    if (index >= 0)
        mUi.dimensionFontSizeComboBox->setCurrentIndex(index);
}

DimensionSettingsDialog::DimensionSettings DimensionSettingsDialog::getSettings() const
{
    DimensionSettings settings;
    settings.imperial = mUi.radioButtonImperial->isChecked();
    settings.fontSize = mUi.dimensionFontSizeComboBox->currentText().toInt();
    return settings;
}
