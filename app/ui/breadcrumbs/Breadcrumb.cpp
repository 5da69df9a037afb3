/*
 * Wraps a button and a separator label in one widget and passes the button's clicks on as its own
 * signal. The selected state lives in a property that drives both the style and the cursor.
 */
#include "ui/breadcrumbs/Breadcrumb.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

Breadcrumb::Breadcrumb(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_button(new QPushButton(text, this))
    , m_separator(new QLabel(QStringLiteral(">"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_button);
    layout->addWidget(m_separator);
    m_button->setCursor(Qt::PointingHandCursor);
    connect(m_button, &QPushButton::clicked, this, &Breadcrumb::clicked);
    setMinimumHeight(40);
    // sizePolicy() returns a copy, so it has to be set back. A hidden crumb then keeps its room
    // and its neighbours in the layout do not move.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void Breadcrumb::setSelected(bool selected)
{
    // Without a change there is no new polishing and no signal.
    if (selected == m_selected)
        return;
    // The style sheet tests the property, so the button is polished again around the change.
    style()->unpolish(m_button);
    m_selected = selected;
    style()->polish(m_button);
    m_button->setCursor(selected ? Qt::ArrowCursor : Qt::PointingHandCursor);
    emit selectedChanged();
}

void Breadcrumb::setSeparatorVisible(bool visible)
{
    m_separator->setVisible(visible);
}

bool Breadcrumb::separatorVisible() const
{
    // isVisible() also needs the crumb and its parents to be shown, so this is false before the
    // bar appears.
    return m_separator->isVisible();
}

QString Breadcrumb::text() const
{
    return m_button->text();
}

void Breadcrumb::setText(const QString& text)
{
    m_button->setText(text);
}
