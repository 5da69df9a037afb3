/*
 * Fills a given widget with a single frameless print view, laid edge to edge by zero margins; the
 * widget owns both layout and view, so the pointers need no delete.
 */
#include "Reporting/ui/Ui_ReportVisualizerDialog.h"

#include "Reporting/table_print_view.h"

#include <QVBoxLayout>

void Ui_ReportVisualizerDialog::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ReportVisualizerDialog"));
    widget->resize(400, 300);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_view = new reporting::table_print_view(widget);
    m_view->setObjectName(QStringLiteral("m_view"));
    m_view->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(m_view);
}
