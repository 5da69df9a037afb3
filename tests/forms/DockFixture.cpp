#include "DockFixture.h"

#include "commands/CUpdateBoardDetailsCommand.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"

#include <memory>

ICommand* TestDetailsPanel::RealApply()
{
    CBoard* board = GET_CONTROLLER()->accessModel()->getCurrentBoard();
    if (!board)
        return nullptr;
    int edgeId = -1;
    board->getEdgeByIndex(0, edgeId);
    auto* command = new CUpdateBoardDetailsCommand(false, edgeId);
    board->getIdentifier(&command->m_identifier);
    command->m_name = board->getName();
    command->m_notes = board->getBoardNotes();
    if (joinery)
        command->m_joinery = *joinery;
    if (contouring)
        command->m_contouring = *contouring;
    if (edging)
        command->m_edging = *edging;
    return command;
}

CActionInfo record(int source, int actionType, bool undo)
{
    std::shared_ptr<ActionDetails> details;
    if (actionType >= 0) {
        details = std::make_shared<ActionDetails>();
        details->actionType = static_cast<ActionDetails::eActionType>(actionType);
        details->undo = undo;
    }
    return CActionInfo(static_cast<eElementChangeSource>(source), details);
}

void DockFixture::SetUp()
{
    LoadedProjectFixture::SetUp();
    factory = DockFormFactory::standard();
    for (int type : {1, 2, 3, 4, 5}) {
        factory.set(type, {[type](ContainerPreviewManager*) { return new TestPanel(type); }, nullptr,
                           [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                               static_cast<TestPanel&>(form).kind = kind;
                           }});
    }
    factory.set(ItemFormController::eBoardDetailsForm,
                {[](ContainerPreviewManager*) { return new TestDetailsPanel; }, nullptr,
                 [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                     static_cast<TestPanel&>(form).kind = kind;
                 }});
    window = std::make_unique<QMainWindow>();
    window->resize(1200, 800);
    dock = std::make_unique<ItemFormController>();
}

void DockFixture::TearDown()
{
    for (int type = ItemFormController::eProjectForm; type <= ItemFormController::eRotationForm; ++type) {
        AbstractDockablePanelForm* form = dock->existingForm(static_cast<ItemFormController::FormType>(type));
        if (form && !form->parent())
            delete form;
    }
    window.reset();
    dock.reset();
    LoadedProjectFixture::TearDown();
}

void DockFixture::initController(Qt::DockWidgetArea area)
{
    // As in the workspace window: the dock hears a broadcast before any panel does.
    connections.push_back(QObject::connect(controller, &IController::ModelChanged, dock.get(),
                                           &ItemFormController::setCurrentLevel));
    dock->setFormFactory(factory);
    dock->init(window.get(), area, nullptr);
    window->show();
}

TestPanel* DockFixture::panel(ItemFormController::FormType type) const
{
    return dynamic_cast<TestPanel*>(dock->getForm(type));
}

CBoard* DockFixture::enterSide(eHierarchyLevelType level)
{
    int id = -1;
    CBoard* board = loadedBase()->getBoardByNumber(0, id);
    model()->setCurrentItem(board);
    model()->setCurrentLevel(level);
    return board;
}

void DockFixture::broadcast(const std::vector<CActionInfo>& records)
{
    controller->emitModelChanged(records);
}

int DockFixture::currentType() const
{
    for (int type = ItemFormController::eProjectForm; type <= ItemFormController::eRotationForm; ++type)
        if (dock->currentForm() && dock->currentForm() == dock->existingForm(static_cast<ItemFormController::FormType>(type)))
            return type;
    return 0;
}
