/*
 * Makes, fills and reads the cell editors of the spreadsheets, and takes over the painting of two
 * sorts of cell. The item's kind picks the widget in createEditor; the later methods recover that
 * choice by casting the widget they are handed. A weak pointer to the open editor serves
 * getEditorData, so a value can be read before it is committed. A flag raised in setModelData and
 * lowered in createEditor stops setEditorData from refilling an editor whose value is being
 * written. Key presses in the one-line editors pass through eventFilter, where Up and Down become
 * a commit and a row step.
 */
#include "Spreadsheets/Views/SHEditDelegate.h"

#include "Model/CProject.h"
#include "Utils/EditLimits.h"
#include "Widgets/TextLimit.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryCellDelegate.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/SHModel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr int kDecimals = 6;
constexpr int kCheckBoxHalfWidth = 10;

// These kinds get no editor from createEditor; a click flips them in editorEvent and paint centres
// their box.
bool isCheckCell(int kind)
{
    return kind == 3 || kind == 4 || kind == 5;
}

// Null for an index without a model or with one that is not an SHModel, so callers test the
// result.
ISHItem* itemAt(const QModelIndex& index)
{
    SHModel* model = SHEditDelegate::modelFromIndex(index);
    return model ? model->itemFromIndex(index) : nullptr;
}

bool imperialProject()
{
    const CProject* project = CProject::getCurrentProject();
    return project && project->getUnits() == eUnits::eImperial;
}

} // namespace

SHEditDelegate::SHEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

// The const is dropped because the const delegate methods still have to change items. The cast
// does not look through a proxy model: an index of a proxy gives null.
SHModel* SHEditDelegate::modelFromIndex(const QModelIndex& index)
{
    return qobject_cast<SHModel*>(const_cast<QAbstractItemModel*>(index.model()));
}

QWidget* SHEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // setModelData leaves the flag raised. Without this reset, setEditorData would return early
    // and the next editor would open unfilled.
    m_committing = false;
    const ISHItem* item = itemAt(index);
    QWidget* editor = nullptr;
    // A missing item becomes -1 and falls to the default, which leaves the editor null; the view
    // then opens nothing.
    switch (item ? item->shType() : -1) {
    case 0: {
        auto* spin = new CalculatorSpinBox(parent);
        spin->setKeyboardTracking(true);
        spin->setDecimals(kDecimals);
        spin->setRange(EditLimits::kLength.lowest, EditLimits::kLength.highest);
        spin->setImperial(imperialProject());
        // Connected after the range and units are set, so a value change caused by that setup
        // raises no signal. With keyboard tracking on, each accepted keystroke does.
        connect(spin, qOverload<const QString&>(&QDoubleSpinBox::valueChanged), this,
                &SHEditDelegate::editorValueChanged);
        editor = spin;
        break;
    }
    case 1: {
        auto* line = new QLineEdit(parent);
        connect(line, &QLineEdit::textChanged, this, &SHEditDelegate::editorValueChanged);
        editor = line;
        break;
    }
    case 2: {
        auto* text = new QTextEdit(parent);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        TextLimit::apply(*text, EditLimits::kMaxNoteLength);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(text, &QTextEdit::textChanged, this, &SHEditDelegate::editorValueChanged);
        editor = text;
        break;
    }
    default: break;
    }
    // Stored before the signal, so a receiver can already ask for the open editor. The signal also
    // goes out when no editor was made, and the pointer is null then.
    m_editor = editor;
    emit editorCreated();
    return editor;
}

void SHEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A write to the model makes the view call this method for the open editor; refilling it then
    // would disturb the text and cursor in the middle of the commit.
    if (m_committing)
        return;
    if (auto* text = qobject_cast<QTextEdit*>(editor)) {
        text->setText(index.data(Qt::EditRole).toString());
        // A key that opens the editor replaces the notes, as it does in the other editors.
        text->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
    } else if (auto* spin = qobject_cast<FractionSpinBox*>(editor)) {
        if (const auto* cell = dynamic_cast<const SHCell*>(itemAt(index))) {
            // Precision comes before the value because a double spin box rounds to its current
            // decimals: with 6, 12.3456789 is held as 12.345679.
            spin->setDecimals(kDecimals);
            spin->setImperial(cell->isImperial() || imperialProject());
            spin->setValue(cell->getShownValue());
        }
    }
}

void SHEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Raised before the first write, since the model's change notice comes back while setData is
    // still running.
    m_committing = true;
    if (auto* text = qobject_cast<QTextEdit*>(editor)) {
        model->setData(index, text->toPlainText(), Qt::EditRole);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    } else if (auto* spin = qobject_cast<FractionSpinBox*>(editor)) {
        // A length goes straight to the cell as a number, not through the model's setData as the
        // two text editors do.
        if (auto* cell = dynamic_cast<SHCell*>(itemAt(index))) {
            cell->setValue(spin->value());
            cell->setImperial(false);
            cell->update();
        }
    }
}

