/*
 * Builds the page template form inside a given widget, stacking the preview, the zoom buttons, the
 * text grid and the closing buttons in one vertical layout. Small file-local helpers create the
 * buttons, labels and combos, and setupUi places them and keeps the ones its owner needs in public
 * pointers. No signal is connected and the combos start empty, so behaviour and content come from
 * the owner, after setupUi has run. The widgets are children of the given widget and are deleted
 * with it.
 */
#include "Reporting/ui/Ui_CustomizeTemplateWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kButtonSpacing = 12;
constexpr int kComboMinimumWidth = 100;

QString tr(const char* text) { return QCoreApplication::translate("CustomizeTemplateWidget", text); }

// A null role leaves the accessible name unset, as for the two zoom buttons.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const char* role)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    if (role)
        made->setAccessibleName(QLatin1String(role));
    return made;
}

QLabel* label(QWidget* parent, const QString& text, Qt::Alignment alignment)
{
    auto* made = new QLabel(text, parent);
    made->setAccessibleName(QStringLiteral("titleLabel"));
    made->setAlignment(alignment);
    return made;
}

// Being editable, the combo takes free text as well as a listed entry.
QComboBox* combo(QWidget* parent, const char* name)
{
    auto* made = new QComboBox(parent);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(QStringLiteral("styledCombo"));
    made->setEditable(true);
    made->setMinimumWidth(kComboMinimumWidth);
    return made;
}

} // namespace

// Call it once, on a widget that has no layout yet: Qt refuses to set a second one.
void Ui_CustomizeTemplateWidget::setupUi(QWidget* widget, QPrinter* printer)
{
    widget->setObjectName(QStringLiteral("CustomizeTemplateWidget"));
    auto* layout = new QVBoxLayout(widget);

    printPreviewWidget = new QPrintPreviewWidget(printer, widget);
    printPreviewWidget->setObjectName(QStringLiteral("printPreviewWidget"));
    // The preview is the only item with a stretch factor, so it takes the extra height when the
    // form grows.
    layout->addWidget(printPreviewWidget, 1);

    zoomButtonsLayout = new QHBoxLayout();
    zoomButtonsLayout->setObjectName(QStringLiteral("zoomButtonsLayout"));
    zoomButtonsLayout->setSpacing(kButtonSpacing);
    zoomInButton = button(widget, "zoomInButton", tr("Zoom In"), nullptr);
    zoomOutButton = button(widget, "zoomOutButton", tr("Zoom Out"), nullptr);
    zoomButtonsLayout->addStretch();
    zoomButtonsLayout->addWidget(zoomInButton);
    zoomButtonsLayout->addWidget(zoomOutButton);
    layout->addLayout(zoomButtonsLayout);

    inputLayout = new QGridLayout();
    inputLayout->setObjectName(QStringLiteral("inputLayout"));
    // Columns 0 and 5 hold nothing and split the spare width equally, which keeps the captions in
    // column 1 and the combos in columns 2 to 4 centred.
    inputLayout->setColumnStretch(0, 1);
    inputLayout->setColumnStretch(5, 1);
    inputLayout->addWidget(label(widget, tr("Left"), Qt::AlignCenter), 0, 2);
    inputLayout->addWidget(label(widget, tr("Center"), Qt::AlignCenter), 0, 3);
    inputLayout->addWidget(label(widget, tr("Right"), Qt::AlignCenter), 0, 4);
    inputLayout->addWidget(label(widget, tr("Header"), Qt::AlignRight | Qt::AlignVCenter), 1, 1);
    inputLayout->addWidget(label(widget, tr("Footer"), Qt::AlignRight | Qt::AlignVCenter), 2, 1);
    // Creation order is also Qt's default tab order: the header from left to right, then the
    // footer.
    leftHeaderComboBox = combo(widget, "leftHeaderComboBox");
    centerHeaderComboBox = combo(widget, "centerHeaderComboBox");
    rightHeaderComboBox = combo(widget, "rightHeaderComboBox");
    leftFooterComboBox = combo(widget, "leftFooterComboBox");
    centerFooterComboBox = combo(widget, "centerFooterComboBox");
    rightFooterComboBox = combo(widget, "rightFooterComboBox");
    inputLayout->addWidget(leftHeaderComboBox, 1, 2);
    inputLayout->addWidget(centerHeaderComboBox, 1, 3);
    inputLayout->addWidget(rightHeaderComboBox, 1, 4);
    inputLayout->addWidget(leftFooterComboBox, 2, 2);
    inputLayout->addWidget(centerFooterComboBox, 2, 3);
    inputLayout->addWidget(rightFooterComboBox, 2, 4);
    layout->addLayout(inputLayout);

    controlButtonsLayout = new QHBoxLayout();
    controlButtonsLayout->setObjectName(QStringLiteral("controlButtonsLayout"));
    controlButtonsLayout->setSpacing(kButtonSpacing);
    applyButton = button(widget, "applyButton", tr("Apply"), "primaryButton");
    cancelButton = button(widget, "cancelButton", tr("Cancel"), "cancelButton");
    controlButtonsLayout->addStretch();
    controlButtonsLayout->addWidget(applyButton);
    controlButtonsLayout->addWidget(cancelButton);
    layout->addLayout(controlButtonsLayout);
}
