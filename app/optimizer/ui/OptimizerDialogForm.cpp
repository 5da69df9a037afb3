/*
 * Builds the widgets of the optimizer window in one pass: material list on top, cutting layout
 * below it and a bar of configuration controls and commands at the bottom. Small helpers translate
 * captions, name widgets and set their stretch. The widgets belong to the content widget through
 * Qt's parent links, so the form's pointers own nothing.
 */
#include "optimizer/ui/OptimizerDialogForm.h"

#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString text(const char* source) { return QCoreApplication::translate("OptimizerDialogClass", source); }

// Returns the widget with its own type, so that creation, naming and assignment fit in one
// expression. Style sheets can select on the object name as well as on the accessible name.
template <class Widget>
Widget* named(Widget* widget, const char* objectName, const char* role)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(QLatin1String(role));
    return widget;
}

QPushButton* button(QWidget* parent, const char* objectName, const char* caption, const char* role)
{
    return named(new QPushButton(text(caption), parent), objectName, role);
}

void expandVertically(QWidget* widget, int stretch)
{
    // The height is shared by the stretch values. With the bar hidden, a content height of 802
    // less the spacing of 2 leaves 800, of which stretches 3 and 5 give the list 300 and the
    // layout 500, if minimum sizes allow.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    policy.setVerticalStretch(stretch);
    widget->setSizePolicy(policy);
}

} // namespace

void OptimizerDialogForm::setupUi(QWidget* content, CuttingLayoutWidget::EngineFactory engine)
{
    content->setObjectName(QStringLiteral("OptimizerDialogClass"));
    content->resize(1008, 763);
    verticalLayout = new QVBoxLayout(content);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    materialListWidget = new MaterialOptimizationWidget(content);
    materialListWidget->setObjectName(QStringLiteral("materialListWidget"));
    expandVertically(materialListWidget, 3);
    verticalLayout->addWidget(materialListWidget, 3);

    // The factory is moved on to the layout, so the engine parameter must not be used after this
    // line.
    cuttingLayoutWidget = new CuttingLayoutWidget(content, std::move(engine));
    cuttingLayoutWidget->setObjectName(QStringLiteral("cuttingLayoutWidget"));
    expandVertically(cuttingLayoutWidget, 5);
    verticalLayout->addWidget(cuttingLayoutWidget, 5);

    controlsContainerWidget = new QWidget(content);
    controlsContainerWidget->setObjectName(QStringLiteral("controlsContainerWidget"));
    auto* bar = new QHBoxLayout(controlsContainerWidget);
    bar->setObjectName(QStringLiteral("horizontalLayout_3"));
    bar->setSpacing(2);
    bar->setContentsMargins(2, 2, 2, 2);
    label = named(new QLabel(text("Configuration:"), controlsContainerWidget), "label", "lineEditTagLabel");
    settingsCmbBx = named(new QComboBox(controlsContainerWidget), "settingsCmbBx", "styledCombo");
    // Only the starting state: the dialog's setupSettingsList makes the box fixed again.
    settingsCmbBx->setEditable(true);
    saveBtn = button(controlsContainerWidget, "saveBtn", "Save", "linkLikeButton");
    newBtn = button(controlsContainerWidget, "newBtn", "New", "linkLikeButton");
    delBtn = button(controlsContainerWidget, "delBtn", "Delete", "linkLikeButton");
    openMaterialsButton = button(controlsContainerWidget, "openMaterialsButton", "Materials", "secondaryButton");
    exportDXFButton = button(controlsContainerWidget, "exportDXFButton", "Export to DXF", "secondaryButton");
    purchaseListButton = button(controlsContainerWidget, "purchaseListButton", "Purchase List", "secondaryButton");
    cutButton = button(controlsContainerWidget, "cutButton", "Cut", "primaryButton");
    // The casts give the braced list a single element type, which the loop needs; the second list
    // holds only buttons and does without.
    for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(settingsCmbBx),
                            static_cast<QWidget*>(saveBtn), static_cast<QWidget*>(newBtn),
                            static_cast<QWidget*>(delBtn)})
        bar->addWidget(widget);
    // The stretch takes the spare width, keeping the configuration controls at one end and the
    // commands at the other.
    bar->addStretch();
    for (QPushButton* command : {openMaterialsButton, exportDXFButton, purchaseListButton, cutButton})
        bar->addWidget(command);
    // Added without a stretch, so extra height goes to the list and the layout above.
    verticalLayout->addWidget(controlsContainerWidget);
}
