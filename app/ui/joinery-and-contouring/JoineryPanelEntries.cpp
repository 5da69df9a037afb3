#include "JoineryPanelEntries.h"

#include "JoineryForm.h"

#include "Forms/DockFormFactory.h"
#include "Forms/ItemFormController.h"

namespace JoineryPanelEntries {

void addTo(DockFormFactory& factory)
{
    factory.set(ItemFormController::eJoineryForm,
                {[](ContainerPreviewManager*) { return new JoineryForm(nullptr); },
                 [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                     QObject::connect(&static_cast<JoineryForm&>(form), &JoineryForm::finished, &controller,
                                      &ItemFormController::endJoinerySetup);
                 },
                 nullptr});
}

} // namespace JoineryPanelEntries
