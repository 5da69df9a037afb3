#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;

// The frame the two preset dialogs share: an optional "Preset Name:" row, the family's slot
// list, and OK and Cancel; OK is the dialog's own.
class PresetSlotDialog : public QDialog
{
    Q_OBJECT
protected:
    struct Face
    {
        QString objectName;
        QString title;
        bool joinery;
        bool withName;
    };

    PresetSlotDialog(QWidget* parent, const Face& face);

protected slots:
    virtual void OnButtonOK() = 0;

protected:
    // Null without the name row.
    QLineEdit* m_lineEdit = nullptr;
    QComboBox* m_comboBox = nullptr;
    QStringList m_slots;
};
