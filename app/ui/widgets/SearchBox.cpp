/*
 * Wraps a line edit and reports its whole text through one signal, reached from typing, from the
 * search icon and from Escape. Setting the text from code is silent, since the field is watched
 * through textEdited, which fires only for user edits. The widget filters the field's events to
 * catch Escape before the field handles it.
 */
#include "ui/widgets/SearchBox.h"

#include "Utils/ResourceLoader.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

SearchBox::SearchBox(QWidget* parent)
    : QWidget(parent)
{
    // Without this attribute a QWidget subclass does not paint the background its style sheet
    // gives it.
    setAttribute(Qt::WA_StyledBackground);
    m_inputField = new QLineEdit(this);
    m_inputField->setClearButtonEnabled(false);
    m_inputField->setObjectName(QStringLiteral("SearchBox::inputField"));
    m_inputField->setPlaceholderText(tr("Search..."));
    m_inputField->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    connect(m_inputField, &QLineEdit::textEdited, this, &SearchBox::onSearchRequested);
    m_inputField->installEventFilter(this);

    QAction* searchAction = m_inputField->addAction(utilities::ResourceLoader::loadAsIcon(
                                                            QStringLiteral(":/icons/common/search-icon.svg")),
                                                    QLineEdit::TrailingPosition);
    connect(searchAction, &QAction::triggered, this, &SearchBox::onSearchRequested);

    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_inputField);
    setLayout(layout);

    utilities::ResourceLoader::loadAndApplyStylesheets(this, {QStringLiteral(":/styles/search-box")});
    // Runs after the field is in place, so that the search finds it.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_MacShowFocusRect, false);
}

QString SearchBox::getText() const
{
    return m_inputField ? m_inputField->text() : QString();
}

void SearchBox::setText(const QString& text)
{
    if (m_inputField)
        m_inputField->setText(text);
}

QString SearchBox::getPlaceholderText() const
{
    return m_inputField ? m_inputField->placeholderText() : QString();
}

void SearchBox::setPlaceholderText(const QString& text)
{
    if (m_inputField)
        m_inputField->setPlaceholderText(text);
}

void SearchBox::switchCategory(bool)
{
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_inputField && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // clear() does not emit textEdited, so the empty search has to be sent by hand.
        m_inputField->clear();
        onSearchRequested();
        // Consumes the key, so this Escape press does not go on to a parent such as a dialog.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SearchBox::onSearchRequested()
{
    emit search(getText());
}
