#pragma once

class OgreForm;
class PreviewLayout;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace Widgets {
class HolePreview;
}

// The central widget's form: a page stack of the main view form, the item preview and the
// hole preview, in that order.
class Ui_MainViewProjectClass
{
public:
    void setupUi(QWidget* widget);

    QVBoxLayout* verticalLayout_2 = nullptr;
    QStackedWidget* mainViewStackedWidget = nullptr;
    OgreForm* widgetViews = nullptr;
    PreviewLayout* previewView = nullptr;
    Widgets::HolePreview* holePreviewWidget = nullptr;
};
