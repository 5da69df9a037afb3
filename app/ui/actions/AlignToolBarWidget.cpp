/*
 * Lays out the alignment buttons and the edge switch, and joins the two into one signal. A click
 * sends nothing but the button's id; the switch is read at that moment, so moving the switch alone
 * emits no signal.
 */
#include "ui/actions/AlignToolBarWidget.h"

#include "Utils/ResourceLoader.h"
#include "ui/widgets/SwitchWidget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kGridColumns = 3;

// Object names by AlignType value; the style sheet gives each its icon.
constexpr const char* kButtonNames[] = {
    "leftButton", "midXButton", "rightButton", "topButton", "midYButton",
    "bottomButton", "backButton", "midZButton", "frontButton",
};
}

AlignToolBarWidget::AlignToolBarWidget(QWidget* parent)
    : QWidget(parent)
    , m_buttons(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("alignToolBarWidget"));
    utilities::ResourceLoader::loadAndApplyStylesheet(this, QStringLiteral(":/styles/alignWidget"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Alignment"), this));
    auto* grid = new QGridLayout;
    addAlignmentButtons(grid);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(tr("Edge alignment is made to"), this));
    m_edgeSwitch = new SwitchWidget(this);
    m_edgeSwitch->setLeftLabel(tr("Inside"));
    m_edgeSwitch->setRightLabel(tr("Outside"));
    m_edgeSwitch->activateLeft(false);
    layout->addWidget(m_edgeSwitch);

    connect(m_buttons, &QButtonGroup::idClicked, this, [this](int id) {
        // The ids are AlignType values, which makes the cast valid, and the left side of the
        // switch is the one labelled Inside.
        emit alignTriggered(static_cast<AlignType>(id), m_edgeSwitch->leftChecked());
    });
}

void AlignToolBarWidget::addAlignmentButtons(QGridLayout* grid)
{
    // The value serves as name index, grid place and button id, so the enum must run without gaps
    // from 0 and match the order of kButtonNames. AlignBottom, 5, takes "bottomButton" and lands
    // in row 5 / 3 = 1, column 5 % 3 = 2.
    for (int value = AlignLeft; value <= AlignFront; ++value) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(kButtonNames[value]));
        button->setAutoFillBackground(true);
        button->setFlat(true);
        grid->addWidget(button, value / kGridColumns, value % kGridColumns);
        m_buttons->addButton(button, value);
    }
}
