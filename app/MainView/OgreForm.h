#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"
#include "Model/AttributeIdentifier.h"
#include "Model/ItemIdentifier.h"
#include "Model/eElementChangeSource.h"
#include "Model/eHierarchyLevelType.h"

#include "MainView/EntityTransformer.h"

#include "BoardActionData.h"
#include "SelectionManager.h"
#include "SlantingActionData.h"
#include "Views/DimensionItem.h"
#include "Views/ViewActionData.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CAssembly;
class ContainerPreviewManager;
class CBoard;
class CDimensionDrawing;
class DimLineActionDetails;
class DimensionPreviewRenderer;
class ICommand;
class CDoor;
class CDrawer;
class CHardware;
class CNestedCommands;
class EditCornerDialog;
class EditResizeDialog;
class GraphicsHolder;
class IEntity;
class IModel;
class IShrinkStretchManager;
class OgreViewLayout;

namespace render {
class Board;
class Object;
class OgreView;
class Project;
} // namespace render

// The form that carries the 3D views of the workspace: every change record of the controller
// becomes an update of the render tree (through the scene routines and the registry), and
// picks, drops and editor results of the views become commands. The main form works on the
// main registry; a preview form may be given a registry of its own, which it then owns.
// GUI thread only; every handler runs inside the signal that triggers it.
class OgreForm : public CAbstractForm
{
    Q_OBJECT

public:
    OgreForm(QWidget* parent, bool main);
    ~OgreForm() override;

    OgreViewLayout* layout() const { return m_layout; }
    render::Project* renderProject() const { return m_project.get(); }
    GraphicsHolder& registry() const { return *m_registry; }
    // The form takes the registry and destroys it with itself.
    void setOwnRegistry(std::unique_ptr<GraphicsHolder> registry);

    void setViewNum(int views);
    void setSelectionEnabled(bool on);
    // Keeps a copy; null forgets the held attribute.
    void setCurrentAttribute(const AttributeIdentifier* attribute);
    const AttributeIdentifier* currentAttribute() const { return m_currentAttribute.get(); }
    const CBoard* surfaceEditCopy() const { return m_surfaceEditCopy.get(); }
    // Set while a drag applies model changes silently; the updates then leave the selection.
    // The main window's container ghost (not owned); every use is skipped while it is null.
    void setContainerPreviewManager(ContainerPreviewManager* preview) { m_containerPreview = preview; }

    // The render object the current chain of the model names for an item type, in the main
    // registry; null when a link is missing or nothing is registered.
    static render::Object* getCurrentViewObject(IModel* model, eElementChangeSource type);
    render::Board* getCurrentViewBoard(IModel* model) const;
    // The item type of a render object from its kind and its containers' kinds; -1 when none.
    static int getElementTypeFromViewObject(const render::Object* object);

    void updateAssembly(CAssembly* assembly, const ItemIdentifier& id, bool recursive);
    void updateDoor(CDoor* door, const ItemIdentifier& id, bool recursive);
    void updateDrawer(CDrawer* drawer, const ItemIdentifier& id, bool recursive);
    void updateHardware(CHardware* hardware, const ItemIdentifier& id, bool recursive);
    void updateBoard(CBoard* board, const ItemIdentifier& id, bool recursive);

public slots:
    void Update(const std::vector<CActionInfo>& records) override;
    void onAbsoluteCoordSysChanged(bool on);
    void onWireframeToggled(int viewNumber);
    void onSelectionChanged(const render::SelectionManager::ActionData& change);
    // entity: the dragged library object, or null for a new item of the kind; an inserted
    // object's coordinates are changed (an assembly is centred in the room).
    void onDragResult(std::vector<render::Object*> hits, const QString& kind, IEntity* entity);
    void onHierarchyPickerResult(std::vector<render::Object*> objects);
    void onShapeChanged(const std::vector<render::BoardActionData>& edits);
    void onSlantingChanged(const render::SlantingActionData& step);
    void HideHoleSelection();
    // The views select the model's current item again, after a pick that was not made.
    void showModelSelection();
    // Typed values at a handle of the views (OgreFormPopups.cpp); the point is where the
    // pointer was, in screen coordinates.
    void onEditResizePoint(const Ogre::Vector3& direction, const QPoint& screenPosition);
    void onEditCornerPos(int corner, const QPoint& screenPosition);

