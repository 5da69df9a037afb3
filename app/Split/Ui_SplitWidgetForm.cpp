/*
 * Builds the split panel as three stacked sections: the orientation choice, the two location boxes
 * with their side buttons, and the action buttons. The helpers create a widget, name it and return
 * it, and setupUi stores it in the form's public pointers. Everything is a child of the given
 * widget or of a section inside it, so Qt deletes it along with them. The limits and side captions
 * set here are starting values that SplitWidget replaces.
 */
#include "Split/Ui_SplitWidgetForm.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kSideButtonWidth = 50;
constexpr int kLocationDecimals = 3;

QRadioButton* radio(QGroupBox* group, const char* name, const QString& text)
{
    auto* button = new QRadioButton(text, group);
    button->setObjectName(QString::fromLatin1(name));
    // The group must already have its layout, or this call would go through a null pointer.
    // Sharing the group as parent also makes the radio buttons exclusive.
    group->layout()->addWidget(button);
    return button;
}

QPushButton* sideButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setMaximumWidth(kSideButtonWidth);
    return button;
}

FractionSpinBox* location(QWidget* parent, const char* name)
{
    auto* box = new CalculatorSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Decimals go before the maximum because QDoubleSpinBox rounds its maximum to the decimals in
    // force.
    box->setDecimals(kLocationDecimals);
    // Until the assembly's size bounds it.
    box->setMaximum(EditLimits::highestShown(EditLimits::kLength, kLocationDecimals));
    return box;
}

} // namespace

void Ui_SplitWidgetForm::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("SplitWidgetForm"));
    form->resize(267, 151);
    auto* outer = new QVBoxLayout(form);

    orientationGroupBox = new QGroupBox(QObject::tr("Plane Orientation"), form);
    orientationGroupBox->setObjectName(QStringLiteral("orientationGroupBox"));
    // The constructor installs the layout on the group, which owns it, so the result is not kept.
    new QHBoxLayout(orientationGroupBox);
    LROrientationRadioButton = radio(orientationGroupBox, "LROrientationRadioButton", QObject::tr("Left-Right"));
    BTOrientationRadioButton = radio(orientationGroupBox, "BTOrientationRadioButton", QObject::tr("Bottom-Top"));
    FBOrientationRadioButton = radio(orientationGroupBox, "FBOrientationRadioButton", QObject::tr("Front-Back"));
    // Has to agree with the Left and Right captions below and with SplitWidget's initial eWidth.
    LROrientationRadioButton->setChecked(true);
    outer->addWidget(orientationGroupBox);

    locationGroupBox = new QGroupBox(QObject::tr("Plane Location"), form);
    locationGroupBox->setObjectName(QStringLiteral("locationGroupBox"));
    auto* row = new QHBoxLayout(locationGroupBox);
    LeftBottomFrontButton = sideButton(locationGroupBox, "LeftBottomFrontButton", QObject::tr("Left"));
    LeftBottomFrontSpinBox = location(locationGroupBox, "LeftBottomFrontSpinBox");
    RightTopBackButton = sideButton(locationGroupBox, "RightTopBackButton", QObject::tr("Right"));
    RightTopBackSpinBox = location(locationGroupBox, "RightTopBackSpinBox");
    row->addWidget(LeftBottomFrontButton);
    row->addWidget(LeftBottomFrontSpinBox);
    row->addWidget(RightTopBackButton);
    row->addWidget(RightTopBackSpinBox);
    outer->addWidget(locationGroupBox);

    // A widget and not a bare layout, so that the section can be hidden as a whole.
    buttonsWidget = new QWidget(form);
    buttonsWidget->setObjectName(QStringLiteral("buttonsWidget"));
    auto* buttons = new QHBoxLayout(buttonsWidget);
    buttons->addStretch();
    splitButton = new QPushButton(QObject::tr("Split"), buttonsWidget);
    splitButton->setObjectName(QStringLiteral("splitButton"));
    exitButton = new QPushButton(QObject::tr("Exit"), buttonsWidget);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    buttons->addWidget(splitButton);
    buttons->addWidget(exitButton);
    outer->addWidget(buttonsWidget);
}
