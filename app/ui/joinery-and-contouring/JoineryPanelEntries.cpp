#include "JoineryPanelEntries.h"

#include "JoineryForm.h"
#include "MultiEdgeJoineryForm.h"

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
    factory.set(ItemFormController::eMultiEdgeJoineryForm,
                {[](ContainerPreviewManager*) { return new MultiEdgeJoineryForm(nullptr); },
                 [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                     QObject::connect(&static_cast<MultiEdgeJoineryForm&>(form), &MultiEdgeJoineryForm::finished,
                                      &controller, &ItemFormController::endJoinerySetup);
                 },
                 nullptr});
}

} // namespace JoineryPanelEntries
