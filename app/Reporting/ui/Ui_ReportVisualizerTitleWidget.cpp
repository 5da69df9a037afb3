/*
 * Builds the title bar of the report preview as one horizontal row: the title label, four
 * two-control columns, the print button and a closing stretch. setupUi creates the controls
 * without captions and ends by calling retranslateUi, which fills in the texts and combo entries.
 * That split lets the texts be set again later without rebuilding the widgets. The widget passed
 * in becomes the parent of the controls and owns them.
 */
#include "Reporting/ui/Ui_ReportVisualizerTitleWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The object name is unique to one button, while the accessible name holds a style word that
// several buttons share.
QPushButton* button(QWidget* parent, const char* name, const char* style)
{
    auto* made = new QPushButton(parent);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(QLatin1String(style));
    return made;
}

// The new layout has no parent until addLayout hands it to the row, which then owns it. Columns
// therefore appear in the order of the calls.
QVBoxLayout* column(QHBoxLayout* row, int spacing)
{
    auto* made = new QVBoxLayout();
    made->setSpacing(spacing);
    row->addLayout(made);
    return made;
}

QString tr(const char* text) { return QCoreApplication::translate("ReportVisualizerTitleWidget", text); }

} // namespace

void Ui_ReportVisualizerTitleWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ReportVisualizerTitleWidget"));
    widget->resize(720, 115);
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    baseDialogTitleBarLabel = new QLabel(widget);
    baseDialogTitleBarLabel->setObjectName(QStringLiteral("baseDialogTitleBarLabel"));
    row->addWidget(baseDialogTitleBarLabel);

    QVBoxLayout* exports = column(row, 2);
    exportPDFButton = button(widget, "exportPDFButton", "linkLikeButton");
    exportCSVButton = button(widget, "exportCSVButton", "linkLikeButton");
    exports->addWidget(exportPDFButton);
    exports->addWidget(exportCSVButton);

    QVBoxLayout* fonts = column(row, 2);
    setFontButton = button(widget, "setFontButton", "linkLikeButton");
    setFontColorButton = button(widget, "setFontColorButton", "linkLikeButton");
    fonts->addWidget(setFontButton);
    fonts->addWidget(setFontColorButton);

    QVBoxLayout* page = column(row, 0);
    pageSizeCombo = new QComboBox(widget);
    pageSizeCombo->setObjectName(QStringLiteral("pageSizeCombo"));
    pageSizeCombo->setAccessibleName(QStringLiteral("styledCombo"));
    pageAlignmentCombo = new QComboBox(widget);
    pageAlignmentCombo->setObjectName(QStringLiteral("pageAlignmentCombo"));
    pageAlignmentCombo->setAccessibleName(QStringLiteral("styledCombo"));
    page->addWidget(pageSizeCombo);
    page->addWidget(pageAlignmentCombo);

    QVBoxLayout* view = column(row, 2);
    showHierarchicalViewButton = button(widget, "showHierarchicalViewButton", "linkLikeButton");
    showPageMarkersCheckbox = new QCheckBox(widget);
    showPageMarkersCheckbox->setObjectName(QStringLiteral("showPageMarkersCheckbox"));
    // Checked before setupUi returns, so a slot the caller connects afterwards is not told of this
    // initial state.
    showPageMarkersCheckbox->setChecked(true);
    view->addWidget(showHierarchicalViewButton);
    view->addWidget(showPageMarkersCheckbox);

    printButton = button(widget, "printButton", "tertiaryButton");
    row->addWidget(printButton);
    row->addStretch(1);
    // Must stay last, because retranslateUi uses the controls through their pointers without
    // checking them for null.
    retranslateUi(widget);
}

// Can be called again after a language change, but only once setupUi has run.
void Ui_ReportVisualizerTitleWidget::retranslateUi(QWidget*)
{
    exportPDFButton->setText(tr("Export as PDF"));
    exportCSVButton->setText(tr("Export as CSV"));
    setFontButton->setText(tr("Font"));
    setFontColorButton->setText(tr("Font Color"));
    // Emptied first, or a second call would add the six sizes again. Refilling selects the first
    // entry, so a choice made earlier is not kept here.
    pageSizeCombo->clear();
    pageSizeCombo->addItems({tr("A0"), tr("A1"), tr("A2"), tr("A3"), tr("A4"), tr("Letter")});
    pageAlignmentCombo->clear();
    // Index 0 is landscape and index 1 portrait, in any language; code that goes by index depends
    // on this order.
    pageAlignmentCombo->addItems({tr("Landscape"), tr("Portrait")});
    showHierarchicalViewButton->setText(tr("Hierarchical View"));
    showPageMarkersCheckbox->setText(tr("Show Page Markers"));
    printButton->setText(tr("Print"));
}
