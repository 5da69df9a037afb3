/*
 * Builds the editors a board panel is made of and passes their edits on. A derived form first adds
 * the sections, which create the widgets, then calls setupEditors and, after the first load,
 * connectEditors. From then on a new thickness direction goes to the controller as a command of
 * its own, while a new material or grain direction goes through VerifyAndApply. Name, size and
 * notes sit in three widgets of one class, and the keyboard focus tells which of them holds the
 * edit in progress.
 */
#include "Forms/BoardPanelForm.h"

#include "Forms/BoardPanelSupport.h"
#include "Forms/GeneralDimLocWidget.h"
#include "Forms/PanelSections.h"
#include "ui/dockable-tool-panel/ItemPanelSupport.h"
#include "ui/widgets/GrainDirectionWidget.h"
#include "ui/widgets/MaterialWidget.h"
#include "ui/widgets/OrientationWidget2.h"

#include "commands/IController.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The editor pointers stay null until the add functions have run, so the direction getters and
// setters must not be called on a form whose sections are not built yet.
BoardPanelForm::BoardPanelForm(QWidget* parent, eElementChangeSource boardType)
    : AbstractDockablePanelForm(parent), m_boardType(boardType)
{
}

GeneralDimLocWidget* BoardPanelForm::getDimLocWidget() const
{
    return m_sizeWidget;
}

eDimensionNames BoardPanelForm::getThicknessDirection() const
{
    return m_orientationWidget->thicknessDirection();
}

eDimensionNames BoardPanelForm::getGrainDirection() const
{
    return static_cast<eDimensionNames>(m_grainWidget->grainDirection());
}

// The labels of the size fields depend on the thickness direction, so both widgets are set
// together; setting only the first would leave the labels on the old direction. Needs the
// orientation and the size section.
void BoardPanelForm::setThicknessDirection(eDimensionNames direction)
{
    m_orientationWidget->setThicknessDirection(direction);
    m_sizeWidget->setOrientationLabels(direction);
}

void BoardPanelForm::setGrainDirection(eDimensionNames direction)
{
    m_grainWidget->setGrainDirection(direction);
}

// Connected to the size widget's sizeChanged. The flag starts as true, so no warning appears until
// a derived form has found its board not to be plain.
void BoardPanelForm::warningBoardWithAttributesChanges()
{
    if (!m_plainBoard)
        BoardPanelSupport::warnOfAttributes();
}

// The colour is read through the pointer at once, so it must not be null.
void BoardPanelForm::onBlinking(QColor* p_pColor)
{
    ItemPanelSupport::paintTexts(m_sizeWidget, *p_pColor);
}

// Sends the new direction as a command for this one board, without VerifyAndApply, so the other
// sections are not applied with it. With no current board nothing is sent.
void BoardPanelForm::onThicknessChanged()
{
    ItemIdentifier identifier;
    if (currentBoard(&identifier))
        GET_CONTROLLER()->orientationChangeCommand({identifier}, m_orientationWidget->thicknessDirection());
}

void BoardPanelForm::addNameSection(QVBoxLayout* layout, const char* labelName)
{
    auto* nameLabel = new QLabel(tr("Board Name"), this);
    nameLabel->setObjectName(labelName);
    nameLabel->setAccessibleName("formNameLabel");
    layout->addWidget(nameLabel);
    m_nameWidget = new GeneralDimLocWidget(this);
    m_nameWidget->setObjectName("nameWidget");
    layout->addWidget(m_nameWidget);
}

QVBoxLayout* BoardPanelForm::addOrientationSection(QVBoxLayout* layout, const char* sectionLayoutName)
{
    QWidget* orientationPage = PanelSections::foldout(layout, "orientationFoldoutWidget", "orientationContentWidget",
                                                      tr("Orientation"), false);
    auto* orientationLayout = new QVBoxLayout(orientationPage);
    orientationLayout->setObjectName(sectionLayoutName);
    m_orientationWidget = new BoardWidgets::OrientationWidget2(orientationPage);
    m_orientationWidget->setObjectName("orientationWidget");
    orientationLayout->addWidget(m_orientationWidget);
    m_grainWidget = new BoardWidgets::GrainDirectionWidget(orientationPage);
    m_grainWidget->setObjectName("grainDirectionWidget");
    m_grainWidget->setMinimumHeight(50);
    orientationLayout->addWidget(m_grainWidget);
    return orientationLayout;
}

QVBoxLayout* BoardPanelForm::addSizeSection(QVBoxLayout* layout, const char* sectionLayoutName)
{
    QWidget* sizePage = PanelSections::foldout(layout, "dimensionsFoldoutWidget", "dimensionsContentWidget",
                                               tr("Size & Location"), true);
    auto* sizeLayout = new QVBoxLayout(sizePage);
    sizeLayout->setObjectName(sectionLayoutName);
    m_sizeWidget = new GeneralDimLocWidget(sizePage);
    m_sizeWidget->setObjectName("sizeAndLocationWidget");
    sizeLayout->addWidget(m_sizeWidget);
    return sizeLayout;
}

