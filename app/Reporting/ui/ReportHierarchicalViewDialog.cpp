/*
 * Puts a caller's tree into the dialog's layout and wires the expand and collapse buttons to it.
 * Taking a tree records its former parent; releasing it undoes the wiring, the layout entry and
 * the parenting, and the destructor releases too. An event filter on the tree draws a shadow
 * whenever it paints.
 */
#include "Reporting/ui/ReportHierarchicalViewDialog.h"

#include "Reporting/ui/Ui_ReportHierarchicalViewDialog.h"
#include "ui/misc/Effects.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kShadowRadius = 8;
}

ReportHierarchicalViewDialog::ReportHierarchicalViewDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("partslistreport.html"), parent)
    , m_ui(std::make_unique<Ui_ReportHierarchicalViewDialog>())
{
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    setWindowTitle(QCoreApplication::translate("ReportHierarchicalViewDialog",
                                               "Shrink/expand rows before generating a preview"));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(800, 600);
}

ReportHierarchicalViewDialog::ReportHierarchicalViewDialog(QTreeWidget* tree, QWidget* parent)
    : ReportHierarchicalViewDialog(parent)
{
    setTreeWidget(tree);
}

// Without the release the tree would still be a child widget here and Qt would delete it along
// with the dialog.
ReportHierarchicalViewDialog::~ReportHierarchicalViewDialog() { releaseTreeWidget(); }

void ReportHierarchicalViewDialog::setTreeWidget(QTreeWidget* tree)
{
    // Passing the tree already shown also works: it first returns to its real parent, so
    // m_treeParent never records the dialog's own widget.
    releaseTreeWidget();
    if (!tree)
        return;
    m_tree = tree;
    tree->setStyleSheet(QStringLiteral("QTreeWidget::item { border: 1px solid black; }"));
    m_expand = connect(m_ui->expandButton, &QPushButton::clicked, tree, &QTreeWidget::expandAll);
    m_collapse = connect(m_ui->collapseButton, &QPushButton::clicked, tree, &QTreeWidget::collapseAll);
    // Has to be read before insertWidget, which reparents the tree.
    m_treeParent = tree->parentWidget();
    m_ui->verticalLayout->insertWidget(0, tree, 1);
    tree->installEventFilter(this);
}

void ReportHierarchicalViewDialog::releaseTreeWidget()
{
    if (!m_tree)
        return;
    disconnect(m_expand);
    disconnect(m_collapse);
    m_ui->verticalLayout->removeWidget(m_tree);
    m_tree->removeEventFilter(this);
    // The QPointer is null if the former parent has been deleted meanwhile; the tree then ends up
    // without a parent.
    m_tree->setParent(m_treeParent.data());
    m_tree = nullptr;
}

bool ReportHierarchicalViewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_tree && watched == m_tree && event->type() == QEvent::Paint)
        utilities::Effects::dropShadow(m_tree, utilities::Effects::kBorderWidth, utilities::Effects::kBorderColor,
                                       utilities::Effects::kBackgroundColor, kShadowRadius,
                                       utilities::Effects::kBackgroundColor);
    return BaseDialog::eventFilter(watched, event);
}