// The base class would fit the editor to the text part of the cell; here it covers the whole cell.
void SHEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

bool SHEditDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index)
{
    ISHItem* item = itemAt(index);
    if (event->type() == QEvent::MouseButtonRelease && item && isCheckCell(item->shType())) {
        // A cell the row kind has no box for is not the user's to flip.
        if (item->isEnabled() && item->isCheckable()) {
            // A missing state counts as unchecked, so the first click checks the box. The click
            // position is not compared with the box: a release anywhere in the cell counts.
            const QVariant state = index.data(Qt::CheckStateRole);
            item->setCheckState(state.isValid() && state.toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
        // Consumed even when the box may not be flipped, which keeps the base class from toggling
        // the state itself.
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// The weak pointer turns null once the editor widget is destroyed, and the result is then an
// invalid QVariant.
QVariant SHEditDelegate::getEditorData() const
{
    if (auto* spin = qobject_cast<FractionSpinBox*>(m_editor.data()))
        return spin->value();
    if (auto* line = qobject_cast<QLineEdit*>(m_editor.data()))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(m_editor.data()))
        return text->toPlainText();
    return QVariant();
}

// Text edits are left out of the condition, so Up and Down still move the caret inside notes.
bool SHEditDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::KeyPress && editor &&
        (qobject_cast<QLineEdit*>(editor) || qobject_cast<FractionSpinBox*>(editor))) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* spin = qobject_cast<FractionSpinBox*>(editor);
        // Tested before the arrow keys, so a spin box with refused text swallows the key and stays
        // open instead of committing.
        if (spin && EntryCellDelegate::holdsRefusedText(*spin, key))
            return true;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Never a step of the value: the edit is committed and the cursor moves a row.
            emit commitData(editor);
            // The commit precedes the close because the view lets go of the editor on closing. The
            // row step comes last, when no editor is open on the old row.
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit rowStepRequested(key == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void SHEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem prepared(option);
    initStyleOption(&prepared, index);
    // Static, as paint runs for each visible cell. "Oak[2400x0x18]" gives the name "Oak" and the
    // numbers 2400, 0 and 18; the zero sends it to paintRichName with the size "2400x0x18".
    static const QRegularExpression stockSize(QStringLiteral("(.+)\\[(\\d+)x(\\d+)x(\\d+)\\]"));
    const QRegularExpressionMatch match = stockSize.match(prepared.text);
    if (match.hasMatch()) {
        const bool anyZero = match.captured(2).toInt() == 0 || match.captured(3).toInt() == 0 ||
                             match.captured(4).toInt() == 0;
        if (!anyZero) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        paintRichName(painter, prepared, match.captured(1),
                      QStringLiteral("%1x%2x%3").arg(match.captured(2), match.captured(3), match.captured(4)));
        return;
    }
    const ISHItem* item = itemAt(index);
    if (item && isCheckCell(item->shType())) {
        QStyleOptionViewItem centred(option);
        // The style draws the box at the left edge, so that edge is moved: a cell at 100 with
        // width 60 starts at 100 + 30 - 10 = 120.
        centred.rect.setLeft(option.rect.left() + option.rect.width() / 2 - kCheckBoxHalfWidth);
        QStyledItemDelegate::paint(painter, centred, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

void SHEditDelegate::paintRichName(QPainter* painter, const QStyleOptionViewItem& option, const QString& name,
                                   const QString& size) const
{
    // The style first draws background, selection and icon with the text emptied; the rich text is
    // then laid over them.
    QStyleOptionViewItem bare(option);
    bare.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Roboto")));
    // Set before the HTML, because a document's default style sheet does not affect content it
    // already holds.
    document.setDefaultStyleSheet(QStringLiteral(
        "b { font-family: \"Roboto\"; font-size: 11px; color:#174aaa; } .red { color: red; }"));
    // Names come from the model: they are shown as text, never as markup.
    document.setHtml(QStringLiteral("<b>%1<span class=\"red\"> [%2]</span></b>").arg(name.toHtmlEscaped(), size));

    const int iconWidth = option.decorationSize.width() * (option.icon.isNull() ? 0 : 1);
    const QRect cell = option.rect;
    painter->save();
    // Clipping is set before the translation, while the painter still uses the view's coordinates.
    // A document taller than the cell gets a negative offset and is cut at both edges; one of
    // height 20 in a cell of 30 starts 5 down.
    painter->setClipRect(cell);
    painter->translate(cell.left() + iconWidth, cell.top() + (cell.height() - document.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext context;
    if (option.state & QStyle::State_Selected)
        context.palette.setColor(QPalette::Text, option.palette.color(QPalette::Active, QPalette::HighlightedText));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}
