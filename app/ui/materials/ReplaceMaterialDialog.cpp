#include "ui/materials/ReplaceMaterialDialog.h"

#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/EntityGraphOperations.h"
#include "Model/IModel.h"
#include "Model/ItemIdentifier.h"
#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/CNestedCommands.h"
#include "commands/ChangeBoardMaterial.h"
#include "commands/IController.h"
#include "commands/IUserPrompt.h"
#include "ui/materials/MaterialDialogSupport.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/Private/CollectContainersMapDelegate.h"
#include "ui/materials/Private/MaterialThumbnailStyledDelegate.h"
#include "ui/widgets/StyledTableView.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <list>
#include <string>
#include <typeinfo>

namespace
{
constexpr int kColumnWidth = 170;
constexpr int kRowHeight = 85;
const QString kApplicationTitle = QStringLiteral("Plankvane 3D");

enum GuardAnswer
{
    kSave = 0,
    kDiscard = 1,
    kCancel = 2,
};

enum CloseAnswer
{
    kYes = 0,
    kNo = 1,
};

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

// The type text that the board material command puts into its records.
const std::string& boardMaterialRecordText()
{
    static const std::string text = typeid(ChangeBoardMaterial).name();
    return text;
}
}

ReplaceMaterialDialog::ReplaceMaterialDialog(QWidget* parent)
    : BaseDialog(QString(), parent, Qt::WindowStaysOnTopHint)
{
    setupUi();
    setupContentWidgetStyle(QString());
    setWindowTitle(tr("Change Materials"));
    setupTable();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelAndResetButton, &QPushButton::clicked, this, &ReplaceMaterialDialog::onCancelAndReset);
    connect(m_changeAllButton, &QPushButton::clicked, this, &ReplaceMaterialDialog::onChangeAllMaterialsClicked);
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &ReplaceMaterialDialog::onModelChanged);
    connect(GET_CONTROLLER(), &IController::aboutToChangeModel, this, &ReplaceMaterialDialog::onModelsIsAboutToChange);
    connect(m_model, &ReplaceMaterialTableModel::materialReplaced, this, &ReplaceMaterialDialog::onMaterialReplaced);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &ReplaceMaterialDialog::onApplicationStateChanged);
    connect(m_totalProjectCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { onFillAllProjectElements(state != Qt::Unchecked); });
    m_totalProjectCheckBox->setChecked(true);
    setupContainersList();
}

ReplaceMaterialDialog::~ReplaceMaterialDialog() = default;

void ReplaceMaterialDialog::setupUi()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("ReplaceMaterialDialog"));
    auto* layout = new QVBoxLayout(form);
    auto* scopeRow = new QHBoxLayout;
    scopeRow->setSpacing(0);
    m_totalProjectCheckBox = new QCheckBox(tr("Total project"), form);
    m_totalProjectCheckBox->setObjectName(QStringLiteral("totalProjectCheckBox"));
    m_totalProjectCheckBox->setToolTip(
        tr("Check to see all materials in the right panel,  uncheck to filter by assembly/door/drawer"));
    scopeRow->addWidget(m_totalProjectCheckBox);
    scopeRow->addStretch();
    layout->addLayout(scopeRow);
    auto* splitter = new QSplitter(Qt::Horizontal, form);
    m_containersList = new QListWidget(splitter);
    m_containersList->setObjectName(QStringLiteral("containersList"));
    m_tableView = new StyledTableView(splitter);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(splitter);
    auto* buttons = new QHBoxLayout;
    m_changeAllButton = new QPushButton(tr("Change All"), form);
    m_changeAllButton->setObjectName(QStringLiteral("changeAllButton"));
    m_changeAllButton->setAccessibleName(tr("secondaryButton"));
    m_cancelAndResetButton = new QPushButton(tr("Cancel && Reset"), form);
    m_cancelAndResetButton->setObjectName(QStringLiteral("cancelAndResetButton"));
    m_cancelAndResetButton->setAccessibleName(tr("cancelButton"));
    m_okButton = new QPushButton(tr("OK"), form);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAccessibleName(tr("primaryButton"));
    buttons->addWidget(m_changeAllButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelAndResetButton);
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);
}

void ReplaceMaterialDialog::setupTable()
{
    m_model = new ReplaceMaterialTableModel(false, this);
    m_tableView->setModel(m_model);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setDefaultSectionSize(kColumnWidth);
    QHeaderView* rows = m_tableView->verticalHeader();
    rows->setVisible(false);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setDefaultSectionSize(kRowHeight);
    m_tableView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    m_tableView->setItemDelegate(new MaterialThumbnailStyledDelegate(
        {{ReplaceMaterialTableModel::kFromColumn, ReplaceMaterialTableModel::MaterialThumbnailRole},
         {ReplaceMaterialTableModel::kToColumn, ReplaceMaterialTableModel::ReplacementThumbnailRole}},
        m_tableView));
}

void ReplaceMaterialDialog::setupContainersList()
{
    if (CProject* project = model()->getCurrentProject()) {
        CollectContainersMapDelegate collect;
        project->forEachChild(collect);
        for (const auto& [name, container] : collect.containers()) {
            ItemIdentifier identifier;
            EntityGraphOperations::buildIdentifier(*container, identifier);
            auto* item = new QListWidgetItem(name, m_containersList);
            item->setData(kContainerIdentifierRole, QVariant::fromValue(identifier));
        }
    }
    connectContainersList();
}

void ReplaceMaterialDialog::connectContainersList()
{
    connect(m_containersList, &QListWidget::itemSelectionChanged, this, &ReplaceMaterialDialog::onContainerItemSelected);
}

