#include "MultiEdgeJoineryForm.h"

#include "JoineryDadoSetupPage.h"
#include "JoineryDefaults.h"
#include "JoineryForm.h"
#include "JoineryMiterSetupPage.h"
#include "JoineryPreview.h"
#include "JoineryRabbetSetupPage.h"
#include "JoineryTenonSetupPage.h"
#include "JoineryTongueSetupPage.h"
#include "MultiEdgeJoinerySetupPage.h"
#include "SideSwitch.h"

#include "Board.h"
#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IModel.h"
#include "Model/eJoineryType.h"
#include "Scene/PreviewLayout.h"
#include "Utils/ResourceLoader.h"
#include "Widgets/TabBar.h"
#include "commands/CController.h"
#include "ui/dockable-tool-panel/Messaging.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

namespace {
const char* const kDeformedMessage = "Action cannot be applied because joinery would be deformed.";
const char* const kCappedMessage = "Joinery goes on the first four of the selected edges; the others keep theirs.";
constexpr double kCentringTolerance = 0.0001;
constexpr int kMargin = 15;

IModel* currentModel()
{
    return CController::getController()->accessModel();
}
} // namespace

QColor MultiEdgeJoineryForm::slotColour(AbstractMultiEdgeSetupPage::Slot slot)
{
    switch (slot) {
    case AbstractMultiEdgeSetupPage::EdgeA: return QColor(255, 0, 127);
    case AbstractMultiEdgeSetupPage::EdgeB: return QColor(178, 0, 255);
    case AbstractMultiEdgeSetupPage::EdgeC: return QColor(255, 127, 0);
    case AbstractMultiEdgeSetupPage::EdgeD: return QColor(0, 178, 255);
    }
    return QColor();
}

