/*
 * Builds the table that maps a form type to up to three functions: one that makes the form, one
 * that wires it to the controller and one that sets its item kind. The controller side asks make
 * for a form and passes that same form to connect and setKind under the same type. The connectors
 * and kind setters cast the form down without a check, so the type given must be the one the form
 * was made with.
 */
#include "Forms/DockFormFactory.h"

#include "Forms/AssemblyForm.h"
#include "Forms/BoardDetailsForm.h"
#include "Forms/BoardForm.h"
#include "Forms/DoorForm.h"
#include "Forms/DrawerForm.h"
#include "Forms/HardwareForm.h"
#include "Forms/ItemFormController.h"
#include "Forms/ProjectForm.h"
#include "Forms/RotationWidget.h"
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetForm.h"
#include "Forms/ShapeSpreadsheet/ShapeSpreadsheetWidget.h"
#include "Forms/shape/ShapeForm.h"

namespace
{
// Makes a maker for a form whose constructor takes just the parent. The preview manager is
// accepted to fit the Maker signature and ignored.
template <class Form>
DockFormFactory::Maker plain()
{
    return [](ContainerPreviewManager*) { return new Form(nullptr); };
}

// Wires a round trip: the form asks the controller for a snapshot, and the finished image returns
// to the form by the second connection.
void connectProject(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    auto& project = static_cast<ProjectForm&>(form);
    QObject::connect(&project, &ProjectForm::makeProjectPreviewSnapshot, &controller,
                     &ItemFormController::onGenerateProjectPreviewRequested);
    QObject::connect(&controller, &ItemFormController::projectPreviewImageGenerated, &project,
                     &ProjectForm::onPreviewImageGenerated);
}

void connectAssembly(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    auto& assembly = static_cast<AssemblyForm&>(form);
    QObject::connect(&assembly, &AssemblyForm::setupResizing, &controller, &ItemFormController::startResizingSetup);
    QObject::connect(&assembly, &AssemblyForm::setupAddingSpace, &controller,
                     &ItemFormController::startAddingSpaceSetup);
}

void connectBoardDetails(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    auto& details = static_cast<BoardDetailsForm&>(form);
    QObject::connect(&details, &BoardDetailsForm::setupJoinery, &controller, &ItemFormController::startJoinerySetup);
    QObject::connect(&details, &BoardDetailsForm::setupContour, &controller,
                     &ItemFormController::startEdgeContouringSetup);
    // startHolesSetup is overloaded, so qOverload<> picks the version without parameters; a bare
    // member pointer would be ambiguous.
    QObject::connect(&details, &BoardDetailsForm::setupHoles, &controller,
                     qOverload<>(&ItemFormController::startHolesSetup));
    QObject::connect(&details, &BoardDetailsForm::setupShape, &controller, &ItemFormController::startShapeSetup);
    QObject::connect(&details, &BoardDetailsForm::showHolesSpreadsheet, &controller,
                     &ItemFormController::showHolesSpreadsheet);
    QObject::connect(&details, &BoardDetailsForm::updateBoard, &controller, &ItemFormController::updateBoard);
    // A point typed into the shape control points moves it in the running shape setup.
    ShapeSpreadsheetWidget* points = details.shapeSpreadsheet()->widget();
    // These two connections belong to the spreadsheet inside the panel, not to the panel itself: a
    // typed point goes to the controller, and a move that fails is reported back to the
    // spreadsheet.
    QObject::connect(points, &ShapeSpreadsheetWidget::manualChangeOfContour, &controller,
                     &ItemFormController::manualChangeOfContour);
    QObject::connect(&controller, &ItemFormController::movePointManuallyFails, points,
                     &ShapeSpreadsheetWidget::slot_movePointManuallyFails);
}
void connectShape(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    QObject::connect(&static_cast<ShapeForm&>(form), &ShapeForm::finished, &controller,
                     &ItemFormController::endShapeSetup);
}
void connectRotation(AbstractDockablePanelForm& form, ItemFormController& controller)
{
    auto& rotation = static_cast<RotationWidget&>(form);
    QObject::connect(&rotation, &RotationWidget::closeRequested, &controller, &ItemFormController::endRotationSetup);
    QObject::connect(&rotation, &RotationWidget::rotation90Requested, &controller,
                     &ItemFormController::rotation90Requested);
    QObject::connect(&rotation, &RotationWidget::rotation180Requested, &controller,
                     &ItemFormController::rotation180Requested);
    QObject::connect(&rotation, &RotationWidget::rotation270Requested, &controller,
                     &ItemFormController::rotation270Requested);
}
} // namespace

