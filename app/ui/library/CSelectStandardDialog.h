#pragma once

#include "ui/help/CHelpDialog.h"

#include <memory>

class IEntity;
class IStandardDataProvider;
class QLabel;
class QPushButton;
class StandardsTableWidget;

// Every library object of one kind in a table (name, position, size, notes) with the
// selected one's preview; renames and deletes them at once in the database (not undoable),
// and its rows drag onto the 3D views, which insert a copy. Row r is always the provider's
// element r. Types: 6 assemblies, 7 doors, 8 drawers, 9 hardware, 10 boards.
class CSelectStandardDialog : public CHelpDialog
{
    Q_OBJECT

public:
    static constexpr int kPreviewSize = 247;

    CSelectStandardDialog(int type, const QString& title, QWidget* parent = nullptr);
    ~CSelectStandardDialog() override;

    // Once per dialog: a provider keeps what it loaded.
    void loadData(bool library);
    int getSelectedIndex() const;
    IEntity* getSelected(bool loadChildren) const;
    void updateButtons();
    bool isUnique(const QString& name) const;

    StandardsTableWidget* table() const { return m_table; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void onOk();
    void onCancel();
    void onSelectionChanged();
    void onRename();
    void onDelete();

private:
    void setupUi();
    void fillRow(int row);

    std::unique_ptr<IStandardDataProvider> m_provider;
    StandardsTableWidget* m_table = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
