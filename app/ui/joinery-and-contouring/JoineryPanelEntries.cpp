/*
 * Registers four setup forms with the dock's factory, each under its ItemFormController id. An
 * entry pairs a function that creates the form with one that connects the form's finished signal
 * to the controller slot ending that kind of setup. Joinery forms end in endJoinerySetup and
 * contouring forms in endContouringSetup.
 */
#include "JoineryPanelEntries.h"

#include "ContouringForm.h"
#include "JoineryForm.h"
#include "MultiEdgeContouringForm.h"
#include "MultiEdgeJoineryForm.h"

#include "Forms/DockFormFactory.h"
#include "Forms/ItemFormController.h"

namespace JoineryPanelEntries {

void addTo(DockFormFactory& factory)
{
    // The form is created without a parent, so no Qt parent owns it until one is given. The
    // preview manager argument is ignored.
    factory.set(ItemFormController::eJoineryForm,
                {[](ContainerPreviewManager*) { return new JoineryForm(nullptr); },
                 [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                     // The static_cast has no runtime check: it holds because the creating
                     // function of the same entry returns a JoineryForm. Change both together.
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
    // The contouring entries follow the same pattern but must end in endContouringSetup. With the
    // controller as receiver, Qt drops the connection when either object is destroyed.
    factory.set(ItemFormController::eContouringForm,
                {[](ContainerPreviewManager*) { return new ContouringForm(nullptr); },
                 [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                     QObject::connect(&static_cast<ContouringForm&>(form), &ContouringForm::finished, &controller,
                                      &ItemFormController::endContouringSetup);
                 },
                 nullptr});
    factory.set(ItemFormController::eMultiEdgeContouringForm,
                {[](ContainerPreviewManager*) { return new MultiEdgeContouringForm(nullptr); },
                 [](AbstractDockablePanelForm& form, ItemFormController& controller) {
                     QObject::connect(&static_cast<MultiEdgeContouringForm&>(form), &MultiEdgeContouringForm::finished,
                                      &controller, &ItemFormController::endContouringSetup);
                 },
                 nullptr});
}

} // namespace JoineryPanelEntries