    // --- Drag protocol (OgreFormDrag.cpp) ---
public:
    // Not owned; without one, containers are not resized by their handles.
    void setShrinkStretchManager(IShrinkStretchManager* manager) { m_shrinkStretch = manager; }
    IShrinkStretchManager* shrinkStretchManager() const { return m_shrinkStretch; }
    // The one transformer of the form's drags; the resize popup works on it too.
    EntityTransformer& transformer() { return m_transformer; }
    void setHideObjectsOnResize(bool hide);
    bool getHideObjectsOnResize() const;
    // Runs each direct child's Do on the controller's model, first to last, and drops the
    // records: no undo entry, no verification, no notification. The group stays the caller's.
    void executeSilently(const CNestedCommands& commands) const;
    // Redraws the entity's render object after a silent change; a board never with children.
    void updateEntity(IEntity* entity, bool withChildren);

public slots:
    // Each drag step changes the model silently; the finish puts the model back and runs the
    // total once through the controller, so a drag is one undo step.
    void onStartResize(const Ogre::Vector3& direction);
    void onResizeSelectedObject(double amount);
    void onFinishResize();
    void onStartMove();
    void onMoveSelectedObject(const Ogre::Vector3& move);
    void onFinishMove();
    void onStartRotate(const Ogre::Vector3& centre, const Ogre::Vector3& startAngles, const Ogre::Ray& ray,
                       bool useGivenAxis, const Ogre::Vector3& axisDirection, const Ogre::Vector3& handlePoint,
                       const Ogre::Vector3& planeNormal);
    void onRotateSelectedObject(const Ogre::Ray& ray);
    void onFinishRotate(const Ogre::Ray& ray);
    void onResizeSelectedObjectPlane(const Ogre::Vector3& position, double amount);

private:
    void connectDragSignals(render::OgreView* view);
    // The shrink/stretch tool's entity, or the current item while there is no tool.
    IEntity* resizedEntity() const;
    static IEntity* currentItem();
    // The transparent copy of the entity's box as it was, while a resize runs.
    void showResizeGhost(IEntity* entity);
    void clearResizeGhost();
    // Tells the user, once per drag, when there is no shrink/stretch tool to resize the entity.
    // Containers resize through the shrink/stretch tool, which start-up always installs.
    IShrinkStretchManager& containerResizer() const;
    void takeSliderSteps();
    // Puts the model back where the drag began and runs its total once through the controller.
    // addTotal adds the drag's total, as it stood at the finish, times the sign (1 or -1) to the
    // group, unverified.
    void finishDrag(const std::function<bool(CNestedCommands*, double)>& addTotal);
    void repaintUnlessPending();

    EntityTransformer m_transformer;
    IShrinkStretchManager* m_shrinkStretch = nullptr;
    // The user hears once per drag that containers are not resized by their handles.
    // --- end of drag protocol ---

signals:
    void undoShapeChanged(std::vector<render::BoardActionData> edits, std::string error);
    void rotationAngleChanged(int angle);
    void rotateAroundCornerRequest(int corner);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    void connectViews();
    void requestRepaint() { m_repaintPending = true; }
    void pauseRendering(bool pause);
    bool anyDimensionDrawingOpen() const;

