/*
 * Builds the form of the hierarchical view dialog on a widget the caller supplies. Two file-local
 * helpers translate the captions and create the buttons, and setupUi puts them into a vertical
 * layout. The widget owns everything created, so the public pointers are only for access and need
 * no delete.
 */
#include "Reporting/ui/Ui_ReportHierarchicalViewDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Returns the source text itself when no translation is installed for this context.
QString tr(const char* text) { return QCoreApplication::translate("ReportHierarchicalViewDialog", text); }

QPushButton* button(QWidget* parent, const char* name, const QString& text, const char* role)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(QLatin1String(role));
    return made;
}

} // namespace

void Ui_ReportHierarchicalViewDialog::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ReportHierarchicalViewDialog"));
    widget->resize(400, 300);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The spacer holds index 0 and the button row index 1, so a widget inserted at 1 sits above
    // the buttons, while one appended would fall below them.
    verticalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    auto* row = new QHBoxLayout();
    expandButton = button(widget, "expandButton", tr("Expand all"), "secondaryButton");
    collapseButton = button(widget, "collapseButton", tr("Collapse all"), "secondaryButton");
    okButton = button(widget, "okButton", tr("Ok"), "primaryButton");
    row->addWidget(expandButton);
    row->addWidget(collapseButton);
    // The stretch takes the spare width, which keeps Ok at the far end from the other two.
    row->addStretch();
    row->addWidget(okButton);
    verticalLayout->addLayout(row);
}