// A Change button in every row that has none: rows of a container scope may outnumber the
// whole project's.
void ReplaceMaterialDialog::placeChangeButtons()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, ReplaceMaterialTableModel::kButtonColumn);
        if (m_tableView->indexWidget(cell))
            continue;
        auto* button = new QPushButton(tr("Change"));
        button->setObjectName(QStringLiteral("changeButton"));
        button->setAccessibleName(tr("linkLikeButton"));
        connect(button, &QPushButton::clicked, this, &ReplaceMaterialDialog::onChangeMaterialClicked);
        m_tableView->setIndexWidget(cell, button);
    }
}

void ReplaceMaterialDialog::onFillAllProjectElements(bool wholeProject)
{
    if (!wholeProject)
        return;
    m_model->reloadModel();
    placeChangeButtons();
    disconnect(m_containersList, &QListWidget::itemSelectionChanged, this,
               &ReplaceMaterialDialog::onContainerItemSelected);
    m_containersList->clearSelection();
    connectContainersList();
}

void ReplaceMaterialDialog::onContainerItemSelected()
{
    const QListWidgetItem* item = m_containersList->currentItem();
    if (!item)
        return;
    const auto identifier = item->data(kContainerIdentifierRole).value<ItemIdentifier>();
    m_model->setScope(model()->getEntityFromId(identifier));
    placeChangeButtons();
    m_totalProjectCheckBox->setChecked(false);
}

int ReplaceMaterialDialog::pickMaterial()
{
    MaterialsDialog dialog(this);
    dialog.setBrowseMode(false);
    dialog.hideEdit(true);
    dialog.hideAddNew(true);
    return dialog.exec() == QDialog::Accepted ? dialog.mSelectedMaterialId : -1;
}

void ReplaceMaterialDialog::onChangeMaterialClicked()
{
    const QModelIndex cell = buttonCell(qobject_cast<QWidget*>(sender()));
    if (!cell.isValid())
        return;
    const int materialId = cell.data(ReplaceMaterialTableModel::MaterialIdRole).toInt();
    const int picked = pickMaterial();
    if (picked >= 0)
        m_model->assignUpdateToMaterial(materialId, picked);
}

// The button's own cell, whether or not the view has placed it yet.
QModelIndex ReplaceMaterialDialog::buttonCell(const QWidget* button) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex cell = m_model->index(row, ReplaceMaterialTableModel::kButtonColumn);
        if (button && m_tableView->indexWidget(cell) == button)
            return cell;
    }
    return QModelIndex();
}

void ReplaceMaterialDialog::onChangeAllMaterialsClicked()
{
    const int picked = pickMaterial();
    if (picked >= 0)
        m_model->assignUpdateToAllMaterials(picked);
}

void ReplaceMaterialDialog::onMaterialReplaced(int materialId, const ReplaceMaterialTableModel::BoardSet& boards)
{
    auto* replacement = new CNestedCommands;
    for (CBoard* board : boards)
        replacement->pushCommand(new ChangeBoardMaterial(materialId, board));
    m_replacingInProgress = true;
    setWindowTitle(tr("Replacing materials...(working)"));
    std::list<std::string> messages;
    const bool done = GET_CONTROLLER()->executeCommand(replacement, &messages);
    setWindowTitle(tr("Replace material"));
    m_replacingInProgress = false;
    if (done)
        return;
    m_model->refuseReplacement();
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    MaterialDialogSupport::prompt().warn(kApplicationTitle, lines.join(QLatin1Char('\n')));
}

// Only undo moves a board back behind the table's back; doing and redoing come from here.
void ReplaceMaterialDialog::onModelChanged(const std::vector<CActionInfo>& records)
{
    for (const CActionInfo& record : records) {
        const ActionDetails* details = record.getDetails();
        if (record.getTypeName() != boardMaterialRecordText() || !details || !details->undo
            || !details->getIdentifier())
            continue;
        if (auto* board = dynamic_cast<CBoard*>(model()->getEntityFromId(*details->getIdentifier())))
            m_model->undoMaterialChange(board);
    }
}

void ReplaceMaterialDialog::onModelsIsAboutToChange(bool& requestCancel)
{
    if (m_replacingInProgress || !isVisible() || !m_model->isModified())
        return;
    const QString text = tr("You're making a change to the project.") + QStringLiteral("\n\n")
                         + tr("You need to close Replace Material to continue.\nWould you like Save your changes, "
                              "Discard them, or Cancel the last operation?");
    const int answer = MaterialDialogSupport::prompt().ask(tr("Plankvane 3D"), text,
                                                           {tr("Save"), tr("Discard"), tr("Cancel")}, kSave, kCancel);
    switch (answer) {
    case kSave:
        accept();
        break;
    case kDiscard:
        m_model->reset();
        reject();
        break;
    default:
        requestCancel = true;
        break;
    }
}

void ReplaceMaterialDialog::onCancelAndReset()
{
    if (m_model->isModified())
        m_model->reset();
    reject();
}

void ReplaceMaterialDialog::tryClose()
{
    if (m_model->isModified()) {
        const int answer = MaterialDialogSupport::prompt().ask(
            tr("Plankvane 3D"), tr("Do you want to save changes in materials?"), {tr("Yes"), tr("No")}, kYes, kNo);
        if (answer == kNo) {
            m_model->reset();
            reject();
            return;
        }
    }
    accept();
}

// Above other windows only while the program is the active one; new flags hide a window.
void ReplaceMaterialDialog::onApplicationStateChanged(Qt::ApplicationState state)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, state == Qt::ApplicationActive);
    if (flags == windowFlags())
        return;
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}
