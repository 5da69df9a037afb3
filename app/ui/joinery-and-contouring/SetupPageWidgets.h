#pragma once

#include <QString>

#include <vector>

class FractionSpinBox;
class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The pieces every setup page is built from: length boxes, their caption buttons, the summary
// lines and the grids of three columns that hold them.
namespace SetupPageWidgets {

struct Cell
{
    QPushButton* caption = nullptr;
    FractionSpinBox* box = nullptr;
};

struct CellName
{
    QString captionName;
    QString captionText;
    QString boxName;
    // An angle's box: degrees in every project, never a length.
    bool angle = false;
};

// A fraction box of the pages: 0 to 999999, 6 decimals, no arrows, centred text.
FractionSpinBox* makeSpinBox(const QString& objectName, QWidget* parent);
// A number box of degrees, 0 to 360, with the same look.
FractionSpinBox* makeAngleBox(const QString& objectName, QWidget* parent);
// A caption button that doubles as the recalculate button of its row.
QPushButton* makeCaption(const QString& objectName, const QString& text, QWidget* parent);
// The scheme picture at the top of a page; the panel's style sheet draws it.
QLabel* addPreviewLabel(QBoxLayout& layout, QWidget* parent);
// "caption value" on one line; returns the value label.
QLabel* addSummaryRow(QBoxLayout& layout, const QString& captionName, const QString& captionText,
                      const QString& valueName, QWidget* parent);
// Captions over boxes in a grid of three columns; columns left free get the placeholders.
std::vector<Cell> addGrid(QBoxLayout& layout, const std::vector<CellName>& cells,
                          const std::vector<QString>& placeholderNames, QWidget* parent);
void addGap(QBoxLayout& layout);
// prefix + name, the name's first letter raised when there is a prefix ("edgeB" + "valueA").
QString prefixed(const QString& prefix, const QString& name);

} // namespace SetupPageWidgets
