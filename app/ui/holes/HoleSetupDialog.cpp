/*
 * Hosts the hole setup form in a dialog and turns the form's signals into the dialog's result. The
 * title and the connections come from the form, so both wait for setForm; closing the window runs
 * the form's cancel step before the base class closes.
 */
#include "ui/holes/HoleSetupDialog.h"

#include "ui/holes/HoleSetupForm.h"

#include <QCloseEvent>
#include <QVBoxLayout>

HoleSetupDialog::HoleSetupDialog(QWidget* parent) : CHelpDialog(QString(), parent)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void HoleSetupDialog::setForm(HoleSetupForm* form)
{
    m_form = form;
    m_layout->addWidget(form);
    connect(form, &HoleSetupForm::cancel, this, &QDialog::reject);
    connect(form, &HoleSetupForm::ok, this, &QDialog::accept);
    switch (form->holeType()) {
    case eRectangularHole: setWindowTitle(tr("Non-round hole")); break;
    case eRoundHole: setWindowTitle(tr("Round hole")); break;
    case eOvalHole: setWindowTitle(tr("Oval hole")); break;
    default: break;
    }
}

void HoleSetupDialog::closeEvent(QCloseEvent* event)
{
    if (m_form)
        m_form->on_btnCancel();
    CHelpDialog::closeEvent(event);
}
