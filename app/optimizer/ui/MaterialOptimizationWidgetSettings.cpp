// Named configurations of the material groups widget: the size choices turned into settings
// records and back.

#include "optimizer/ui/MaterialOptimizationWidget.h"

#include "optimizer/ui/OptimizationColumns.h"

#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Shell/OptimizerSettingsManager.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

using namespace OptimizationColumns;

namespace {

IUserPrompt& prompt() { return CController::getController()->prompt(); }

CProject* currentProject()
{
    IModel* model = CController::getController()->accessModel();
    return model ? model->getCurrentProject() : nullptr;
}

// Null for a null item. Pass board items only: on a group item the same column and role hold the
// material id, as settingRecords reads it.
CBoard* boardOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<CBoard*>(item->data(kName, kValueRole).value<void*>()) : nullptr;
}

// The fallback covers both a missing combo box and one without a current entry; settingRecords
// passes 0 for groups and -1 for boards.
int currentSizeId(const QComboBox* combo, int none)
{
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : none;
}

// loadSettings shows this name for a group it cannot find, while the matching itself goes by
// material id and thickness. A material called Oak at 0.75 gives "Oak 0.75In"; an unknown material
// gives an empty name.
QString groupName(int materialId, double thickness)
{
    const CMaterial* material = CController::getController()->accessModel()->getTexture(materialId);
    if (!material)
        return QString();
    return QString::fromStdString(material->getName()) + QLatin1Char(' ') + QString::number(thickness, 'g', 6) +
           QStringLiteral("In");
}

// The names, the first after a blank and each later one after ", ".
QString joined(const QStringList& names)
{
    QString text;
    // Empty names, such as groupName gives for an unknown material, are dropped without leaving a
    // stray comma: "A", "" and "B" give " A, B".
    for (const QString& name : names)
        if (!name.isEmpty())
            text += (text.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) + name;
    return text;
}

} // namespace

void MaterialOptimizationWidget::setSettingsManager(OptimizerSettingsManager* manager)
{
    m_settingsManager = manager;
}

// Puts the group records before the board records, because loadSettings applies them in list order
// and each group's size has to be set before the sizes of its boards. A board id of -1 marks a
// group record. Boards without a combo box of their own get no record, as they follow their group.
QVector<OptimizerSettingElement> MaterialOptimizationWidget::settingRecords() const
{
    QVector<OptimizerSettingElement> groups;
    QVector<OptimizerSettingElement> boards;
    for (QTreeWidgetItem* group : groupItems()) {
        OptimizerSettingElement record;
        record.materialType = group->parent()->data(kName, kValueRole).toInt();
        record.materialId = group->data(kName, kValueRole).toInt();
        record.thickness = group->data(kThickness, kValueRole).toDouble();
        record.boardId = -1;
        record.sizeId = currentSizeId(comboOf(group), 0);
        record.name = groupName(record.materialId, record.thickness);
        record.offcuts = getScrapSizesForGroup(group);
        record.optimize = group->checkState(kOptimize) == Qt::Checked;
        // A group counts as expanded only when its material type is expanded too, since
        // applyGroupRecord sets both from this one flag.
        record.expanded = group->isExpanded() && group->parent()->isExpanded();
        groups.append(record);
        for (int i = 0; i < group->childCount(); ++i) {
            QTreeWidgetItem* item = group->child(i);
            const QComboBox* own = comboOf(item);
            CBoard* board = boardOf(item);
            if (!own || !board)
                continue;
            // The copy carries the group's material id and thickness, which loadSettings needs to
            // find the group before it looks for the board inside it. Offcuts, the optimize mark
            // and the expanded state belong to the group and are reset.
            OptimizerSettingElement boardRecord = record;
            boardRecord.boardId = board->getId();
            boardRecord.sizeId = currentSizeId(own, -1);
            boardRecord.name = QString::fromStdString(board->getName());
            boardRecord.offcuts.clear();
            boardRecord.optimize = false;
            boardRecord.expanded = false;
            boards.append(boardRecord);
        }
    }
    return groups + boards;
}

// Having no manager or no project counts as success, so that false is left to mean a failed write,
// which checkSaveSettings reports to the user.
bool MaterialOptimizationWidget::saveSettings(const QString& name)
{
    CProject* project = currentProject();
    if (!m_settingsManager || !project)
        return true;
    return m_settingsManager->saveSettings(project->getId(), name, settingRecords());
}

void MaterialOptimizationWidget::loadSettings(const QString& name)
{
    CProject* project = currentProject();
    if (!m_settingsManager || !project)
        return;
    QVector<OptimizerSettingElement> records;
    // The records are read before the tree is touched, so a configuration that cannot be loaded
    // leaves the current choices as they are.
    if (!m_settingsManager->loadSettings(project->getId(), name, records))
        return;
    resetCustomBoardSizes();
    refreshMaterialGroups();
    QStringList missingGroups;
    QStringList missingBoards;
    for (const OptimizerSettingElement& record : records) {
        QTreeWidgetItem* group = findGroupItem(record.materialId, record.thickness);
        if (record.boardId < 0) {
            if (group)
                applyGroupRecord(group, record);
            else
                missingGroups.append(record.name);
            continue;
        }
        QTreeWidgetItem* boardItem = group ? getBoardItem(group, record.boardId) : nullptr;
        if (boardItem) {
            // selectSize returns at once for an item without a combo box, so this call has to come
            // first.
            enableSizeOnBoardItem(boardItem, false);
            selectSize(boardItem, record.sizeId);
        } else {
            missingBoards.append(record.name);
        }
    }
    relayout();
    if (!missingGroups.isEmpty() || !missingBoards.isEmpty())
        notifyMissingItems(missingGroups, missingBoards);
}

