#pragma once

#include <utility>

#include "Forms/IHolesSetupForm.h"
#include "Forms/IOpenSetup.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include "Model/HoleType.h"

#include <memory>

class CBoard;
class CContouring;
class CHole;
class DockFormFactory;
class FocusTrackerEventFilter;
class FoldoutWidget;
class IEntity;
class EntryGuard;
class FractionSpinBox;
class IUserPrompt;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class UserEditWatch;
namespace geometry {
struct Vec3;
} // namespace geometry

// The dock panel that adds one hole to a board face or edge, or edits, clones or deletes an
// existing one, with the face drawn in the main view's hole preview. Every change of the model
// is one command through the controller. A way out of the project asks for the hole typed and
// not saved.
class HolesForm : public AbstractDockablePanelForm, public IHolesSetupForm, public IOpenSetup
{
    Q_OBJECT
public:
    // The ids the shape buttons get, in the order they are added.
    enum ShapeId
    {
        eCircleShape = -2,
        eOvalShape = -3,
        eSquareShape = -4,
        eRectangleShape = -5
    };

    explicit HolesForm(QWidget* parent = nullptr);
    ~HolesForm() override;

    // Registers the panel as the dock's holes form, wired to the dock's hole setups.
    static void addTo(DockFormFactory& factory);

    void init(const Parameters& parameters) override;
    Parameters getParameters() const override;
    void onHoleContouringCreated(const CContouring* contouring) override;

    bool holdsUserValues() const override;
    QString heldText() const override;
    QString addCaption() const override;
    QString addRefusal() const override;
    bool addHeld() override;
    void dropHeld() override;

    HoleType getCurrentHoleType() const;
    static HoleType mapShapeIDToHoleType(int shapeId);

    bool isManuallyUpdated() const { return m_manualUpdate; }
    void startManualUpdate() { m_manualUpdate = true; }
    void endManualUpdate() { m_manualUpdate = false; }

    QString getMessageGroup() const override { return QStringLiteral("HolesForm"); }
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

signals:
    void finished();
    void previewUpdated(bool valid);
    void setupContouring(const AttributeIdentifier& hole, bool inEdge);

private slots:
    void onEnableSaving(bool enable);
    void onEnableCloning(bool enable);
    void onEnableDeletion(bool enable);
    void onEnableContouringAdding(bool enable);
    void onCancel();
    void onSave();
    void onClone();
    void onDelete();
    void onAddContouring();
    void onHoleNameChanged();
    void onHoleTypeChanged(int shapeId);
    void onHoleDiameterChanged();
    void onHoleHeightChanged();
    void onHoleWidthChanged();
    void onHoleSizeChanged();

private:
    void buildWidgets();
    void connectWidgets();
    void enableUIInteraction(bool enable);
    void setHole(const CHole* hole);
    void layOutSizeSection(int shapeId);
    // What the hole still needs before it can be saved; empty when nothing.
    QString unsavedReason() const;
    // What the hole still needs and the field that gives it; empty and null when it needs nothing.
    std::pair<QString, QWidget*> unsavedNeed() const;
    void holdForUnsaved();
    void updatePreview();
    void setupPreview();
    void addExistingHolesToPreview(const CBoard& board);
    bool checkName(bool ask);
    bool saveHole();
    bool deleteHole();
    std::unique_ptr<CHole> createHoleTemplate(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                              double depth) const;
    bool execute(ICommand* command);
    bool isEditing() const;
    CHole* editedHole() const;
    CBoard* board() const;
    IEntity* face() const;
    IUserPrompt& prompt() const;
    void clearPreviewHole();

    Parameters m_parameters;
    bool m_manualUpdate = false;
    int m_shapeId = eCircleShape;
    bool m_markedForDeletion = false;
    std::unique_ptr<CContouring> m_pendingContouring;
    FocusTrackerEventFilter* m_focusTracker = nullptr;

    QLineEdit* m_name = nullptr;
    QButtonGroup* m_shapeGroup = nullptr;
    QToolButton* m_shapeButtons[4] = {};
    FractionSpinBox* m_pointA = nullptr;
    FractionSpinBox* m_pointB = nullptr;
    FractionSpinBox* m_diameter = nullptr;
    FractionSpinBox* m_height = nullptr;
    FractionSpinBox* m_width = nullptr;
    FractionSpinBox* m_depth = nullptr;
    QLabel* m_diameterLabel = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    QWidget* m_sizePlaceholder = nullptr;
    QPushButton* m_clone = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_addContour = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QString m_notesShownInPart; // the whole note while the field shows it in part
    QPushButton* m_save = nullptr;
    EntryGuard* m_entries = nullptr;
    UserEditWatch* m_userEdits = nullptr;
    bool m_saveWanted = false;
    QPushButton* m_cancel = nullptr;
};
