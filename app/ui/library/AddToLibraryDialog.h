#pragma once

#include "Forms/IAddToLibraryDialog.h"
#include "ui/dialogs/BaseDialog.h"

#include <QPixmap>

class CAssembly;
class CBoard;
class CDoor;
class CDrawer;
class CHardware;
class PreviewLayout;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Names an item (with notes) before the panels store it in the library: the item alone in a
// 3D preview, a name that no library object of its kind carries yet (not trimmed: one space is
// a name), and on Save a picture of the item. It stores nothing itself.
class AddToLibraryDialog : public BaseDialog, public IAddToLibraryDialog
{
    Q_OBJECT

public:
    enum Kind
    {
        AssemblyKind,
        DoorKind,
        DrawerKind,
        HardwareKind,
        BoardKind
    };

    explicit AddToLibraryDialog(QWidget* parent = nullptr);
    ~AddToLibraryDialog() override;

    void setItem(CAssembly* assembly);
    void setItem(CDoor* door);
    void setItem(CDrawer* drawer);
    void setItem(CHardware* hardware);
    void setItem(CBoard* board);
    // Any of the five kinds; other entities are ignored.
    void setItem(IEntity* item) override;
    int exec() override { return BaseDialog::exec(); }
    QString getName() const override;
    // The document's raw text: paragraphs end in U+2029, not in line feeds.
    QString getNotes() const override;
    QPixmap getPreview() const override { return m_preview; }

    PreviewLayout* previewLayout() const { return m_previewLayout; }
    QLineEdit* nameEdit() const { return m_nameEdit; }
    QComboBox* typeComboBox() const { return m_typeCombo; }
    QPlainTextEdit* notesEdit() const { return m_notesEdit; }
    QPushButton* saveButton() const { return m_saveButton; }

public slots:
    void onSelect();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setupUi();
    void showItem(const IEntity& item, Kind kind);
    bool isNameValid(const QString& name);
    void takePreviewSnapshot();

    PreviewLayout* m_previewLayout = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QComboBox* m_typeCombo = nullptr;
    QPlainTextEdit* m_notesEdit = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPixmap m_preview;
};