MultiEdgeJoineryForm::MultiEdgeJoineryForm(QWidget* parent)
    : AbstractDockablePanelForm(parent)
{
    setupUserInterface();
    for (int tab = TenonTab; tab < TabCount; ++tab) {
        AbstractMultiEdgeJoinerySetupPage* page = m_pages[tab];
        connect(page, &AbstractSetupPage::updatePreview, this, &MultiEdgeJoineryForm::updatePreview);
        connect(page, &AbstractSetupPage::enableSaving, this, &MultiEdgeJoineryForm::onEnableSaving);
        connect(page, &AbstractSetupPage::showMessage, this, &MultiEdgeJoineryForm::onShowMessage);
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    connect(m_cancelButton, &QPushButton::clicked, this, &MultiEdgeJoineryForm::onCancel);
    connect(m_saveButton, &QPushButton::clicked, this, &MultiEdgeJoineryForm::onSave);
    connect(m_tabBar, &TabBar::tabSelected, this, &MultiEdgeJoineryForm::onJoineryTypeChanged);
    utilities::ResourceLoader::loadAndApplyStylesheets(
        this, {QStringLiteral(":/styles/common"), QStringLiteral(":/styles/multi-edge-joinery-form"),
               QStringLiteral(":/styles/tab-bar"), QStringLiteral(":/styles/right-panels")});
}

void MultiEdgeJoineryForm::setupUserInterface()
{
    setObjectName(QStringLiteral("MultiEdgeJoineryForm"));
    setWindowTitle(tr("Joinery"));
    resize(320, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_6"));
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_tabBar = new TabBar(this);
    m_tabBar->setObjectName(QStringLiteral("tabBarWidget"));
    layout->addWidget(m_tabBar);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("joinerySettingsStackedWidget"));
    m_stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    auto* empty = new QWidget;
    empty->setObjectName(QStringLiteral("emptyPage"));
    m_stack->addWidget(empty);
    m_pages[TenonTab] = new MultiEdgeJoinerySetupPage(new JoineryTenonSetupPage);
    m_pages[TenonTab]->setObjectName(QStringLiteral("tenonPage"));
    m_pages[TongueTab] = new MultiEdgeJoinerySetupPage(new JoineryTongueSetupPage);
    m_pages[TongueTab]->setObjectName(QStringLiteral("tonguePage"));
    m_pages[MiterTab] = new MultiEdgeJoinerySetupPage(new JoineryMiterSetupPage);
    m_pages[MiterTab]->setObjectName(QStringLiteral("miterPage"));
    m_pages[DadoTab] = new MultiEdgeJoinerySetupPage(new JoineryDadoSetupPage);
    m_pages[DadoTab]->setObjectName(QStringLiteral("dadoPage"));
    m_pages[RabbetTab] = new MultiEdgeJoinerySetupPage(new JoineryRabbetSetupPage);
    m_pages[RabbetTab]->setObjectName(QStringLiteral("rabbetPage"));
    for (int tab = TenonTab; tab < TabCount; ++tab)
        m_stack->addWidget(m_pages[tab]);
    m_stack->setCurrentIndex(NoneTab);
    layout->addWidget(m_stack);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(0);
    m_saveButton = new QPushButton(tr("Save"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setAccessibleName(QStringLiteral("primaryButton"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_saveButton);
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    const char* const captions[] = {"None", "Tenon", "Tongue", "Miter", "Dado", "Rabbet"};
    for (int tab = NoneTab; tab < TabCount; ++tab)
        m_tabBar->addTab(tr(captions[tab]), tab);
}

QString MultiEdgeJoineryForm::getMessageGroup() const
{
    return QStringLiteral("MultiEdgeJoineryForm");
}

int MultiEdgeJoineryForm::getSelectedTab() const
{
    return m_stack->currentIndex();
}

AbstractMultiEdgeJoinerySetupPage* MultiEdgeJoineryForm::page(int tabID) const
{
    return tabID > NoneTab && tabID < TabCount ? m_pages[tabID] : nullptr;
}

void MultiEdgeJoineryForm::init(const Parameters& parameters)
{
    // The pages let go of the slot records before they are replaced.
    for (int tab = TenonTab; tab < TabCount; ++tab)
        m_pages[tab]->resetUI();
    m_parameters = parameters;
    m_capped = m_parameters.edgeSlots.size() > AbstractMultiEdgeSetupPage::kSlotCount;
    if (m_capped)
        m_parameters.edgeSlots.resize(AbstractMultiEdgeSetupPage::kSlotCount);
    m_pageValid = true;
    m_previewValid = true;
    for (int tab = TenonTab; tab < TabCount; ++tab)
        m_pages[tab]->setValueRepresentation(m_parameters.fractional);
    m_edgeColours.clear();
    m_edgeSlots.clear();
    for (std::size_t i = 0; i < m_parameters.edgeSlots.size(); ++i) {
        MultiEdgeSlotData& data = m_parameters.edgeSlots[i];
        const auto slot = static_cast<AbstractMultiEdgeSetupPage::Slot>(AbstractMultiEdgeSetupPage::EdgeA + i);
        data.colour = slotColour(slot);
        m_edgeColours[data.edgeIndex] =
            Ogre::ColourValue(data.colour.redF(), data.colour.greenF(), data.colour.blueF(), 1.0f);
        m_edgeSlots[data.edgeIndex] = slot;
        for (int tab = TenonTab; tab < TabCount; ++tab)
            m_pages[tab]->initSlot(slot, &data);
    }
    setupView();
    for (int tab = TenonTab; tab < TabCount; ++tab) {
        m_pages[tab]->updateUIForBoard(m_previewBoard);
        m_pages[tab]->setTotalThickness(m_parameters.thickness);
    }
    m_tabBar->selectTab(NoneTab);
    onJoineryTypeChanged(NoneTab);
    onShowMessage(QString());
    refreshSaveButton();
    adjustSize();
}

void MultiEdgeJoineryForm::setupView()
{
    m_previewBoard = nullptr;
    IModel* model = currentModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (!m_parameters.previewLayout || !board)
        return;
    m_parameters.previewLayout->setPreview(board);
    m_previewBoard = dynamic_cast<render::Board*>(m_parameters.previewLayout->getPreviewObject());
    updateSelection();
}

void MultiEdgeJoineryForm::showPage(int tabID)
{
    if (QWidget* current = m_stack->currentWidget())
        current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_stack->setCurrentIndex(tabID);
    m_stack->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    adjustSize();
}

void MultiEdgeJoineryForm::onJoineryTypeChanged(int tabID)
{
    if (tabID < 0 || tabID == m_stack->currentIndex())
        return;
    showPage(tabID);
    AbstractMultiEdgeJoinerySetupPage* current = page(tabID);
    if (current && current->isManuallyUpdated())
        return;
    m_pageValid = true;
    const int type = JoineryForm::mapTabIDToJoineryType(tabID);
    if (current) {
        for (const MultiEdgeSlotData& data : m_parameters.edgeSlots) {
            const CJoinery shown =
                JoineryDefaults::defaultJoinery(type, data.edgeLength, m_parameters.thickness, m_parameters.fractional);
            current->startManualUpdate();
            current->updateUIFromJoinery(m_edgeSlots.at(data.edgeIndex), shown);
            current->endManualUpdate();
        }
    }
    refreshSaveButton();
    updatePreview();
}

int MultiEdgeJoineryForm::getSelectedJoineryType() const
{
    const int orientation = m_previewBoard ? m_previewBoard->getBoardOrientation() : -1;
    switch (m_stack->currentIndex()) {
    case TenonTab: return eJoineryTenon;
    case TongueTab: return eJoineryTongueAndGroove;
    case DadoTab: return eJoineryDado;
    case MiterTab: return SideSwitch::miterType(m_pages[MiterTab]->isAlternativeSideSelected(), orientation);
    case RabbetTab: return SideSwitch::rabbetType(m_pages[RabbetTab]->isAlternativeSideSelected(), orientation);
    default: return eJoineryNone;
    }
}

const MultiEdgeSlotData* MultiEdgeJoineryForm::slotOf(int edgeIndex) const
{
    for (const MultiEdgeSlotData& data : m_parameters.edgeSlots)
        if (data.edgeIndex == edgeIndex)
            return &data;
    return nullptr;
}

bool MultiEdgeJoineryForm::createJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery,
                                               QString& message) const
{
    const int type = getSelectedJoineryType();
    AbstractMultiEdgeJoinerySetupPage* current = page(JoineryForm::mapJoineryTypeToTabID(type));
    if (!current) {
        joinery = JoineryDefaults::emptyJoinery(slot.edgeLength, m_parameters.thickness);
        return true;
    }
    CJoinery made;
    made.setJoineryType(type);
    made.setDimension({});
    double edgeLength = 0.0;
    if (!current->createJoineryFromUI(m_edgeSlots.at(slot.edgeIndex), made, edgeLength, message))
        return false;
    joinery.setJoineryType(made.getJoineryType());
    joinery.setDimension(made.getDimension());
    joinery.setOffset(made.getOffset());
    joinery.setLenght(made.getLenght());
    joinery.setVOffset(made.getVOffset());
    joinery.setHeigth(made.getHeigth());
    const double T = m_parameters.thickness;
    joinery.setIsHCentered(std::abs((edgeLength - joinery.getLenght()) * 0.5 - joinery.getOffset())
                           < kCentringTolerance);
    joinery.setIsVCentered(std::abs((T - joinery.getHeigth()) * 0.5 - joinery.getVOffset()) < kCentringTolerance);
    return true;
}

bool MultiEdgeJoineryForm::createAndVerifyJoineryFromUI(const MultiEdgeSlotData& slot, CJoinery& joinery,
                                                        QString& message) const
{
    return createJoineryFromUI(slot, joinery, message)
           && CModelVerificationRoutines::checkJoineryWithinBoard(&joinery, slot.edgeLength, m_parameters.thickness,
                                                                   message);
}

std::pair<bool, std::unique_ptr<CJoinery>> MultiEdgeJoineryForm::generateJoinery(int edgeIndex, QString& error)
{
    error.clear();
    const MultiEdgeSlotData* slot = slotOf(edgeIndex);
    if (!slot)
        return {true, nullptr};
    auto joinery = std::make_unique<CJoinery>(
        JoineryDefaults::defaultJoinery(getSelectedJoineryType(), slot->edgeLength, m_parameters.thickness,
                                        m_parameters.fractional));
    if (!createAndVerifyJoineryFromUI(*slot, *joinery, error))
        return {false, nullptr};
    if (joinery->getJoineryType() == eJoineryNone)
        return {true, nullptr};
    return {true, std::move(joinery)};
}

void MultiEdgeJoineryForm::updatePreview()
{
    IModel* model = currentModel();
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    QStringList errors;
    bool deformed = false;
    for (const MultiEdgeSlotData& slot : m_parameters.edgeSlots) {
        CJoinery joinery = JoineryDefaults::defaultJoinery(getSelectedJoineryType(), slot.edgeLength,
                                                           m_parameters.thickness, m_parameters.fractional);
        QString error;
        if (!createAndVerifyJoineryFromUI(slot, joinery, error)) {
            errors << QStringLiteral("%1: %2").arg(slot.edgeName, error);
            continue;
        }
        CEdge* edge = board ? board->getEdgeByIndex(slot.edgeIndex) : nullptr;
        if (!edge || !m_previewBoard || !m_parameters.previewLayout)
            continue;
        if (!JoineryPreview::draw(*m_previewBoard, m_parameters.previewLayout->graphicsHolder(), slot.edgeIndex,
                                  *edge, joinery))
            deformed = true;
    }
    onShowMessage(errors.join(QLatin1Char('\n')));
    m_previewValid = !deformed;
    refreshSaveButton();
    if (deformed)
        CController::getController()->prompt().warn(tr("Warning"), tr(kDeformedMessage));
    if (!m_previewBoard || !m_parameters.previewLayout)
        return;
    m_previewBoard->update(render::Object::Geometry);
    updateSelection();
    m_parameters.previewLayout->updateAllViews();
}

void MultiEdgeJoineryForm::updateSelection()
{
    if (!m_previewBoard)
        return;
    const int edges = static_cast<int>(m_previewBoard->outline().edges.size());
    for (int index = 0; index < edges; ++index) {
        const auto colour = m_edgeColours.find(index);
        const bool selected = colour != m_edgeColours.end();
        m_previewBoard->selectEdge(index, selected, selected ? colour->second : Ogre::ColourValue::White);
    }
}

void MultiEdgeJoineryForm::refreshSaveButton()
{
    m_saveButton->setEnabled(m_pageValid && m_previewValid);
}

void MultiEdgeJoineryForm::onEnableSaving(bool enable)
{
    m_pageValid = enable;
    refreshSaveButton();
}

void MultiEdgeJoineryForm::onShowMessage(const QString& message)
{
    eraseAllMessages();
    if (m_capped)
        writeMessage(Messaging::Warning, tr(kCappedMessage));
    if (!message.isEmpty())
        writeMessage(Messaging::Error, message);
}

void MultiEdgeJoineryForm::onSave()
{
    emit finished(true);
}

void MultiEdgeJoineryForm::onCancel()
{
    if (m_parameters.previewLayout)
        m_parameters.previewLayout->clearPreview();
    emit finished(false);
}

void MultiEdgeJoineryForm::forceCancel()
{
    onCancel();
}