    // Change records (OgreFormSync.cpp).
    void processItem(IModel* model, eElementChangeSource source, ActionDetails* details);
    void processUpdateProject(IModel* model);
    void processUpdateAssembly(IModel* model, ActionDetails* details);
    void processUpdateBoard(IModel* model, ItemIdentifier id, ActionDetails* details);
    void processUpdateHardware(IModel* model, ItemIdentifier id, ActionDetails* details);
    void processUpdateDoor(IModel* model, ActionDetails* details);
    void processUpdateDrawer(IModel* model, ActionDetails* details);
    // Doors and drawers alike: both are render assemblies in an assembly.
    template <class Front>
    void processUpdateFront(IModel* model, ActionDetails* details, int selectionType);
    void processUpdateFace(IModel* model, ActionDetails* details, int selectionType);
    // Out of every selection list and every view; an assembly takes the objects below it along.
    void deleteViewObject(render::Object* object, int selectionType, bool withChildren);
    void selectOnly(render::Object* object, int selectionType, int index = -1);
    void selectIfAtLevel(IModel* model, render::Object* object, int selectionType,
                         std::initializer_list<eHierarchyLevelType> levels);
    void reselectShown(IModel* model, render::Object* object, int selectionType);
    template <class Container>
    void updateBoardsOf(const Container& container);
    template <class Container>
    void updateHardwareOf(const Container& container);
    void updateContents(const CAssembly& assembly);
    static IModel* controllerModel();
    static void clearSelection();

    // Tool modes, shapes and the whole tree (OgreFormModes.cpp).
    void processModeRecord(IModel* model, eElementChangeSource source, ActionDetails* details);
    void processSurfaceEditMode(IModel* model);
    void processBoardShape(IModel* model, ActionDetails* details);
    void processBoardSlant(IModel* model, ActionDetails* details);
    void reregisterEdges(IModel* model);
    void onInitialLoad(IModel* model);
    void Clear();
    void addWalls(IModel* model);
    void setTapeMeasureObjectType(IModel* model);

    // Holes (OgreFormHoles.cpp).
    void processHoleRecord(IModel* model, eElementChangeSource source, ActionDetails* details);
    void processUpdateHoleInEdge2(IModel* model, const AttributeIdentifier& hole, int action, bool refresh);
    void processUpdateHoleInSurface2(IModel* model, const AttributeIdentifier& hole, int action, int surface,
                                     bool refresh);
    // edge: the edge that holds the hole, or the scene routines' surface mark.
    void applyHoleRecord(IModel* model, render::Board* board, const AttributeIdentifier& hole, int action, int edge,
                         bool flip, bool refresh);
    void afterHoleChange(IModel* model, render::Board* board, const AttributeIdentifier& hole, int action,
                         bool refresh, int showOutline);

    // Selection (OgreFormSelection.cpp).
    void updateCurrentViewObject(IModel* model);
    // Centres the views on the current level's item; false for a level without one.
    bool showLevelInViews(IModel* model);
    void UpdateSelectionType(IModel* model);
    void HoleSelectionChanged(const AttributeIdentifier& hole);
    // True when the change leaves the model's selection to be emptied.
    bool addRemovedFaceCommand(const render::SelectionManager::ActionData& change, class CNestedCommands& nested);
    void addPickedCommand(const render::SelectionManager::ActionData& change, class CNestedCommands& nested);

