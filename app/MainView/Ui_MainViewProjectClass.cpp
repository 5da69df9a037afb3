/*
 * Builds the central widget as a vertical layout that holds a single stack of three pages, of
 * which one is visible at a time. The pages are created without a parent, and addWidget makes the
 * stack their owner. The order of the addWidget calls fixes the page indexes: 0 for widgetViews, 1
 * for previewView and 2 for holePreviewWidget.
 */
#include "MainView/Ui_MainViewProjectClass.h"

#include "MainView/OgreForm.h"
#include "Scene/PreviewLayout.h"
#include "Widgets/HolePreview/HolePreview.h"

#include <QStackedWidget>
#include <QVBoxLayout>

void Ui_MainViewProjectClass::setupUi(QWidget* widget)
{
    // A name the caller has already given the widget is kept.
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("MainViewProjectClass"));
    widget->resize(862, 711);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    mainViewStackedWidget = new QStackedWidget(widget);
    mainViewStackedWidget->setObjectName(QStringLiteral("mainViewStackedWidget"));
    widgetViews = new OgreForm(nullptr, true);
    widgetViews->setObjectName(QStringLiteral("widgetViews"));
    mainViewStackedWidget->addWidget(widgetViews);
    previewView = new PreviewLayout(nullptr);
    previewView->setObjectName(QStringLiteral("previewView"));
    mainViewStackedWidget->addWidget(previewView);
    holePreviewWidget = new Widgets::HolePreview(nullptr);
    holePreviewWidget->setObjectName(QStringLiteral("holePreviewWidget"));
    holePreviewWidget->setAutoFillBackground(true);
    mainViewStackedWidget->addWidget(holePreviewWidget);
    verticalLayout_2->addWidget(mainViewStackedWidget);
}
