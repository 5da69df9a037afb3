#pragma once

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <QWidget>

#include <array>
#include <list>
#include <memory>
#include <vector>

class CAssembly;
class CNestedCommands;
class IEntity;
class Ui_SplitWidgetForm;

// Cuts an assembly in two at a plane: the user picks the plane's orientation and distance
// from both faces and sees it on the render assembly; Split gives the items the plane crosses
// to a side (a dialog asks), then deletes the assembly and inserts its two trimmed copies,
// named with "_1" and "_2", and leaves split mode, all as one undo step.
class SplitWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAllSections = 7;

    explicit SplitWidget(QWidget* parent = nullptr);
    ~SplitWidget() override;

    const Ui_SplitWidgetForm& ui() const { return *m_ui; }
    eDimensionNames orientation() const { return m_orientation; }
    // The assembly last given, kept after it is let go.
    const ItemIdentifier& assemblyIdentifier() const { return m_identifier; }

    // The assembly to split (not owned); null clears the plane of the one before.
    void setAssembly(CAssembly* assembly);
    // Bit 0 the orientation, bit 1 the location, bit 2 the buttons.
    void setupSections(int mask);

    // The items on the lower side, on the upper side and crossed; true when any is crossed.
    bool getGroupedEntitiesInAssembly(std::list<IEntity*>& lowerSide, std::list<IEntity*>& upperSide,
                                      std::list<IEntity*>& crossed) const;
    CNestedCommands* createSplitCommands(CNestedCommands* commands, const std::list<IEntity*>& lowerSide,
                                         const std::list<IEntity*>& upperSide,
                                         const std::vector<ItemIdentifier>& lowerChosen,
                                         const std::vector<ItemIdentifier>& upperChosen) const;
    void adjustMaxValues();
    void drawPlane();

public slots:
    void onExit();
    void onSplit();
    void orientationChanged();
    void LBFchanged(double value);
    void RTBchanged(double value);

private:
    double sizeAlong() const;
    void setLocation(double lowerSide, double upperSide);
    void showPlane(const std::array<float, 3>& position, const std::array<float, 3>& size) const;

    std::unique_ptr<Ui_SplitWidgetForm> m_ui;
    eDimensionNames m_orientation = eWidth;
    CAssembly* m_assembly = nullptr;
    std::array<float, 3> m_size{0.0f, 0.0f, 0.0f};
    ItemIdentifier m_identifier;
};