void MaterialOptimizationWidget::applyGroupRecord(QTreeWidgetItem* group, const OptimizerSettingElement& record)
{
    selectSize(group, record.sizeId);
    group->setCheckState(kOptimize, record.optimize ? Qt::Checked : Qt::Unchecked);
    group->setExpanded(record.expanded);
    group->parent()->setExpanded(record.expanded);
    setScrapSizesForGroup(group, record.offcuts);
}

void MaterialOptimizationWidget::selectSize(QTreeWidgetItem* item, int sizeId)
{
    QComboBox* combo = comboOf(item);
    if (!combo)
        return;
    {
        // Signals are blocked only while the index changes, and the reaction is then called
        // directly. It therefore runs exactly once, even when the size was already the current one
        // and the combo box would have signalled nothing. A size that is not offered gives index
        // -1, which clears the choice.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(sizeId));
    }
    reactToSizeChange(item);
}

// Searches this one group only. A board that has since moved to another material or thickness is
// not found here, and loadSettings lists it among the missing boards.
QTreeWidgetItem* MaterialOptimizationWidget::getBoardItem(QTreeWidgetItem* group, int boardId) const
{
    for (int i = 0; i < group->childCount(); ++i) {
        const CBoard* board = boardOf(group->child(i));
        if (board && board->getId() == boardId)
            return group->child(i);
    }
    return nullptr;
}

// Takes the combo boxes off the boards of each group that has extra sizes, so those boards follow
// their group again. uniqueKeys visits a group once even when its boards use several sizes. The
// map is cleared last because the loop takes the affected groups from it; indexes outside m_groups
// are skipped.
void MaterialOptimizationWidget::resetCustomBoardSizes()
{
    for (int index : m_extraSizeGroups.uniqueKeys()) {
        if (index < 0 || index >= m_groups.size())
            continue;
        QTreeWidgetItem* group = findGroupItem(m_groups[index].first, m_groups[index].second);
        if (!group)
            continue;
        for (int i = 0; i < group->childCount(); ++i)
            tree()->removeItemWidget(group->child(i), kMaterialSize);
    }
    m_extraSizeGroups.clear();
}

void MaterialOptimizationWidget::notifyMissingItems(const QStringList& missingGroups, const QStringList& missingBoards)
{
    QString text;
    if (missingGroups.size() == 1)
        text += tr("Material group ") + missingGroups.first() + QStringLiteral(" no longer exists.");
    else if (missingGroups.size() > 1)
        text += tr("Material groups: ") + joined(missingGroups) + tr(" no longer exist.");
    if (missingBoards.size() == 1)
        text += tr("\nBoard ") + missingBoards.first() + QStringLiteral(" no longer exists.");
    else if (missingBoards.size() > 1)
        text += tr("Boards: ") + joined(missingBoards) + tr(" no longer exist.");
    prompt().warn(tr("Missing objects"), text);
}

// Only the first question can return false: answer 1 (No) goes on without saving, and any answer
// other than 0 or 1 counts as cancelling. Once the user has said yes, every way out of the loop
// returns true, including leaving the name prompt.
bool MaterialOptimizationWidget::checkSaveSettings(QWidget*)
{
    CProject* project = currentProject();
    if (!m_settingsManager || !project)
        return true;
    const int answer = prompt().ask(tr("Save configuration?"),
                                    tr("Would you like to save current configuration of assigned material sizes?"),
                                    {tr("Yes"), tr("No"), tr("Cancel")}, 0, 2);
    if (answer == 1)
        return true;
    if (answer != 0)
        return false;
    while (true) {
        const std::optional<QString> name = prompt().askText(tr("Configuration"), tr("Configuration name:"), QString());
        if (!name)
            return true;
        if (name->isEmpty()) {
            prompt().warn(QStringLiteral("Configuration name is blank"), QStringLiteral("Configuration name cannot be blank"));
            continue;
        }
        QStringList names;
        m_settingsManager->listSettingsForProject(project->getId(), names);
        // The comparison is case-sensitive, so "Kitchen" raises no overwrite question when only
        // "kitchen" exists. Any answer but Yes goes back to the name prompt and leaves the
        // existing configuration untouched.
        if (names.contains(*name, Qt::CaseSensitive) &&
            prompt().ask(QStringLiteral("Overwrite configuration?"),
                         QStringLiteral("Do you want to overwrite ") + *name + QStringLiteral(" configuration?"),
                         {tr("Yes"), tr("No")}, 1, 1) != 0)
            continue;
        if (!saveSettings(*name)) {
            prompt().warn(tr("Configuration not saved"),
                          tr("The configuration could not be written to the settings file."));
            return true;
        }
        prompt().inform(QStringLiteral("Configuration saved"),
                        QStringLiteral("Configuration ") + *name + QStringLiteral(" successfully saved"));
        return true;
    }
}
