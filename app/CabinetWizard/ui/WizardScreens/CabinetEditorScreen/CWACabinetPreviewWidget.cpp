/*
 * Shows the produced cabinet in a 3D view and keeps the view and the structure parameters in step.
 * When the producer completes, the model goes to the view and the parameters' visibility is
 * applied to its boards; on failure a message takes the view's place. A parameter change looks up
 * its board by name in the assembly, then in the door or drawer named like the group, and hides or
 * highlights the render object. A selection in the view goes the other way, from identifier to
 * board to name to parameter. Parameter role 0 is visibility, role 1 selection.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWACabinetPreviewWidget.h"

#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAPreviewLayoutWidget.h"
#include "CabinetWizard/XSLUtils/CWAProducer.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/EntityGraphOperations.h"
#include "commands/IUserPrompt.h"

#include "Object.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace CabinetBuilder {

namespace {

// The first entity of the collection whose name is the given one, or null.
template <class T, class Container, class Lookup>
T* findByName(const Container& container, Lookup byNumber, const QString& name)
{
    const std::string wanted = name.toStdString();
    int id = -1;
    // The walk ends at the first number that has no entity, so the numbers are expected to run
    // from 0 without gaps.
    for (int n = 0; T* item = (container.*byNumber)(n, id); ++n)
        if (item->getName() == wanted)
            return item;
    return nullptr;
}

// The assembly, doors and drawers all convert to this collection type, so one search serves the
// three.
CBoard* boardNamed(const CBoardMixinCollection& boards, const QString& name)
{
    return findByName<CBoard>(boards, &CBoardMixinCollection::getBoardByNumber, name);
}

} // namespace

CWACabinetPreviewWidget::CWACabinetPreviewWidget(CWAProducer& producer, IUserPrompt& prompt, QWidget* parent)
    : QWidget(parent), m_producer(producer), m_prompt(prompt)
{
    init();
}

void CWACabinetPreviewWidget::init()
{
    connect(&m_producer, &CWAProducer::sig_configurationProcessingCompleted, this,
            &CWACabinetPreviewWidget::onConfigurationProcessingCompleted);
    connect(&m_producer, &CWAProducer::sig_configurationProcessingFailed, this,
            &CWACabinetPreviewWidget::onConfigurationProcessingFailed);
    connect(&m_producer, &CWAProducer::sig_configurationProcessingStarted, this,
            &CWACabinetPreviewWidget::onConfigurationProcessingStarted);
    connect(&m_producer.structure(), &ParamGroupList::sig_parameterUpdated, this,
            &CWACabinetPreviewWidget::onStructureParameterUpdated);
    m_messageLabel = new QLabel(tr("Cabinet 3D Preview is generating..."), this);
    m_messageLabel->setAlignment(Qt::AlignCenter);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_messageLabel);
    hidePreview();
    setupPreview();
}

void CWACabinetPreviewWidget::hidePreview()
{
    if (!m_previewLayout)
        return;
    m_layout->removeWidget(m_previewLayout);
    m_previewLayout->deleteLater();
    m_previewLayout = nullptr;
}

// The view is created hidden and outside the layout; displayAssembly inserts it once there is a
// model to show.
void CWACabinetPreviewWidget::setupPreview()
{
    m_previewLayout = new CWAPreviewLayoutWidget(this);
    m_previewLayout->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_previewLayout->setAcceptDrops(false);
    m_previewLayout->activateWindow();
    m_previewLayout->setFocus();
    m_previewLayout->setViewLayout(1);
    m_previewLayout->hide();
    connect(m_previewLayout, &CWAPreviewLayoutWidget::boardSelectionToggled, this,
            qOverload<const ItemIdentifier&>(&CWACabinetPreviewWidget::onBoardSelectionToggled));
}

// Exceptions end here, since they must not travel through Qt's signal delivery into the event
// loop.
void CWACabinetPreviewWidget::onConfigurationProcessingCompleted(bool update)
{
    try {
        displayAssembly(update);
    } catch (const std::exception& error) {
        qDebug() << "Exception happened during rendering an Assembly" << error.what();
        m_prompt.warn(tr("Cabinet Wizard"), tr("Failed to load configuration"));
    } catch (...) {
        qDebug() << "Exception happened during rendering an Assembly";
        m_prompt.warn(tr("Cabinet Wizard"), tr("Failed to load configuration"));
    }
}

void CWACabinetPreviewWidget::displayAssembly(bool update)
{
    m_messageLabel->hide();
    // The view is not in the layout at first, nor after a failure, which takes it out; the
    // insertion puts it right under the message label.
    if (m_layout->indexOf(m_previewLayout) < 0)
        m_layout->insertWidget(m_layout->indexOf(m_messageLabel) + 1, m_previewLayout);
    m_previewLayout->show();
    m_previewLayout->setPreview(m_producer.currentModel().get(), update);
    // Hidden flags sit on the render objects, found through the view's registry, so they are
    // applied after the view has received the model.
    applyStructure();
    // A result of another size would otherwise fill the view or shrink to a speck in it.
    m_previewLayout->frameCabinet();
}

void CWACabinetPreviewWidget::applyStructure()
{
    for (ParamGroup* group : m_producer.structure().groups()) {
        for (Param* param : group->parameters()) {
            // A parameter named like its group is the group's own switch, not a board. The flag
            // means hidden, hence the negated value.
            if (param->name() != group->name())
                updateBoard(group->name(), param->name(), Visibility, !param->value().toBool());
        }
    }
}

void CWACabinetPreviewWidget::onConfigurationProcessingFailed()
{
    m_messageLabel->setText(tr("Could not render cabinet model"));
    m_previewLayout->hide();
    m_layout->removeWidget(m_previewLayout);
    m_messageLabel->show();
}

void CWACabinetPreviewWidget::onConfigurationProcessingStarted() {}

void CWACabinetPreviewWidget::onStructureParameterUpdated(Param* param, int dataRole)
{
    if (!param || !m_producer.currentModel() || (dataRole != 0 && dataRole != 1))
        return;
    // A selection change of a part that is not shown is ignored.
    if (dataRole == 1 && !param->value(0).toBool())
        return;
    for (ParamGroup* group : param->groups()) {
        // The group's switch copies its value to every parameter of the group, preferring the
        // group listed under that name in the structure, and no board is looked up for it here.
        if (dataRole == 0 && param->name() == group->name()) {
            ParamGroup* listed = m_producer.structure().group(group->name());
            for (Param* member : (listed ? listed : group)->parameters())
                member->setValue(param->value());
            return;
        }
        // The role number is used as the action, so eActionTypes must number its actions like the
        // roles. The first group in which a board is found ends the search.
        const auto action = static_cast<eActionTypes>(dataRole);
        if (updateBoard(group->name(), param->name(), action, !param->value(dataRole).toBool()))
            return;
    }
}

// Stops at the first match: a board lying directly in the assembly wins over one of the same name
// in a door, and a door over a drawer. The result says whether a board was found, even when that
// board has no render object.
bool CWACabinetPreviewWidget::updateBoard(const QString& groupName, const QString& partName, eActionTypes action,
                                          bool flag)
{
    return updateBoardInAssembly(partName, action, flag) || updateBoardInDoor(groupName, partName, action, flag)
           || updateBoardInDrawer(groupName, partName, action, flag);
}

bool CWACabinetPreviewWidget::updateBoardInAssembly(const QString& partName, eActionTypes action, bool flag)
{
    const CAssembly* assembly = m_producer.currentModel().get();
    const CBoard* board = assembly ? boardNamed(*assembly, partName) : nullptr;
    if (board)
        applyToBoard(*board, action, flag);
    return board != nullptr;
}

bool CWACabinetPreviewWidget::updateBoardInDoor(const QString& doorName, const QString& partName, eActionTypes action,
                                                bool flag)
{
    const CAssembly* assembly = m_producer.currentModel().get();
    const CDoor* door =
        assembly ? findByName<CDoor>(*assembly, &CDoorMixinCollection::getDoorByNumber, doorName) : nullptr;
    const CBoard* board = door ? boardNamed(*door, partName) : nullptr;
    if (board)
        applyToBoard(*board, action, flag);
    return board != nullptr;
}

bool CWACabinetPreviewWidget::updateBoardInDrawer(const QString& drawerName, const QString& partName,
                                                  eActionTypes action, bool flag)
{
    const CAssembly* assembly = m_producer.currentModel().get();
    const CDrawer* drawer =
        assembly ? findByName<CDrawer>(*assembly, &CDrawerMixinCollection::getDrawerByNumber, drawerName) : nullptr;
    const CBoard* board = drawer ? boardNamed(*drawer, partName) : nullptr;
    if (board)
        applyToBoard(*board, action, flag);
    return board != nullptr;
}

// The flag is the negated parameter value for both actions: a value of true arrives as false,
// giving setHidden(false) or selectBoard(identifier, true).
void CWACabinetPreviewWidget::applyToBoard(const CBoard& board, eActionTypes action, bool flag)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(board, identifier);
    render::Object* object = m_previewLayout->registry().getItem<render::Object>(identifier);
    if (!object)
        return;
    if (action == Visibility)
        object->setHidden(flag);
    else
        m_previewLayout->selectBoard(identifier, !flag);
    m_previewLayout->update();
}

// Selecting a part clears the one selected before: with A selected, toggling B sets B to true and
// A to false. Toggling B again only clears B.
void CWACabinetPreviewWidget::onBoardSelectionToggled(const QString& boardName)
{
    for (ParamGroup* group : m_producer.structure().groups()) {
        for (Param* param : group->parameters()) {
            if (param->name() != boardName)
                continue;
            param->setValue(!param->value(1).toBool(), 1, false);
            const bool selected = param->value(1).toBool();
            if (selected && m_lastSelectedParameter && m_lastSelectedParameter != param)
                m_lastSelectedParameter->setValue(false, 1, false);
            m_lastSelectedParameter = param;
        }
    }
}

// The first id is not used here; the second picks the drawer, door or board, and the third the
// board inside a drawer or door. An eBoardInDoor identifier with the ids 7, 3, 5 means board 5 of
// door 3. Parameters are matched to boards by name, so the board's name is handed on.
void CWACabinetPreviewWidget::onBoardSelectionToggled(const ItemIdentifier& identifier)
{
    const CAssembly* assembly = m_producer.currentModel().get();
    if (!assembly || identifier.ids.size() < 2)
        return;
    const CBoard* board = nullptr;
    const auto at = [&identifier](size_t i) { return i < identifier.ids.size() ? identifier.ids[i] : -1; };
    if (identifier.type == eBoardInDrawer) {
        const CDrawer* drawer = assembly->getDrawerByID(at(1));
        board = drawer ? drawer->getBoardByID(at(2)) : nullptr;
    } else if (identifier.type == eBoardInDoor) {
        const CDoor* door = assembly->getDoorByID(at(1));
        board = door ? door->getBoardByID(at(2)) : nullptr;
    } else {
        board = assembly->getBoardByID(at(1));
    }
    if (board)
        onBoardSelectionToggled(QString::fromStdString(board->getName()));
}

} // namespace CabinetBuilder
