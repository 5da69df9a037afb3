#include "Forms/DockFormFactory.h"

#include "Forms/BoardForm.h"
#include "Forms/ItemFormController.h"

DockFormFactory DockFormFactory::standard()
{
    DockFormFactory factory;
    factory.set(ItemFormController::eBoardForm,
                {[](ContainerPreviewManager*) { return new BoardForm(nullptr, eBoardInAssembly); }, nullptr,
                 [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                     static_cast<BoardForm&>(form).setBoardType(kind);
                 }});
    return factory;
}

void DockFormFactory::set(int formType, Entry entry)
{
    m_entries[formType] = std::move(entry);
}

void DockFormFactory::remove(int formType)
{
    m_entries.erase(formType);
}

bool DockFormFactory::has(int formType) const
{
    const auto found = m_entries.find(formType);
    return found != m_entries.end() && found->second.make;
}

AbstractDockablePanelForm* DockFormFactory::make(int formType, ContainerPreviewManager* previewManager) const
{
    return has(formType) ? m_entries.at(formType).make(previewManager) : nullptr;
}

void DockFormFactory::connect(int formType, AbstractDockablePanelForm& form, ItemFormController& controller) const
{
    const auto found = m_entries.find(formType);
    if (found != m_entries.end() && found->second.connect)
        found->second.connect(form, controller);
}

void DockFormFactory::setKind(int formType, AbstractDockablePanelForm& form, eElementChangeSource kind) const
{
    const auto found = m_entries.find(formType);
    if (found != m_entries.end() && found->second.setKind)
        found->second.setKind(form, kind);
}
