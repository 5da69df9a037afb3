#pragma once

#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"

#include <QDialog>
#include <QList>

class MaterialTypeRadios;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// All materials of the database by type, created, duplicated, deleted and edited through the
// material commands, with editable scales; in selection mode a chooser whose Select returns the
// material of the current row.
class MaterialsSetupDialog : public QDialog
{
    Q_OBJECT

public:
    MaterialsSetupDialog(QWidget* parent, bool selectionMode);

    // What the opener reads after the dialog closed.
    int createdMaterialId() const { return m_createdMaterialId; }
    const IMaterial* chosenMaterial() const { return m_chosen; }
    bool materialsChanged() const { return m_materialsChanged; }
    const QList<int>& editedIds() const { return m_editedIds; }

    QTableWidget* table() const { return m_table; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* duplicateButton() const { return m_duplicate; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* backupsButton() const { return m_backups; }
    QPushButton* okButton() const { return m_ok; }
    QRadioButton* typeRadio(int type) const;
    QWidget* editWidget() const { return m_editWidget; }

    void loadTextures();
    // Of the dialog's own list, valid until its next reload.
    IMaterial* findMaterial(int materialId) const;

public slots:
    void onOK();
    void onBackupsClicked();
    void onCreateTexture();
    void onDuplicateTexture();
    void onDeleteTexture();
    void onSwitchTextureType(int type);
    void onTextureSelectionChanged();
    void onEditTexture();
    void on_tableTextures_cellChanged(int row, int column);

private:
    void buildForm();
    void setupTable();
    void connectSignals();
    void appendRow(const IMaterial& material);
    void reload();
    void afterCommand();
    int currentMaterialId() const;
    bool saveProjectFirst();
    double scaleFrom(int row, int column, double stored) const;
    void noteEdited(int materialId);

    QTableWidget* m_table = nullptr;
    MaterialTypeRadios* m_radios = nullptr;
    QWidget* m_editWidget = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_duplicate = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_hint = nullptr;
    QPushButton* m_backups = nullptr;
    QPushButton* m_ok = nullptr;

    EntityCollection<IMaterial> m_materials;
    int m_typeFilter = 4;
    int m_createdMaterialId = -1;
    const IMaterial* m_chosen = nullptr;
    bool m_selectionMode;
    bool m_materialsChanged = false;
    QList<int> m_editedIds;
};
