/*
 * Lays out the tile area above a right-aligned select button and turns tile events into two
 * requests, open a cabinet or import a model. The area holds the current tile, and the slots
 * translate its signals. An ordinary tile needs the button or an enter event to be reported, while
 * the import tile acts as soon as it is selected.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetSelectionScreen/CWASelectionScreen.h"

#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace CabinetBuilder {

CWASelectionScreen::CWASelectionScreen(QWidget* parent)
    : QWidget(parent), m_area(new CWAConfigPreviewArea(this)), m_btnSelect(new QPushButton(tr("Select Cabinet"), this))
{
    setObjectName(QStringLiteral("CWASelectionScreen"));
    resize(578, 448);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_area->setObjectName(QStringLiteral("scrollAreaCabinets"));
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setFrameShadow(QFrame::Plain);
    layout->addWidget(m_area);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_btnSelect->setObjectName(QStringLiteral("btnSelect"));
    m_btnSelect->setAccessibleName(QStringLiteral("primaryButton"));
    m_btnSelect->setEnabled(false);
    row->addWidget(m_btnSelect);
    layout->addLayout(row);

    auto* importTile = new CWAConfigPreviewWidget(false, tr("Import Model"), tr("Import new cabinet model"));
    importTile->setPixmap(QStringLiteral(":/icons/cabinet-wizard/import-model.svg"));
    // The id is stored before the signals are connected, so the slots can already tell this tile
    // from the others.
    m_importTileId = m_area->addStaticWidget(importTile);

    connect(m_area, &CWAConfigPreviewArea::previewSelected, this, &CWASelectionScreen::onPreviewSelected);
    connect(m_area, &CWAConfigPreviewArea::previewEntered, this, &CWASelectionScreen::onPreviewEntered);
    connect(m_btnSelect, &QPushButton::clicked, this, &CWASelectionScreen::onSelectClicked);
}

int CWASelectionScreen::addWidget(CWAConfigPreviewWidget* tile)
{
    return m_area->addWidget(tile);
}

CWAConfigPreviewWidget* CWASelectionScreen::getPreviewById(int id) const
{
    return m_area->getPreviewById(id);
}

int CWASelectionScreen::currentPreviewId() const
{
    return m_area->currentPreviewId();
}

void CWASelectionScreen::onPreviewSelected(int id)
{
    m_btnSelect->setEnabled(id != -1);
    // When a removal moves the selection onto the import tile, no import starts; only the button
    // state follows.
    if (id == m_importTileId && !m_area->selectingAfterRemoval())
        emit importClicked();
}

void CWASelectionScreen::onPreviewEntered(int id)
{
    m_btnSelect->setEnabled(id != -1);
    onSelectClicked();
}

void CWASelectionScreen::onSelectClicked()
{
    const int id = m_area->currentPreviewId();
    // The import tile has already sent importClicked on selection, so entering it or pressing the
    // button adds nothing.
    if (id != m_importTileId)
        emit previewSelected(id);
}

} // namespace CabinetBuilder