    // Typed-value popups (OgreFormPopups.cpp).
    void connectEditPopups();
    // ---- Dimension drawings (OgreFormDimensions.cpp) ----
public slots:
    void onInsertDimDrawing(int view);
    void onSelectDimDrawing(int view, bool readOnly);
    // Also called by the main window's drawing list.
    void onOpenDimMode(int view, int drawingId, bool readOnly);
    void onViewChanged(render::ViewActionData data);
    void onCloseDimMode(int view);
    // The arguments are not used.
    void onPrintDim(int viewType, int view);
    void onInsertDimLine(int view, const render::DimensionItem& item);
    void onDeleteDimLine(int view, int lineId);
    void onUpdateDimLine(int view, int lineId, double distance, render::DimensionItem::LineOrientation orientation);
    void onNotifySaveDimension(int view, bool saveAs);

public:
    // The previews of every drawing of the current container drawn again, out of the history.
    void updateAllDimDrawings();
    void setAutoUpdateAllDimDrawings(bool on);
    // Views in dimension mode, by the form's count of the mode records.
    int openDimensionModes() const { return m_openDimensionModes; }
    // The number of hidden boards in the container whose drawings the current level shows,
    // and their names (or their count from four on) in text.
    static int GetHiddenBoards(QString& text);
    // The name of the current container; empty without one.
    static std::string getDefaultDimensionName(IModel* model);

private:
    void connectDimensionSignals(int cell);
    // Records of the dimension commands.
    void processDimensionRecord(IModel* model, eElementChangeSource source, ActionDetails* details);
    void noteDimDrawingsRefresh(const std::vector<CActionInfo>& records);
    void updateOpenCloseDimMode(DimLineActionDetails* details);
    void updateInsertDimLine(DimLineActionDetails* details);
    // drawing may be null (looked up by id); a negative view means the drawing's own view.
    void updateInsertDimLine(int lineId, int drawingId, int view, CDimensionDrawing* drawing);
    // The lines held back while the records were handled, for the views that still show their drawings.
    void feedDeferredDimLines();
    bool namesUndrawnHole(const ItemIdentifier& point) const;
    void updateDeleteDimLine(DimLineActionDetails* details);
    void updateUpdateDimLine(DimLineActionDetails* details);
    // The renaming command for the entered name; null when the naming dialog is cancelled.
    ICommand* nameDimDrawing(int drawingId, int viewType, int view, const std::string& defaultName);
    // Discards everything done in the view since its baseline and closes its mode.
    void undoDimChanges(int view, bool unused);
    // True, after telling the user, when the view's cell has no dimensioning tool.
    bool noDimensioningView(int view);
    bool resolveNewEnd(const render::DimensionItem::End& end, std::unique_ptr<ItemIdentifier>& identifier) const;
    bool resolveStoredEnd(const ItemIdentifier& point, render::DimensionItem::End& end) const;
    void saveNamedAs(int view, CDimensionDrawing& drawing);
    bool executeDimCommand(ICommand* command);
    int& baselineOf(int view);

    // Per view number (as many as the drawings' per-view lists hold): the controller's command
    // count when the view's drawing was opened, created or last saved.
    std::array<int, 10> m_dimBaselines{};
    bool m_countOnOpen = true;
    int m_openDimensionModes = 0;
    bool m_autoUpdateAllDimDrawings = true;
    bool m_dimDrawingsRefreshPending = false;
    // While the previews of a list are drawn; their openings and closings repaint nothing.
    bool m_drawingPreviews = false;
    // Stored lines to holes that the views do not show yet, fed once the outermost batch of
    // records is handled: the undo of a hole's delete puts the lines back before the hole.
    struct DeferredDimLine
    {
        int lineId;
        int drawingId;
        int view;
    };
    std::vector<DeferredDimLine> m_deferredDimLines;
    int m_recordBatchDepth = 0;
    std::unique_ptr<DimensionPreviewRenderer> m_previewRenderer;
    // ---- end of dimension drawings ----

    std::unique_ptr<render::Project> m_project;
    OgreViewLayout* m_layout = nullptr;
    std::unique_ptr<AttributeIdentifier> m_currentAttribute;
    std::unique_ptr<CBoard> m_surfaceEditCopy;
    GraphicsHolder* m_registry;
    std::unique_ptr<GraphicsHolder> m_ownRegistry;
    bool m_silentUpdate = false;
    bool m_repaintPending = false;
    ContainerPreviewManager* m_containerPreview = nullptr;
    // Shown in frames that are children of the form: the resize popup is made once and kept,
    // a new corner popup replaces the last.
    EditResizeDialog* m_resizePopup = nullptr;
    EditCornerDialog* m_cornerPopup = nullptr;
};
