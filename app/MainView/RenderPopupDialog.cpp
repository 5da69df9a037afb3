/*
 * Turns a click in an exclusive button group into the dialog's result.
 */
#include "MainView/RenderPopupDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>

RenderPopupDialog::RenderPopupDialog(const QString& title, QWidget* parent)
    : BaseDialog(QString::fromLatin1(kHelpTopic), parent, Qt::Popup), m_group(new QButtonGroup(this))
{
    setWindowTitle(title);
    m_group->setExclusive(true);
    // idClicked follows user clicks only, so preselecting a button in finish does not close the
    // dialog.
    connect(m_group, &QButtonGroup::idClicked, this, &QDialog::done);
}

int RenderPopupDialog::checkedId() const
{
    // QButtonGroup reports -1 when nothing is checked; this maps it to 0.
    return m_group->checkedButton() ? m_group->checkedId() : 0;
}

void RenderPopupDialog::addButton(QAbstractButton* button, int id)
{
    m_group->addButton(button, id);
}

void RenderPopupDialog::finish(QWidget* content, const QString& style, int checked)
{
    setContentWidget(content, style);
    if (QAbstractButton* button = m_group->button(checked))
        button->setChecked(true);
    setBorderRadius(kCornerRadius);
    setHelpVisible(false);
    setSizeGripVisible(false);
    resize(sizeHint());
}