// The button's object name matters here: connectEditors finds the button by it, so the two strings
// must stay the same.
QVBoxLayout* BoardPanelForm::addMaterialSection(QVBoxLayout* layout, const char* foldoutName)
{
    QWidget* materialPage = PanelSections::foldout(layout, foldoutName, "materialContentWidget", tr("Material"), false);
    auto* materialLayout = new QVBoxLayout(materialPage);
    materialLayout->setObjectName("verticalLayout_9");
    materialLayout->setSpacing(1);
    m_materialWidget = new BoardWidgets::MaterialWidget(materialPage);
    m_materialWidget->setObjectName("materialWidget");
    m_materialWidget->setMinimumHeight(50);
    materialLayout->addWidget(m_materialWidget);
    auto* materialRow = new QHBoxLayout;
    materialRow->setObjectName("horizontalLayout_3");
    materialRow->addStretch();
    QPushButton* viewAll = PanelSections::tertiaryButton(materialPage, "viewAllMaterialsButton", tr("Select material"));
    viewAll->setAccessibleName("linkLikeButton");
    materialRow->addWidget(viewAll);
    materialLayout->addLayout(materialRow);
    return materialLayout;
}

// In each pair the first part is the button's object name and the second its visible text. The
// buttons are not connected here; the page is kept because setupEditors passes it on.
void BoardPanelForm::addActionsSection(QVBoxLayout* layout,
                                       std::initializer_list<std::pair<const char*, QString>> actions)
{
    m_actionsPage = PanelSections::foldout(layout, "actionsFoldoutWidget", "actionsContentWidget", tr("Actions"), true);
    auto* actionsLayout = new QVBoxLayout(m_actionsPage);
    actionsLayout->setObjectName("verticalLayout");
    actionsLayout->setSpacing(1);
    for (const auto& action : actions)
        actionsLayout->addWidget(PanelSections::tertiaryButton(m_actionsPage, action.first, action.second));
}

void BoardPanelForm::addNotesSection(QVBoxLayout* layout, const char* sectionLayoutName)
{
    QWidget* notesPage = PanelSections::foldout(layout, "notesFoldoutWidget", "notesContentWidget", tr("Notes"), false);
    auto* notesLayout = new QVBoxLayout(notesPage);
    notesLayout->setObjectName(sectionLayoutName);
    m_notesWidget = new GeneralDimLocWidget(notesPage);
    m_notesWidget->setObjectName("notesWidget");
    m_notesWidget->setMinimumHeight(40);
    notesLayout->addWidget(m_notesWidget);
}

// Uses the name, size and notes widgets and the actions page without a null check, so those four
// sections must have been added before.
void BoardPanelForm::setupEditors()
{
    ItemPanelSupport::replaceActionsLayout(m_actionsPage);
    m_nameWidget->setupSections(GeneralDimLocWidget::kNameSection);
    m_nameWidget->setTargetItem(tr("Board"));
    m_sizeWidget->setupSections(GeneralDimLocWidget::kLocationAndSizeSection);
    m_sizeWidget->setStepButtonsVisibility(false);
    m_notesWidget->setupSections(GeneralDimLocWidget::kNotesSection);
    connect(m_sizeWidget, &GeneralDimLocWidget::sizeChanged, this, &BoardPanelForm::warningBoardWithAttributesChanges);
}

// Kept apart from setupEditors because these signals apply edits: connected before the first load,
// filling the widgets could itself be taken for a change by the user.
void BoardPanelForm::connectEditors()
{
    connect(findChild<QPushButton*>("viewAllMaterialsButton"), &QPushButton::clicked, m_materialWidget,
            &BoardWidgets::MaterialWidget::onViewAllMaterialsClicked);
    m_orientationWidget->setDimensionsSectionVisible(false);
    connect(m_orientationWidget, &BoardWidgets::OrientationWidget2::thicknessDirectionChanged, this,
            &BoardPanelForm::onThicknessChanged);
    connect(m_materialWidget, &BoardWidgets::MaterialWidget::materialChanged, this, &CAbstractForm::VerifyAndApply);
    connect(m_grainWidget, &BoardWidgets::GrainDirectionWidget::grainDirectionChanged, this,
            &CAbstractForm::VerifyAndApply);
}

GeneralDimLocWidget* BoardPanelForm::focusedSection() const
{
    return GeneralDimLocWidget::focusedOf({m_nameWidget, m_sizeWidget, m_notesWidget});
}

// The values are reset in the widgets' members and UpdateUI is not called, so the texts on screen
// are left alone. When the notes are edited, for example, box and name are taken back from the
// board, the typed notes stay, and VerifyAndApply then finds only the notes changed. With no
// current board nothing is reset, but VerifyAndApply still runs.
void BoardPanelForm::applySection(GeneralDimLocWidget* edited)
{
    if (CBoard* board = currentBoard()) {
        if (edited != m_sizeWidget)
            BoardPanelSupport::loadBox(*m_sizeWidget, *board);
        if (edited != m_nameWidget)
            m_nameWidget->m_name = QString::fromStdString(board->getName());
        if (edited != m_notesWidget)
            m_notesWidget->m_notes = QString::fromStdString(board->getBoardNotes());
    }
    VerifyAndApply();
}

// Returns false with the reason filled in when an edit is refused. Focus outside the three
// sections, on the material for instance, leaves nothing to apply and counts as success.
bool BoardPanelForm::applyFocusedEditor(QString& reason)
{
    // A size left refused while the user typed elsewhere in the panel stands first.
    if (!BoardPanelSupport::refusedSizeBesides(*m_sizeWidget, focusedSection(), reason))
        return false;
    GeneralDimLocWidget* section = focusedSection();
    return !section || section->applyFocusedEdit(reason);
}

// Only the focused section is asked; text typed in a section that has since lost the focus does
// not count as pending here.
bool BoardPanelForm::holdsPendingEdit() const
{
    const GeneralDimLocWidget* section = focusedSection();
    return section && section->holdsTypedText();
}

QWidget* BoardPanelForm::refusedEditor() const
{
    // The field a size refusal stands under, whichever field the user went on to.
    return m_sizeWidget->shownRefusalField();
}
