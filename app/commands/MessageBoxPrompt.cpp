#include "commands/MessageBoxPrompt.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>

#include <vector>

int MessageBoxPrompt::ask(const QString& title, const QString& text, const QStringList& buttons, int defaultButton,
                          int escapeButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> pushButtons;
    for (const QString& caption : buttons)
        pushButtons.push_back(box.addButton(caption, QMessageBox::ActionRole));
    const auto valid = [&pushButtons](int index) {
        return index >= 0 && index < static_cast<int>(pushButtons.size());
    };
    if (valid(defaultButton))
        box.setDefaultButton(pushButtons[static_cast<std::size_t>(defaultButton)]);
    if (valid(escapeButton))
        box.setEscapeButton(pushButtons[static_cast<std::size_t>(escapeButton)]);
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i])
            return static_cast<int>(i);
    }
    return escapeButton;
}

namespace
{
// Texts may carry model text, which is never read as rich text.
void showPlain(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
}

void MessageBoxPrompt::warn(const QString& title, const QString& text)
{
    showPlain(QMessageBox::Warning, title, text, QApplication::activeWindow());
}

void MessageBoxPrompt::inform(const QString& title, const QString& text)
{
    showPlain(QMessageBox::Information, title, text, nullptr);
}

void MessageBoxPrompt::warnRichText(const QString& title, const QString& html)
{
    QMessageBox box(QMessageBox::Warning, title, html, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void MessageBoxPrompt::informRichText(const QString& title, const QString& html)
{
    QMessageBox box(QMessageBox::Information, title, html, QMessageBox::Ok, nullptr);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

QString MessageBoxPrompt::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
}

QString MessageBoxPrompt::saveFileName(const QString& caption, const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, proposed, filter);
}

namespace
{
// A list of the entries below the box's text, across all its columns; whole rows, one at a
// time, never edited; the first row current.
QListView* addList(QMessageBox& box, const QStringList& entries, bool fitRows)
{
    auto* list = new QListView(&box);
    list->setModel(new QStringListModel(entries, list));
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setCurrentIndex(list->model()->index(0, 0));
    if (fitRows) {
        constexpr int kTallest = 500;
        int height = list->fontMetrics().height();
        for (int row = 0; row < entries.size() && height < kTallest; ++row)
            height += list->sizeHintForRow(row);
        list->setMinimumHeight(std::min(height, kTallest));
    }
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addWidget(list, grid->rowCount(), 0, 1, grid->columnCount());
    return list;
}
}

int MessageBoxPrompt::choose(const QString& title, const QString& text, const QStringList& entries, bool fitRows)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QObject::tr("Ok"), QMessageBox::ActionRole);
    QPushButton* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::ActionRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    QListView* list = addList(box, entries, fitRows);
    QObject::connect(list, &QListView::doubleClicked, ok, &QPushButton::click);
    box.exec();
    const QModelIndex chosen = list->currentIndex();
    return box.clickedButton() == ok && chosen.isValid() ? chosen.row() : -1;
}

void MessageBoxPrompt::warnList(const QString& title, const QString& text, const QStringList& lines)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    addList(box, lines, true);
    box.exec();
}

// The program's own dialog, not the platform's, so that it looks and behaves the same everywhere.
QColor MessageBoxPrompt::chooseColor(const QColor& initial, const QString& title)
{
    QColorDialog dialog(initial, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

namespace
{
MessageBoxPrompt::TextDialog s_textDialog = nullptr;
}

void MessageBoxPrompt::setTextDialog(TextDialog dialog) { s_textDialog = dialog; }

std::optional<QString> MessageBoxPrompt::askText(const QString& title, const QString& label, const QString& text)
{
    if (s_textDialog)
        return s_textDialog(title, label, text);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}
