/*
 * Builds the report form's widget tree in code and leaves its pieces in public pointers for the
 * owner to fill and connect. Two helpers give buttons and tables their shared settings; setupUi
 * then stacks three rows in the given widget: the scroll area with both tables and the picture,
 * the picture options, and the filter, pager and output buttons. It connects no signals and loads
 * no data. Qt's parent-child ownership frees the widgets together with the widget passed in.
 */
#include "ui/optimized-layouts-report/Ui_OptimizedLayoutsReportWidget.h"

#include "ui/optimized-layouts-report/OLRTableWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A free function has no QObject tr, so the translation context is named here. It is part of the
// lookup key: with another context the form's texts would no longer find their translations.
QString tr(const char* text) { return QCoreApplication::translate("OptimizedLayoutsReportWidget", text); }

// The role goes into the accessible name, which buttons may share, as the two pager buttons do;
// the object name stays distinct for each.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const char* role)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(QLatin1String(role));
    return made;
}

// The titles decide the column count and order: 8 columns for the material table, 6 for the parts
// table.
OLRTableWidget* table(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* made = new OLRTableWidget(parent);
    made->setObjectName(QLatin1String(name));
    // The columns have to exist first, because header labels are applied only to columns already
    // there.
    made->setColumnCount(titles.size());
    made->setHorizontalHeaderLabels(titles);
    made->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Maximum makes the size hint the upper limit of the height, so spare vertical room goes to
    // the expanding picture label.
    made->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    made->setFrameShape(QFrame::NoFrame);
    made->setDropIndicatorShown(false);
    made->setSelectionMode(QAbstractItemView::NoSelection);
    made->setShowGrid(false);
    made->setCornerButtonEnabled(false);
    made->verticalHeader()->setVisible(false);
    return made;
}

} // namespace

// Expects a widget that has no layout yet, as Qt refuses to install a second one. The member
// pointers are null until this has run.
void Ui_OptimizedLayoutsReportWidget::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("OptimizedLayoutsReportWidget"));
    widget->resize(892, 677);
    auto* layout = new QVBoxLayout(widget);

    scrollArea = new QScrollArea(widget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    // Created without a parent; setWidget below passes it to the scroll area, which owns it from
    // then on.
    scrollAreaContentWidget = new QWidget();
    scrollAreaContentWidget->setObjectName(QStringLiteral("scrollAreaContentWidget"));
    // Only a starting geometry: the area is widget-resizable and fits its content to the viewport.
    scrollAreaContentWidget->setGeometry(0, 0, 873, 599);
    verticalLayout_2 = new QVBoxLayout(scrollAreaContentWidget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(6, 6, 6, 6);
    materialTableWidget = table(scrollAreaContentWidget, "materialTableWidget",
                                {tr("Material Type"), tr("Material"), tr("Material Size"), tr("Supplier"),
                                 tr("Manufacturer"), tr("Cost per Unit"), tr("Used (%)"), tr("Scrap (%)")});
    partsTableWidget = table(scrollAreaContentWidget, "partsTableWidget",
                             {tr("Part #"), tr("Part Name"), tr("Assembly"), tr("Container"), tr("Cut Size"),
                              tr("Nominal Size")});
    // Only the material table refuses selection, drops and the corner button.
    partsTableWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);
    partsTableWidget->setDropIndicatorShown(true);
    partsTableWidget->setCornerButtonEnabled(true);
    partsTableWidget->setAlternatingRowColors(true);
    previewLabel = new QLabel(tr("<Preview>"), scrollAreaContentWidget);
    previewLabel->setObjectName(QStringLiteral("previewLabel"));
    previewLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    previewLabel->setAlignment(Qt::AlignCenter);
    verticalLayout_2->addWidget(materialTableWidget);
    verticalLayout_2->addWidget(partsTableWidget);
    verticalLayout_2->addWidget(previewLabel);
    scrollArea->setWidget(scrollAreaContentWidget);
    layout->addWidget(scrollArea);

    optionsLayout = new QHBoxLayout();
    optionsLayout->setObjectName(QStringLiteral("optionsLayout"));
    wireframeCheckBox = new QCheckBox(tr("Wireframe"), widget);
    wireframeCheckBox->setObjectName(QStringLiteral("wireframeCheckBox"));
    showDimesnionsCheckBox = new QCheckBox(tr("Show Dimensions"), widget);
    showDimesnionsCheckBox->setObjectName(QStringLiteral("showDimesnionsCheckBox"));
    optionsLayout->addWidget(wireframeCheckBox);
    optionsLayout->addWidget(showDimesnionsCheckBox);
    optionsLayout->addStretch();
    layout->addLayout(optionsLayout);

    // The controls are created in the order they appear, which also gives the default tab order.
    controlsLayout = new QHBoxLayout();
    controlsLayout->setObjectName(QStringLiteral("controlsLayout"));
    materialTypeLabel = new QLabel(tr("Show:"), widget);
    materialTypeLabel->setObjectName(QStringLiteral("materialTypeLabel"));
    materialTypeComboBox = new QComboBox(widget);
    materialTypeComboBox->setObjectName(QStringLiteral("materialTypeComboBox"));
    materialTypeComboBox->setAccessibleName(QStringLiteral("styledCombo"));
    previousPageButton = button(widget, "previousPageButton", tr("< PREVIOUS"), "linkLikeButton");
    pageNumberLabel = new QLabel(tr("0 of 0"), widget);
    pageNumberLabel->setObjectName(QStringLiteral("pageNumberLabel"));
    pageNumberLabel->setAlignment(Qt::AlignCenter);
    nextPageButton = button(widget, "nextPageButton", tr("NEXT >"), "linkLikeButton");
    saveButton = button(widget, "saveButton", tr("Save"), "secondaryButton");
    // The doubled ampersand shows as a single one; alone it would mark a keyboard shortcut.
    previewAndPrintButton = button(widget, "previewAndPrintButton", tr("Preview && Print"), "primaryButton");
    controlsLayout->addWidget(materialTypeLabel);
    controlsLayout->addWidget(materialTypeComboBox);
    // This stretch and the one after the pager share the spare width, which keeps the pager
    // between the filter and the outputs.
    controlsLayout->addStretch();
    controlsLayout->addWidget(previousPageButton);
    controlsLayout->addWidget(pageNumberLabel);
    controlsLayout->addWidget(nextPageButton);
    controlsLayout->addStretch();
    controlsLayout->addWidget(saveButton);
    controlsLayout->addWidget(previewAndPrintButton);
    layout->addLayout(controlsLayout);
}
