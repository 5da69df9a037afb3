#pragma once

#include "Forms/IResizeSetupForm.h"
#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"
#include "ui/resize/Ui_ResizeForm.h"

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <QPointer>

#include <memory>
#include <unordered_map>

class EntryGuard;
class FractionSpinBox;
class IEntity;
class QMenu;
class ShrinkStretchManager;

// The dock panel that stretches or shrinks the current assembly along one dimension at the
// shrink and stretch tool's cutting plane, or adds space at one of its faces, by a typed or slid
// amount. It computes amounts and limits from the container's box and the project's size, moves
// the plane, and hands each action to the tool, which builds and runs the command. The panel
// holds the container by its identifier: when the container goes, its action is disabled.
class ResizeForm : public AbstractDockablePanelForm, public IResizeSetupForm
{
    Q_OBJECT

public:
    using Parameters = IResizeSetupForm::Parameters;

    enum SliderMode
    {
        NoSliderMode = 0,
        NewValueMode = 1,
        AmountMode = 2,
        CuttingPlaneMode = 3
    };
    enum ResizeMode
    {
        NoResizeMode = 0,
        Shrink = 1,
        Stretch = 2
    };
    struct SpinBoxMetadata
    {
        QLabel* label;
        SliderMode sliderMode;
    };

    explicit ResizeForm(QWidget* parent = nullptr);
    ~ResizeForm() override;

    void init(const Parameters& parameters) override;
    QString getMessageGroup() const override;
    QSize sizeHint() const override;

    void setFractionalRepresentation(bool fractional);
    void setNewSizeValue(double value);
    double getNewSizeValue() const;
    void setResizeStepValue(double value);
    double getResizeStepValue() const;
    void setCuttingPlaneValue(double value);
    double getCuttingPlaneValue() const;
    double planeStep() const { return m_planeStep; }

signals:
    void finished();

public slots:
    void onDirectionChanged(int id);
    void onSetShrinkResizeMode();
    void onSetStretchResizeMode();
    void onDesiredSizeValueChanged(double value);
    void onResizeStepChanged(double value);
    void onCuttingPlaneChanged(double value);
    void onSliderValueChanged(int position);
    void onAction();
    void onCancel();
    void onSliderStepChanged();
    void onPlaneUpdated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    ICommand* RealApply() override { return nullptr; }
    // Only notices that the container has gone.
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }

private:
    void setupUserInterface();
    void generateContextMenu();
    void connectToManager();
    void disconnectFromManager();
    void onDimensionChanged(eDimensionNames dimension, bool keepAmount);
    void setSliderMode(SliderMode mode);
    void configureSlider();
    void updateSlider();
    void updateSlider(double value);
    void updateCuttingPlane(double value);
    bool isManuallyUpdated() const { return m_manualUpdate > 0; }

    // The container named at the start, null when it no longer exists.
    IEntity* container() const;
    eDimensionNames currentDimension() const;
    bool currentIsLowerEnd() const;
    // [c, c + d] of the container along the direction's dimension; [0, 0] for no direction.
    std::pair<double, double> findDimensionInterval(int id) const;
    double findDimensionSize() const;
    double findAvailableSpace(bool includeSize) const;
    double amountLimit() const;
    bool isResizingPossible() const;
    bool shrinking() const { return m_resizeMode == Shrink; }
    void setActionEnabled(bool enabled);
    void writeError(const QString& text);
    FractionSpinBox* boxOf(SliderMode mode) const;

    Ui_ResizeForm m_ui;
    Parameters m_parameters;
    ItemIdentifier m_containerId;
    QPointer<ShrinkStretchManager> m_manager;
    // Above zero while the panel writes its own boxes or slider: their slots then return at once.
    qint64 m_manualUpdate = 0;
    int m_currentDirection = -1;
    SliderMode m_sliderMode = NoSliderMode;
    ResizeMode m_resizeMode = NoResizeMode;
    std::unordered_map<QObject*, SpinBoxMetadata> m_spinBoxes;
    double m_planeStep = 1.0;
    EntryGuard* m_entries = nullptr;
    bool m_actionWanted = false;
    std::unique_ptr<QMenu> m_stepMenu;
};
