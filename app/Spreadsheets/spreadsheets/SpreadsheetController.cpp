#include "Spreadsheets/spreadsheets/SpreadsheetController.h"

#include "Spreadsheets/BoardDetailsSpreadsheetForm.h"
#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "ui/docks/DockWidget.h"
#include "Spreadsheets/spreadsheets/HoleSpreadsheetDialog.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Model/eHierarchyLevelType.h"
#include "commands/CController.h"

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
        auto* form = new SpreadsheetForm(m_dock, type);
        connect(form, &SpreadsheetForm::EnteredNotVerifiedState, this, &SpreadsheetController::enteredNotVerifiedState);
        connect(form, &SpreadsheetForm::LeftNotVerifiedState, this, &SpreadsheetController::leftNotVerifiedState);
        addPage(type, form);
    }
    addPage(eBoardDetailsSpreadsheet, new BoardDetailsSpreadsheetForm(m_dock));
    showSpreadsheet(eGeneralSpreadsheet, true);
    m_holeDialog = new HoleSpreadsheetDialog(window);
    m_holeDialog->hide();
    connect(m_holeDialog, &HoleSpreadsheetDialog::editHole, this, &SpreadsheetController::onEditHole);
}

void SpreadsheetController::addPage(eSpreadsheetType type, CAbstractForm* form)
{
    // The dock owns every page; the ones it does not show are hidden.
    form->hide();
    m_forms[type] = form;
    // The dock's title follows the page it shows, the board details too: it names what is shown.
    connect(form, &CAbstractForm::windowTitleUpdated, form, [dock = m_dock, form](const QString& title) {
        if (dock->widget() == form)
            dock->setWindowTitle(title);
    });
}

void SpreadsheetController::showSpreadsheet(eSpreadsheetType type, bool show)
{
    if (type == eHolesSpreadsheet) {
        if (show)
            m_holeDialog->display();
        else
            m_holeDialog->close();
        return;
    }
    const auto found = m_forms.find(type);
    if (found == m_forms.end())
        return;
    CAbstractForm* form = found->second;
    if (!(m_dock->widget() == form && show))
        form->Revert();
    if (m_dock->widget() != form) {
        if (QWidget* previous = m_dock->widget())
            previous->hide();
        m_dock->setWidget(form);
        form->show();
    }
    m_dock->setVisible(show);
}

void SpreadsheetController::onModelChanged(const std::vector<CActionInfo>&)
{
    IModel* model = CController::getController()->accessModel();
    if (!model)
        return;
    if (isBoardLevel(model->getCurrentLevel())) {
        if (currentSpreadsheetType() == eLevelSpreadsheet)
            showSpreadsheet(eBoardDetailsSpreadsheet, true);
    } else if (currentSpreadsheetType() == eBoardDetailsSpreadsheet) {
        showSpreadsheet(eLevelSpreadsheet, true);
    }
    ItemIdentifier current;
    IEntity* item = model->getCurrentItem();
    if (item && EntityGraphOperations::buildIdentifier(*item, current) && ItemIdentifier::isBoardType(current.type))
        m_holeDialog->updateCurrentSource();
}

void SpreadsheetController::onEditHole(const AttributeIdentifier& holeID)
{
    m_holeDialog->close();
    emit editHole(holeID);
}

void SpreadsheetController::onHoleEditingFinished()
{
    m_holeDialog->display();
}

eSpreadsheetType SpreadsheetController::currentSpreadsheetType() const
{
    const auto* shown = qobject_cast<SpreadsheetForm*>(m_dock ? m_dock->widget() : nullptr);
    return shown ? shown->spreadsheetType() : eBoardDetailsSpreadsheet;
}

void SpreadsheetController::setBoardColor(eSpreadsheetType type, const QColor& color)
{
    if (auto* form = getSpreadsheetForm<SpreadsheetForm>(type))
        form->view()->colorBoardAction(color);
}
