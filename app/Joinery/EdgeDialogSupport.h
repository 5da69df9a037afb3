#pragma once

#include <OgreColourValue.h>

#include <QPixmap>
#include <QString>

#include <functional>
#include <list>
#include <string>
#include <vector>

class CBoard;
class CEdge;
class ContouringHandler;
class FractionSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
namespace render {
class Board;
} // namespace render

// What the modal joinery and contour dialogs share: their edge list, the highlight of the
// chosen edges in their preview, their rounding and their empty pictures.
namespace EdgeDialogSupport {

// The highlight of a chosen edge in a dialog's preview.
extern const Ogre::ColourValue kSelectionColor;

// Registers the dialogs' pictures (the module is a static library).
void initPictures();

// Whether the current project's lengths are inches.
bool imperialProject();

// In an imperial project the value to the nearest 1/64 (factor 1) or 1/32 (factor 2);
// metric values unchanged.
double roundToFractions(double value, int factor);

// A type button's id and its caption, to be translated in the dialog's context.
struct TypeCaption
{
    int id;
    const char* text;
};

// The value at that index; 0 past the end.
double valueAt(const std::vector<double>& values, std::size_t index);

// A transparent picture of that size with the text centred in black.
QPixmap createEmptyPixmap(int width, int height, const QString& text);

// Whether an edge carries attributes that cannot be combined with the dialog's treatment.
using EdgeRefusal = std::function<bool(const CEdge& edge)>;

// One item per edge of the board in its edge order, named as the sheets name it (data: the
// edge's position), several of them selectable.
// Edges selected in the 3D views are selected and handed to the handler, except a refused
// edge, which is listed disabled with the tool tip and never selected.
void fillEdgeList(QListWidget& list, const CBoard& board, ContouringHandler& handler, const EdgeRefusal& refused, const QString& toolTip);

// The handler's ids become those of the list's selected edges, in list order.
void takeListedSelection(const QListWidget& list, const CBoard& board, ContouringHandler& handler);

// Highlights exactly the edges selected in the list on the preview board.
void highlightSelection(const QListWidget& list, render::Board& board);

// The dialogs' widgets: a length box (6 decimals, 0 to 999999999, at most 80 wide), an angle
// box of degrees (6 decimals, 0 to 360, as wide), a button, a label, a fixed-size centred
// picture, a bold red error label and a bold label.
FractionSpinBox* lengthBox(QWidget* parent, const char* name, bool readOnly = false);
FractionSpinBox* angleBox(QWidget* parent, const char* name);
QPushButton* button(QWidget* parent, const char* name, const QString& text, int maximumWidth = 16777215);
QLabel* label(QWidget* parent, const char* name, const QString& text);
QLabel* pictureLabel(QWidget* parent, const char* name, int width, int height);
QLabel* errorLabel(QWidget* parent, const char* name);
QLabel* boldLabel(QWidget* parent, const char* name, const QString& text);

// One message a line.
QString joinedLines(const std::list<std::string>& messages);

} // namespace EdgeDialogSupport
