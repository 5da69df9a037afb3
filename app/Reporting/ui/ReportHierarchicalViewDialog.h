#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QMetaObject>
#include <QPointer>

#include <memory>

class QTreeWidget;
class Ui_ReportHierarchicalViewDialog;

// Shows the report preview's hierarchy tree so that the user can collapse the groups that print
// as one row. The dialog only borrows the tree and gives it back to its former parent.
class ReportHierarchicalViewDialog : public BaseDialog
{
    Q_OBJECT

public:
    explicit ReportHierarchicalViewDialog(QWidget* parent = nullptr);
    ReportHierarchicalViewDialog(QTreeWidget* tree, QWidget* parent);
    ~ReportHierarchicalViewDialog() override;

    // Releases the shown tree, then shows this one (none: nothing more).
    void setTreeWidget(QTreeWidget* tree);
    void releaseTreeWidget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui_ReportHierarchicalViewDialog> m_ui;
    QTreeWidget* m_tree = nullptr;
    QPointer<QWidget> m_treeParent;
    QMetaObject::Connection m_expand;
    QMetaObject::Connection m_collapse;
};
