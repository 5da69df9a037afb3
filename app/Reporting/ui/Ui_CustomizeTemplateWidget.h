#pragma once

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QWidget;

// The page template form: the print preview over the zoom buttons, the grid of the six header
// and footer texts (left, center, right), and Apply and Cancel.
class Ui_CustomizeTemplateWidget
{
public:
    // The preview paints on the printer, which the caller keeps alive as long as the form.
    void setupUi(QWidget* widget, QPrinter* printer);

    QPrintPreviewWidget* printPreviewWidget = nullptr;
    QHBoxLayout* zoomButtonsLayout = nullptr;
    QPushButton* zoomInButton = nullptr;
    QPushButton* zoomOutButton = nullptr;
    QGridLayout* inputLayout = nullptr;
    QComboBox* leftHeaderComboBox = nullptr;
    QComboBox* centerHeaderComboBox = nullptr;
    QComboBox* rightHeaderComboBox = nullptr;
    QComboBox* leftFooterComboBox = nullptr;
    QComboBox* centerFooterComboBox = nullptr;
    QComboBox* rightFooterComboBox = nullptr;
    QHBoxLayout* controlButtonsLayout = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
