/*
 * Shows the hole sheet for the board that is current in the model and passes the sheet's editHole
 * signal on. display() reloads the sheet before measuring it, so that the size hint is taken with
 * the new holes in place.
 */
#include "Spreadsheets/spreadsheets/HoleSpreadsheetDialog.h"

#include "ui/holes/HoleSheet/HSForm.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"
#include "commands/CController.h"

namespace {

QString defaultTitle()
{
    return HoleSpreadsheetDialog::tr("Holes");
}

QString titleTemplate()
{
    return HoleSpreadsheetDialog::tr("Holes for \"%1\" board");
}

} // namespace

HoleSpreadsheetDialog::HoleSpreadsheetDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("holesspreadsheet.html"), parent), m_form(new HSForm(this, eInvalidItem))
{
    setContentWidget(m_form, QString());
    connect(m_form, &HSForm::editHole, this, &HoleSpreadsheetDialog::editHole);
    setWindowTitle(defaultTitle());
}

void HoleSpreadsheetDialog::display()
{
    raise();
    updateCurrentSource();
    show();
    const QSize wanted = m_form->sizeHint();
    // One side being too small is enough to resize.
    if (width() < wanted.width() || height() < wanted.height()) {
        m_form->adjustSize();
        m_form->setBaseSize(m_form->sizeHint());
        resizeToContent(m_form, true);
    }
}

void HoleSpreadsheetDialog::updateCurrentSource()
{
    IModel* model = CController::getController()->accessModel();
    IEntity* item = model ? model->getCurrentItem() : nullptr;
    auto* board = dynamic_cast<CBoard*>(item);
    ItemIdentifier identifier;
    // The order of the tests matters: a missing model or item has already made board null, and
    // identifier.type is read after getIdentifier has reported success.
    if (!board || !board->getIdentifier(&identifier) || !ItemIdentifier::isBoardType(identifier.type)) {
        setWindowTitle(defaultTitle());
        return;
    }
    m_form->setCurrentSource(static_cast<eElementChangeSource>(identifier.type));
    m_form->loadHolesFromBoard(board, false);
    m_form->clearViewSelection();
    setWindowTitle(titleTemplate().arg(QString::fromStdString(board->getName())));
}
