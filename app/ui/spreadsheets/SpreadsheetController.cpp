/*
 * Creates the spreadsheet dock with one form for each of three types and keeps the forms in a map
 * by type. initSpreadsheets has to run first, since it fills both the dock and the map; after that
 * showSpreadsheet swaps the forms in and out. currentSpreadsheetType reads its answer from the
 * widget the dock holds, so there is no separate record to keep in step.
 */
#include "ui/spreadsheets/SpreadsheetController.h"

#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "commands/CController.h"
#include "ui/docks/DockWidget.h"
#include "ui/misc/NotInThisVersion.h"

#include <QMainWindow>

namespace {

constexpr int kMinimumDockHeight = 150;

} // namespace

SpreadsheetController::SpreadsheetController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("SpreadsheetController"));
}

void SpreadsheetController::initSpreadsheets(QMainWindow* window)
{
    m_dock = new DockWidget(tr("Spreadsheet"), window);
    m_dock->setAllowedAreas(Qt::BottomDockWidgetArea);
    m_dock->setMinimumHeight(kMinimumDockHeight);
    m_dock->setObjectName(QStringLiteral("SpreadsheetDockWidget"));
    window->addDockWidget(Qt::BottomDockWidgetArea, m_dock);
    for (const eSpreadsheetType type : {eGeneralSpreadsheet, eLevelSpreadsheet, eObjectSpreadsheet}) {
        // The dock owns every page; the ones it does not show are hidden.
        auto* form = new SpreadsheetForm(m_dock, type);
        form->hide();
        connect(form, &SpreadsheetForm::EnteredNotVerifiedState, this, &SpreadsheetController::enteredNotVerifiedState);
        connect(form, &SpreadsheetForm::LeftNotVerifiedState, this, &SpreadsheetController::leftNotVerifiedState);
        m_forms[type] = form;
        // The dock's title follows the page it shows.
        connect(form, &CAbstractForm::windowTitleUpdated, form, [dock = m_dock, type](const QString& title) {
            auto* shown = qobject_cast<SpreadsheetForm*>(dock->widget());
            if (shown && shown->spreadsheetType() == type)
                dock->setWindowTitle(title);
        });
    }
    showSpreadsheet(eGeneralSpreadsheet, true);
}

void SpreadsheetController::showSpreadsheet(eSpreadsheetType type, bool show)
{
    const auto found = m_forms.find(type);
    // A type outside the map has no page: the user gets a notice and the dock stays as it was.
    if (found == m_forms.end()) {
        informNotInThisVersion(CController::getController()->prompt(),
                               type == eHolesSpreadsheet ? tr("The hole spreadsheet") : tr("The board details table"));
        return;
    }
    CAbstractForm* form = found->second;
    // Skipped just for a page that is already in the dock and stays shown; hiding reverts the page
    // as well.
    if (!(m_dock->widget() == form && show))
        form->Revert();
    // The old page stays a child of the dock, so it is hidden before the swap; the new one was
    // hidden explicitly when it was made and needs its own show().
    if (m_dock->widget() != form) {
        if (QWidget* previous = m_dock->widget())
            previous->hide();
        m_dock->setWidget(form);
        form->show();
    }
    m_dock->setVisible(show);
}

eSpreadsheetType SpreadsheetController::currentSpreadsheetType() const
{
    // Without a dock or a page the answer is the board details type, which has no page here.
    const auto* shown = qobject_cast<SpreadsheetForm*>(m_dock ? m_dock->widget() : nullptr);
    return shown ? shown->spreadsheetType() : eBoardDetailsSpreadsheet;
}

void SpreadsheetController::setBoardColor(eSpreadsheetType type, const QColor& color)
{
    if (auto* form = getSpreadsheetForm<SpreadsheetForm>(type))
        form->view()->colorBoardAction(color);
}