DockFormFactory DockFormFactory::standard()
{
    // An entry lists maker, connector and kind setter in that order. A nullptr becomes an empty
    // std::function, which connect and setKind test for and skip.
    DockFormFactory factory;
    factory.set(ItemFormController::eProjectForm, {plain<ProjectForm>(), connectProject, nullptr});
    factory.set(ItemFormController::eAssemblyForm, {plain<AssemblyForm>(), connectAssembly, nullptr});
    factory.set(ItemFormController::eDoorForm, {plain<DoorForm>(), nullptr, nullptr});
    factory.set(ItemFormController::eDrawerForm, {plain<DrawerForm>(), nullptr, nullptr});
    // The lambda's cast matches the maker beside it; replacing the maker with one for another
    // class means changing the cast too.
    factory.set(ItemFormController::eHardwareForm,
                {plain<HardwareForm>(), nullptr, [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                     static_cast<HardwareForm&>(form).setHardwareType(kind);
                 }});
    // A board panel must be given a kind at construction, so it starts as eBoardInAssembly;
    // setKind changes that afterwards for a board held elsewhere.
    factory.set(ItemFormController::eBoardForm,
                {[](ContainerPreviewManager*) { return new BoardForm(nullptr, eBoardInAssembly); }, nullptr,
                 [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                     static_cast<BoardForm&>(form).setBoardType(kind);
                 }});
    factory.set(ItemFormController::eBoardDetailsForm,
                {[](ContainerPreviewManager*) { return new BoardDetailsForm(eBoardInAssembly, nullptr); },
                 connectBoardDetails, [](AbstractDockablePanelForm& form, eElementChangeSource kind) {
                     static_cast<BoardDetailsForm&>(form).setBoardType(kind);
                 }});
    factory.set(ItemFormController::eShapeForm, {plain<ShapeForm>(), connectShape, nullptr});
    // The rotation panel is the one entry here whose maker passes the preview manager on.
    factory.set(ItemFormController::eRotationForm,
                {[](ContainerPreviewManager* preview) { return new RotationWidget(nullptr, preview); },
                 connectRotation, nullptr});
    return factory;
}

// An entry already stored under the type is replaced as a whole, so a connector or kind setter
// left out of the new one is gone. Forms made earlier are not touched.
void DockFormFactory::set(int formType, Entry entry)
{
    m_entries[formType] = std::move(entry);
}

// Afterwards make returns null for the type, and connect and setKind do nothing. Removing a type
// that has no entry has no effect.
void DockFormFactory::remove(int formType)
{
    m_entries.erase(formType);
}

bool DockFormFactory::has(int formType) const
{
    const auto found = m_entries.find(formType);
    // An entry with an empty maker counts as absent, which keeps make from calling an empty
    // function; that call would throw std::bad_function_call.
    return found != m_entries.end() && found->second.make;
}

AbstractDockablePanelForm* DockFormFactory::make(int formType, ContainerPreviewManager* previewManager) const
{
    // has comes first, so at finds its entry and cannot throw.
    return has(formType) ? m_entries.at(formType).make(previewManager) : nullptr;
}

// Call it once for a new form. Qt keeps duplicate connections, so a second call would run the
// controller's slots twice for one signal.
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
