#pragma once

#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include "Model/IEntity.h"
#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <QMargins>
#include <QSize>

#include <set>

class CDimensionDrawingMixinCollection;
class GeneralDimLocWidget;
class QPushButton;
class QVBoxLayout;
struct ContainerUpdateValues;

// The dock panel of one assembly, door, drawer or hardware item: its name, size and location
// and notes, each accepted edit one update command (which also shows a hidden item again),
// and the item's actions: delete, clone, clone and mirror behind a change to the item's
// container level, clone and space, and add to library. The kinds differ in their words and
// in how they find their item, its frame and its update command.
class ContainerItemForm : public AbstractDockablePanelForm
{
    Q_OBJECT
public:
    // What a kind of panel shows and accepts. The texts are translated in the context of
    // the class name, which is also the panel's object name and message group.
    struct Kind
    {
        const char* className;
        const char* title;
        const char* headerText;
        const char* headerAccessibleName;
        const char* targetItem;
        QSize initialSize;
        QMargins sizePageMargins;
        QMargins notesPageMargins;
        QSize endSpacer;
        std::set<int> sources;
        // Resize and Add Space are the panel's own; otherwise they stay disabled.
        bool resizeActions;
        // The project's dimension drawings decide the enabling in dimension mode, else the
        // current assembly's.
        bool projectDrawings;
        // Clone and mirror, too, runs at the container's level.
        bool mirrorAtContainerLevel;
    };

    GeneralDimLocWidget* getDimLocWidget() const override;
    QString getMessageGroup() const override;
    void ItemDeleteAction() override;
    bool holdsPendingEdit() const override;
    QWidget* refusedEditor() const override;

public slots:
    void setDefaults() override;
    void onAddToLibrary();
    void onDelete();
    void onClone();
    void onCloneAndSpace();
    void onCloneAndMirror();
    // Toggles the imperial display of the size section and applies it to the item.
    void switchUnits();
    void onBlinking(QColor* p_pColor) override;

protected:
    ContainerItemForm(const Kind& kind, QWidget* parent);
    // The derived constructor's last step: the first load (or disabling) from the model.
    void loadFirstTime();

    // The item the panel shows, or null; the identifier is filled when given.
    virtual IEntity* currentItem(ItemIdentifier* identifier) const = 0;
    // The kind's part of a load: notes, the imperial display and settled flag, the
    // containers' origin and the container's size.
    virtual void loadItem(IEntity& item, IModel& model) = 0;
    struct UpdateCommand
    {
        ICommand* command;
        ContainerUpdateValues* values;
    };
    // A new update command holding every value of the item; the panel overwrites what it edits.
    virtual UpdateCommand newUpdateCommand(IEntity& item) const = 0;
    // False where the kind refuses the delete (the item is still shown).
    virtual bool mayDelete() const;

    ICommand* RealApply() override;
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override;
    bool FilterUpdateSources(eElementChangeSource source) const override;
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;
    bool applyFocusedEditor(QString& reason) override;

    // The frame of an item inside an assembly, door or drawer: the sums of its containers'
    // positions and its container's size.
    template <class Item>
    void loadFrameOf(const Item& item, const std::string& notes, bool imperial)
    {
        geometry::Vec3 origin;
        item.getParentAbsoluteCoords(origin.x, origin.y, origin.z);
        const IEntity* parent = item.getParent();
        loadFrame(notes, imperial, item.isFractionConverted(), origin,
                  parent ? parent->getDimensions() : geometry::Vec3{});
    }
    void loadFrame(const std::string& notes, bool imperial, bool settled, const geometry::Vec3& origin,
                   const geometry::Vec3& containerSize);

    QString kindText(const char* text) const;
    QPushButton* actionButton(const char* objectName) const;
    GeneralDimLocWidget* nameWidget() const { return m_nameWidget; }
    GeneralDimLocWidget* notesWidget() const { return m_notesWidget; }

private:
    void setupUi();
    void setEditable(bool editable);
    void load(IModel& model);
    void updateForDimensionMode(IModel& model, ActionDetails* details);
    // The command alone at the container's level, else behind the change to it (one undo step).
    ICommand* atContainerLevel(ICommand* command, const ItemIdentifier& identifier) const;
    void execute(ICommand* command);
    // Applies the edit of that section alone.
    void applySection(GeneralDimLocWidget* edited);
    // The name, size or notes section that holds the keyboard focus, or null.
    GeneralDimLocWidget* focusedSection() const;

    const Kind& m_kind;
    GeneralDimLocWidget* m_nameWidget = nullptr;
    GeneralDimLocWidget* m_sizeWidget = nullptr;
    GeneralDimLocWidget* m_notesWidget = nullptr;
    QWidget* m_actionsPage = nullptr;
    // The section whose edit is being applied; the size section outside applySection.
    GeneralDimLocWidget* m_applying = nullptr;
};
