#pragma once

#include "Forms/DockFormFactory.h"
#include "Forms/ToolSetupWindow.h"
#include "Forms/IItemFormPanels.h"

#include "commands/CActionInfo.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include "Model/AttributeIdentifier.h"
#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <list>
#include <memory>
#include <string>
#include <vector>

class AbstractDockablePanelForm;
class CBoard;
class IBoardDetailsHandover;
class IOpenSetup;
class CContouring;
class ContainerPreviewManager;
class DockWidget;
class ICommand;
class IModel;
class IUserPrompt;
class MessageListWidget;
class QMainWindow;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
struct MultiEdgeSlotData;

// Owns the tool-panel dock at the right of the main window and every form shown in it. On each
// change broadcast it picks the property panel that fits the change and the editing level, and
// swaps forms by building the new one on the hidden page before flipping pages. It routes the
// panels' lines to the message strip and runs the start and end of the tool setups, which show
// a setup form in the panel's place while the panel stays current off the dock.
class ItemFormController : public QObject, public IItemFormPanels
{
    Q_OBJECT
public:
    enum FormType
    {
        eProjectForm = 1,
        eAssemblyForm = 2,
        eDoorForm = 3,
        eDrawerForm = 4,
        eHardwareForm = 5,
        eBoardForm = 6,
        eBoardDetailsForm = 7,
        eJoineryForm = 8,
        eMultiEdgeJoineryForm = 9,
        eContouringForm = 10,
        eMultiEdgeContouringForm = 11,
        eHolesForm = 12,
        eShapeForm = 13,
        eResizeForm = 14,
        eRotationForm = 15
    };

    explicit ItemFormController(QObject* parent = nullptr);
    ~ItemFormController() override;

    // Before init: which forms exist and how they are made (the standard factory otherwise),
    // and the window services of the setups (owned by the controller; a window without
    // views otherwise).
    void setFormFactory(DockFormFactory factory);
    void setToolSetupWindow(std::unique_ptr<ToolSetupWindow> window);

    // Builds the dock in the area (a top area is refused for the right one). The forms are made
    // when first needed, so that start-up does not wait for panels the user may never open.
    void init(QMainWindow* window, Qt::DockWidgetArea area, ContainerPreviewManager* previewManager);

    static QString getDockWidgetName();
    // The board change source for 100 plus a board level; every other value unchanged.
    static int mapChangeSource(int source);

    // The form of the type, made with its connections and style sheet when first asked for;
    // null for a type this version has no form for, and before init.
    AbstractDockablePanelForm* getForm(FormType type);
    // The form of the type when it was made already; null otherwise. Never makes one.
    AbstractDockablePanelForm* existingForm(FormType type) const;
    // The property panel for a change source with its kind set, or null.
    AbstractDockablePanelForm* getForm(eElementChangeSource source);
    template <class T>
    T* getCastedForm(FormType type)
    {
        return dynamic_cast<T*>(getForm(type));
    }

    bool hasCurrentForm() const;
    AbstractDockablePanelForm* currentForm() const;
    bool isDockWidgetVisible() const;
    DockWidget* dockWidget() const;
    QString getCurrentFormTitle() const;
    void setCurrentFormDefaults();
    void setAllFormDefaults();
    void enableCurrentForm(bool enabled) override;
    double getCurrentFormSliderStepValue(eDimensionNames dimension) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Cancels the visible setups for a selection change (sources 1 and 35), or always when forced.
    void maybeCancelForms(int source, bool force);
    // Whether a record of the source ends the visible setups: the dock turns to another item.
    static bool endsSetups(int source);
    // The setups shown in the dock that may hold what the user set, in the order of the types.
    std::vector<IOpenSetup*> shownOpenSetups() const;
    // Puts the new form on the hidden page, then (with flip) shows that page; the old form
    // leaves the page shown before.
    void switchForm(AbstractDockablePanelForm* oldForm, AbstractDockablePanelForm* newForm, bool setTitle,
                    bool flip);

signals:
    void updateBoard();
    void holeContouringCreated(const CContouring* holeContouring);
    void shapeSetupToggled(bool enabled);
    // A point typed into the shape-points sheet was undone; value is the coordinate's old one
    // (the typed one when no shape setup runs).
    void movePointManuallyFails(int point, int field, double value);
    void holeSetupToggled(bool enabled);
    void holeEditingFinished();
    void showHolesSpreadsheet();
    void projectPreviewImageGenerated(const QPixmap& pixmap);
    // The rotation panel's quick turns, passed on from the panel once it is made.
    void rotation90Requested();
    void rotation180Requested();
    void rotation270Requested();

public slots:
    void setCurrentLevel(const std::vector<CActionInfo>& infoVec) override;
    void notifyCurrentFormVerified();
    void notifyCurrentFormNotVerified(std::list<std::string>& messages);
    void showDockWidget();
    void startHolesSetup(const AttributeIdentifier& holeID);
    void startHolesSetup();
    void endHolesSetup();
    void startShapeSetup();
    void endShapeSetup();
    // A coordinate typed into the shape-points sheet: an edit of the running shape setup.
    void manualChangeOfContour(int point, int field, double value);
    void startRotationSetup(int cornerID = -1);
    void endRotationSetup();
    void startJoinerySetup();
    void endJoinerySetup(bool accepted);
    void startEdgeContouringSetup();
    void startHoleContouringSetup(const AttributeIdentifier& holeID, bool holeIsInEdge);
    void endContouringSetup(bool accepted);
    void startResizingSetup();
    void startAddingSpaceSetup();
    void endResizingSetup();
    void onAboutToQuit();
    void onGenerateProjectPreviewRequested();
    void onWriteMessage(Messaging::MessageType messageType, const QString& messageGroup, const QString& messageText);
    void onEraseMessage(const QString& messageGroup, const QString& messageText);
    void onEraseAllMessages(const QString& messageGroup);

private:
    struct Page
    {
        QScrollArea* scrollArea = nullptr;
        QWidget* container = nullptr;
        QVBoxLayout* layout = nullptr;
    };

