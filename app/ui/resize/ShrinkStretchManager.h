#pragma once

#include "MainView/IShrinkStretchManager.h"
#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <OgreVector.h>

#include <QPointer>

class CNestedCommands;
class OgreForm;

namespace ShrinkStretchRoutines {
struct StretchPlane;
}

namespace render {
class Assembly;
}

// The resize tool of containers: keeps a stretch plane inside the current container (a box in
// the container's frame, flat across its orientation), shows it with its six handles on the
// container's render object, and stretches, shrinks or batch-moves the container's contents at
// it as one command each. It follows the model's current item while its mode is on or a
// container handle is dragged, and holds the container by its identifier only, so a container
// that goes (an undo, another project) releases the plane. Never shown.
class ShrinkStretchManager : public CAbstractForm, public IShrinkStretchManager
{
    Q_OBJECT

public:
    explicit ShrinkStretchManager(QWidget* parent = nullptr);
    ~ShrinkStretchManager() override;

    // The one manager the main window owns; null before it is made or after it is gone.
    static ShrinkStretchManager* instance();
    static void install(ShrinkStretchManager* manager);

    // The main view form whose dimension drawings stay put during a handle drag; may be null.
    void setViewForm(OgreForm* form);

    void toggleShrinkStretch(bool on) override;
    void toggleShrinkStretchAndBatchMove() override;
    bool isShrinkStretchToggled() const;
    bool isBatchMoveToggled() const;

    // The entity the container identifier names, or null.
    IEntity* getEntity() const override;
    void detectCurrentEntity();
    void updatePlane();
    void updatePlanePosDim();
    void repaintAssembly(render::Assembly* assembly);
    render::Assembly* getRenderAssembly() const;

    void setPlane(const Ogre::Vector3& position, const Ogre::Vector3& size);
    void updatePlanePos(eDimensionNames dimension, double value);
    const Ogre::Vector3& planePos() const { return m_planePosition; }
    const Ogre::Vector3& planeDims() const { return m_planeSize; }
    const Ogre::Vector3& entityDims() const { return m_containerSize; }
    const Ogre::Vector3& amountPos() const { return m_amountPosition; }
    const Ogre::Vector3& amountDims() const { return m_amountSize; }
    // The container's position in its assembly frame; zero without a container.
    Ogre::Vector3 entityPos() const;
    void setPlaneOrientation(eDimensionNames orientation);
    eDimensionNames getPlaneOrientation() const { return m_orientation; }
    bool getResizeMode() const { return m_resizeMode; }
    const Ogre::Vector3& getResizeDirection() const { return m_resizeDirection; }

    // Positive amounts stretch, negative ones shrink, at the plane along its orientation; the
    // container grows or shrinks at its lower end when lowerEnd is set. False only when the
    // controller refused the command (its messages are shown).
    bool stretchEntity(double amount, bool lowerEnd);
    bool shrinkEntity(bool resizeContainer, double amount, bool lowerEnd);

    // A container handle drag: its start, each step (one command each) and its finish, which
    // joins the drag's accepted steps into one undo step.
    void toggleResizePoint(const Ogre::Vector3& direction) override;
    bool resizeEntity(float amount) override;
    void finishResize() override;
    // A drag of one of the plane's handles: the far ones grow the plane, the near ones move it.
    void resizePlane(const Ogre::Vector3& direction, float amount) override;

signals:
    void planeUpdated();

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource source) const override;

private:
    // The container while one is held and it still exists.
    IEntity* heldContainer() const;
    static IEntity* candidateContainer();
    void follow(IEntity& container);
    void release();
    void switchOn(bool batchMove, const QString& hiddenBoardsText);
    // The slider step of the current panel for the orientation; 0 or less means none.
    float sliderStep() const;
    ShrinkStretchRoutines::StretchPlane stretchPlane(IEntity& container) const;
    bool execute(std::unique_ptr<CNestedCommands> nested);

    Ogre::Vector3 m_planePosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_planeSize = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_containerSize = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_amountPosition = Ogre::Vector3::ZERO;
    Ogre::Vector3 m_amountSize = Ogre::Vector3::ZERO;
    // Kept when the container is released, so that the next switch on finds it.
    ItemIdentifier m_containerId;
    bool m_holding = false;
    eDimensionNames m_orientation = eWidth;
    bool m_repaintSuppressed = false;
    bool m_resizeMode = false;
    Ogre::Vector3 m_resizeDirection = Ogre::Vector3::ZERO;
    // The controller's command counter when the current container drag started.
    static constexpr int kNoDrag = -2;
    int m_dragStartCounter = kNoDrag;
    QPointer<OgreForm> m_viewForm;
};
