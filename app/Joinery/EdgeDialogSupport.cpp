/*
 * Fills an edge list from a board, carries the choice made there to a handler and to a preview,
 * and makes the small widgets the edge dialogs are built from. An edge is known here in two ways:
 * by its position in the board's edge order, which list items store under Qt::UserRole and which
 * the highlight goes by, and by its id, which the handler takes. edgeIdAt turns the first into the
 * second. fillEdgeList comes first; takeListedSelection and highlightSelection can then read the
 * same list whenever its selection has changed.
 */
#include "Joinery/EdgeDialogSupport.h"
#include "Utils/EditLimits.h"

#include "Forms/ContouringHandler.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/NumberSpinBox.h"
#include "ui/joinery-and-contouring/JoineryDefaults.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/EdgeCaption.h"
#include "Model/IModel.h"
#include "commands/CController.h"

#include "Board.h"
#include "SelectionManager.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QPainter>
#include <QSet>

// The resource's initialiser is declared at global scope by the macro.
static void initJoineryDialogsPictures()
{
    Q_INIT_RESOURCE(joinery_dialogs);
}

namespace EdgeDialogSupport {

const Ogre::ColourValue kSelectionColor(0.0f, 1.0f, 0.0f, 1.0f);

namespace {

constexpr int kBoxDecimals = 6;
constexpr int kBoxWidth = 80;

QSet<int> edgesSelectedInViews()
{
    // A set, so an edge that occurs twice in the selection buffer counts once; it stays empty when
    // there is no selection manager.
    QSet<int> indices;
    if (const render::SelectionManager* selection = render::SelectionManager::instance())
        for (const render::SelectionManager::Selection& entry : selection->getSelections(selection->selectionBuffer()))
            if (entry.type == render::SelectionManager::ST_EDGE)
                indices.insert(entry.index);
    return indices;
}

int edgeIdAt(const CBoard& board, int position)
{
    // This overload of getEdgeByIndex writes the id into its second argument; -1 stands for a
    // position without an edge.
    int id = -1;
    return board.getEdgeByIndex(position, id) ? id : -1;
}

} // namespace

void initPictures()
{
    initJoineryDialogsPictures();
}

bool imperialProject()
{
    // Without a model the answer is false, and roundToFractions then treats lengths as metric.
    const IModel* model = CController::getController()->accessModel();
    return model && model->getCurrentUnits() == eUnits::eImperial;
}

double roundToFractions(double value, int factor)
{
    return JoineryDefaults::roundToFractions(value, factor, imperialProject());
}

QPixmap createEmptyPixmap(int width, int height, const QString& text)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    // x leaves equal space on both sides: in a picture 210 wide, a text 30 wide starts at 90. y is
    // the text's baseline, as drawText takes it, not its top.
    painter.drawText((width - metrics.horizontalAdvance(text)) / 2, (height + metrics.height()) / 2, text);
    return pixmap;
}

void fillEdgeList(QListWidget& list, const CBoard& board, ContouringHandler& handler, const EdgeRefusal& refused, const QString& toolTip)
{
    // Clearing and preselecting would otherwise send the list's selection signals while it is half
    // filled; the handler is brought into step directly below instead.
    const QSignalBlocker blocker(&list);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.clear();
    handler.clearSelectedEdgeIds();
    const QSet<int> picked = edgesSelectedInViews();
    for (int i = 0; i < board.edgeOrderCount(); ++i) {
        auto* item = new QListWidgetItem(edgeCaption(i), &list);
        item->setData(Qt::UserRole, i);
        const CEdge* edge = board.getEdgeByIndex(i);
        if (edge && refused(*edge)) {
            // Never chosen, also when it is selected in the views: its attributes would be
            // combined with a forbidden one.
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(toolTip);
            continue;
        }
        if (picked.contains(i)) {
            // The item already belongs to the list through its constructor; setSelected has no
            // effect on an item outside a list.
            item->setSelected(true);
            handler.addSelectedEdge(edgeIdAt(board, i));
        }
    }
}

void takeListedSelection(const QListWidget& list, const CBoard& board, ContouringHandler& handler)
{
    // The ids are rebuilt from nothing, so an edge deselected since the last call drops out.
    handler.clearSelectedEdgeIds();
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        if (item->isSelected() && (item->flags() & Qt::ItemIsEnabled))
            handler.addSelectedEdge(edgeIdAt(board, item->data(Qt::UserRole).toInt()));
    }
}

void highlightSelection(const QListWidget& list, render::Board& board)
{
    QSet<int> chosen;
    for (const QListWidgetItem* item : list.selectedItems())
        chosen.insert(item->data(Qt::UserRole).toInt());
    // Each edge is set either on or off, so an earlier highlight goes out without a separate
    // clearing. The list's positions must match the order of the outline's edges.
    const int edges = static_cast<int>(board.outline().edges.size());
    for (int i = 0; i < edges; ++i)
        board.selectEdge(i, chosen.contains(i), kSelectionColor);
}

FractionSpinBox* lengthBox(QWidget* parent, const char* name, bool readOnly)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(kBoxDecimals);
    box->setRange(EditLimits::kProfileSize.lowest, EditLimits::kProfileSize.highest);
    box->setMaximumWidth(kBoxWidth);
    box->setReadOnly(readOnly);
    return box;
}

FractionSpinBox* angleBox(QWidget* parent, const char* name)
{
    auto* box = new NumberSpinBox(kBoxDecimals, EditLimits::kAngle.lowest, EditLimits::kAngle.highest, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaximumWidth(kBoxWidth);
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, int maximumWidth)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setMaximumWidth(maximumWidth);
    return made;
}

double valueAt(const std::vector<double>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0.0;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QLabel* pictureLabel(QWidget* parent, const char* name, int width, int height)
{
    QLabel* made = label(parent, name, QString());
    made->setFixedSize(width, height);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text)
{
    QLabel* made = label(parent, name, text);
    QFont bold = made->font();
    bold.setBold(true);
    made->setFont(bold);
    return made;
}

QLabel* errorLabel(QWidget* parent, const char* name)
{
    // Starts empty, which EdgeTreatmentDialog reads as no error.
    QLabel* made = boldLabel(parent, name, QString());
    made->setStyleSheet(QStringLiteral("color: red"));
    return made;
}

QString joinedLines(const std::list<std::string>& messages)
{
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    // Two messages give two lines with no break after the last; an empty list gives an empty text.
    return lines.join(QLatin1Char('\n'));
}

} // namespace EdgeDialogSupport
