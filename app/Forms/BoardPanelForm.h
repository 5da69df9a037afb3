#pragma once

#include "ui/dockable-tool-panel/AbstractDockablePanelForm.h"

#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include <QString>

#include <initializer_list>
#include <utility>

class CBoard;
class GeneralDimLocWidget;
class QVBoxLayout;
namespace BoardWidgets {
class GrainDirectionWidget;
class MaterialWidget;
class OrientationWidget2;
} // namespace BoardWidgets

// What the board panel and the board details panel share: the editors of one board's name,
// size and location, directions, material and notes, and what they do alike.
class BoardPanelForm : public AbstractDockablePanelForm
{
    Q_OBJECT
public:
    GeneralDimLocWidget* getDimLocWidget() const override;
    bool holdsPendingEdit() const override;
    QWidget* refusedEditor() const override;

    eDimensionNames getThicknessDirection() const;
    eDimensionNames getGrainDirection() const;
    void setThicknessDirection(eDimensionNames direction);
    void setGrainDirection(eDimensionNames direction);

public slots:
    void warningBoardWithAttributesChanges();
    void onBlinking(QColor* p_pColor) override;

protected:
    BoardPanelForm(QWidget* parent, eElementChangeSource boardType);

    // The board the panel edits, with its identifier when asked; null when there is none.
    virtual CBoard* currentBoard(ItemIdentifier* identifier = nullptr) const = 0;
    bool applyFocusedEditor(QString& reason) override;
    void onThicknessChanged();
    // Applies the edit of that section alone: the other sections give the board's own values, so
    // that a size refused or left disagreeing is never written with a name or notes; that size
    // stays shown, refused, for the user to mend or drop.
    void applySection(GeneralDimLocWidget* edited);

    // The sections in the panels' order, each added to the panel's layout; those returning a
    // layout hand back the section's own, named by the caller, for its spacing and margins.
    void addNameSection(QVBoxLayout* layout, const char* labelName);
    QVBoxLayout* addOrientationSection(QVBoxLayout* layout, const char* sectionLayoutName);
    QVBoxLayout* addSizeSection(QVBoxLayout* layout, const char* sectionLayoutName);
    QVBoxLayout* addMaterialSection(QVBoxLayout* layout, const char* foldoutName);
    void addActionsSection(QVBoxLayout* layout, std::initializer_list<std::pair<const char*, QString>> actions);
    void addNotesSection(QVBoxLayout* layout, const char* sectionLayoutName);
    // Once the sections are built: the editors' sections and the size warning.
    void setupEditors();
    // After the first load: every change of direction or material applied.
    void connectEditors();

    eElementChangeSource m_boardType;
    bool m_plainBoard = true;

    GeneralDimLocWidget* m_nameWidget = nullptr;
    GeneralDimLocWidget* m_sizeWidget = nullptr;
    GeneralDimLocWidget* m_notesWidget = nullptr;
    BoardWidgets::OrientationWidget2* m_orientationWidget = nullptr;
    BoardWidgets::GrainDirectionWidget* m_grainWidget = nullptr;
    BoardWidgets::MaterialWidget* m_materialWidget = nullptr;
    QWidget* m_actionsPage = nullptr;

private:
    // The name, size or notes section that holds the keyboard focus, or null.
    GeneralDimLocWidget* focusedSection() const;
};
