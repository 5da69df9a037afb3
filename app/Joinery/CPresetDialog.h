#pragma once

#include "Shell/Preset.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

// "Save Preset": stores the preset under a typed name; the chosen slot's stored preset, when
// it has one, is deleted first after asking.
class CPresetDialog : public QDialog
{
    Q_OBJECT
public:
    CPresetDialog(QWidget* parent, const Preset& preset);

private slots:
    void OnButtonOK();

private:
    // Why the typed name cannot be used; empty when it can.
    QString nameRefusal(const QString& name) const;

    Preset m_preset;
    QLineEdit* m_lineEdit = nullptr;
    QComboBox* m_comboBox = nullptr;
    QStringList m_slots;
};