    void setupUserInterface(QMainWindow* window, Qt::DockWidgetArea area);
    void addPage();
    AbstractDockablePanelForm* makeForm(FormType type);
    // The candidate panel of one broadcast, or null.
    AbstractDockablePanelForm* chooseForm(const std::vector<CActionInfo>& records, bool& unchanged);
    AbstractDockablePanelForm* candidateFor(const CActionInfo& record, IModel& model,
                                            AbstractDockablePanelForm* candidate);
    // The panel of the current container: the project's at the project level.
    AbstractDockablePanelForm* containerForm(IModel& model);
    void makeCurrent(AbstractDockablePanelForm* candidate);

    // Setups.
    IModel* model() const;
    IUserPrompt& prompt() const;
    bool fractional() const;
    void switchSurfaceEditMode(bool on);
    // The setup form of the type; start-up's factory has every one, so a missing one stops the
    // program, naming the tool.
    template <class Form>
    Form& requiredSetupForm(FormType type, const char* tool);
    bool isShown(FormType type) const;
    void showSetup(AbstractDockablePanelForm* setupForm);
    void leaveSetup(FormType type);
    void leavePreviewSetup(FormType type);
    std::vector<MultiEdgeSlotData> slotRecords(const CBoard& board, const std::vector<int>& edges) const;
    // The setup form of an accepted one-edge end and the details panel it hands its records to;
    // null after a cancel or without either (the panel is told and the setup left).
    template <class Form>
    Form* acceptedOneEdgeSetup(FormType type, bool accepted, IBoardDetailsHandover*& panel);
    // The setup form of an accepted multi-edge end and the current board; null when the end
    // changes nothing (a cancel or a missing form leaves the setup, a missing board keeps it).
    template <class Form>
    Form* acceptedMultiEdgeSetup(FormType type, bool accepted, CBoard*& board);
    void endOneEdgeJoinery(bool accepted);
    void endMultiEdgeJoinery(bool accepted);
    void endOneFormContouring(bool accepted);
    void endHoleContouring(bool accepted);
    void endEdgeContouring(bool accepted);
    void endMultiEdgeContouring(bool accepted);
    // Runs the nested command of a multi-edge setup; the setup ends when it is applied.
    void executeMultiEdgeCommand(ICommand* command, FormType type);
    void startResizeForm(int mode);

    DockFormFactory m_factory = DockFormFactory::standard();
    ContainerPreviewManager* m_previewManager = nullptr;
    bool m_initialised = false;
    std::unique_ptr<ToolSetupWindow> m_window;
    QPointer<DockWidget> m_dock;
    QMutex m_switchLock;
    QHash<int, QPointer<AbstractDockablePanelForm>> m_forms;
    QPointer<AbstractDockablePanelForm> m_currentForm;
    // The item the current panel was last loaded for.
    ItemIdentifier m_shownItem;
    QMetaObject::Connection m_titleLink;
    // The first command of the open resize setup: what it does is one undo step at its end.
    int m_resizeFirstCommandId = -1;
    QPointer<QStackedWidget> m_stack;
    Page m_pages[2];
    int m_currentPageIndex = -1;
    MessageListWidget* m_strip = nullptr;
};
