#pragma once

#include "Forms/Ui_InsertObjectWidget.h"
#include "ui/dialogs/BaseDialog.h"

#include "Model/ItemIdentifier.h"

class EntryGuard;

// The modal dialog that adds a new assembly, door, drawer or hardware item to the current
// project: its name, the container that receives it (an assembly always goes into the project)
// and its size and location. Insert runs the insert command and then takes the user to the new
// item's level with the item selected; the dialog closes once the item is inserted.
class InsertObjectDialog : public BaseDialog
{
    Q_OBJECT
public:
    enum ObjectType : int
    {
        Assembly = 0,
        Door = 1,
        Drawer = 2,
        Hardware = 3
    };

    InsertObjectDialog(ObjectType type, QWidget* parent);
    ~InsertObjectDialog() override;

    // False, after a warning, when no container can receive the item.
    bool validateState(QWidget* parent) const;
    // Type -1 when no target is chosen.
    ItemIdentifier getTargetContainerID() const;
    const Ui_InsertObjectWidget& form() const { return m_form; }

public slots:
    void onInsert();
    void onCancel();
    void onObjectNameChanged();
    void onTargetContainerChanged();
    void onObjectGeometryChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setUpUserInterface();
    void setDefaultName();
    void verifyData();
    // What keeps Insert disabled, one line each: the name, the target, the size rows.
    QStringList insertProblems() const;
    bool insertObject();
    void updateDefaultDimensions();
    void updateCaptions();
    void updateTargetContainerList();
    void setUpSizeAndLocationWidget();
    void preselectTarget();
    QString typeWord() const;

    Ui_InsertObjectWidget m_form;
    ObjectType m_type;
    EntryGuard* m_entries = nullptr;
    // Set by a successful insert: the dialog never inserts a second item.
    bool m_inserted = false;
};
