#pragma once

class QVBoxLayout;
class QWidget;

namespace reporting {
class table_print_view;
}

// The report preview's content: the print view alone.
class Ui_ReportVisualizerDialog
{
public:
    void setupUi(QWidget* widget);

    QVBoxLayout* verticalLayout = nullptr;
    reporting::table_print_view* m_view = nullptr;
};
