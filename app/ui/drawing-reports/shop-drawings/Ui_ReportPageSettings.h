#pragma once

#include <QString>

class NumberSpinBox;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace reportform {

// The widget with its object name and, where given, the accessible name the style sheets select on.
template <class T>
T* named(T* widget, const char* name, const char* accessibleName = nullptr)
{
    widget->setObjectName(QString::fromLatin1(name));
    if (accessibleName)
        widget->setAccessibleName(QString::fromLatin1(accessibleName));
    return widget;
}

QLabel* label(const QString& text, const char* name, const char* accessibleName);

} // namespace reportform

// The controls both drawing reports' forms share: orientation, container, grid, page format,
// Save and Preview & Print. Each form lays them out its own way.
class Ui_ReportPageSettings
{
public:
    // Makes the controls; only the orientation group is a child of widget until laid out.
    void setupPageSettings(QWidget* widget);

    QLabel* orientationLabel = nullptr;
    QToolButton* portraitOrientationButton = nullptr;
    QToolButton* landscapeOrientationButton = nullptr;
    QButtonGroup* orientationButtonGroup = nullptr;
    QLabel* containerSettingsLabel = nullptr;
    QComboBox* containerComboBox = nullptr;
    QLabel* gridSettingsLabel = nullptr;
    QLabel* gridColumnsLabel = nullptr;
    NumberSpinBox* gridColumnsSpinBox = nullptr;
    QLabel* gridRowsLabel = nullptr;
    NumberSpinBox* gridRowsSpinBox = nullptr;
    QLabel* pageSettingsLabel = nullptr;
    QComboBox* pageFormatComboBox = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* previewAndPrintButton = nullptr;
};
