/*
 * Builds the resize panel's widgets and layouts in one pass and leaves pointers to them in the
 * public members. Small helpers make a label, a direction button or a length box as a child of the
 * form, and setupUi stacks what they return from top to bottom in one vertical layout. No signal
 * is connected here, so the user of the form wires the behaviour after setupUi. The members are
 * null until setupUi has run, and the widgets belong to the form.
 */
#include "ui/resize/Ui_ResizeForm.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/widgets/SwitchWidget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr const char* kContext = "ResizeForm";

// The form class is not a QObject and has no tr() of its own, so the lookup goes by a fixed
// context. It has to match the one in the QT_TRANSLATE_NOOP marks in setupUi, or those captions
// find no translation.
QString text(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// The style word is stored as the accessible name; no font or colour is set here.
QLabel* label(QWidget* form, const char* name, const QString& caption, const char* style)
{
    auto* made = new QLabel(caption, form);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString::fromLatin1(style));
    return made;
}

// A checkable direction button with its own picture for the off and the on state.
QPushButton* directionButton(QWidget* form, const char* side)
{
    auto* made = new QPushButton(form);
    made->setObjectName(QString::fromLatin1(side) + QStringLiteral("DirectionButton"));
    made->setAccessibleName(QStringLiteral("iconToggleButton"));
    made->setCheckable(true);
    // The side gives both the object name and the resource paths: left makes leftDirectionButton,
    // resize-to-left-icon.svg and resize-to-left-icon-checked.svg, so a new side needs pictures
    // named the same way.
    const QString off = QStringLiteral(":/icons/resize/resize-to-%1-icon.svg").arg(QString::fromLatin1(side));
    const QString on = QStringLiteral(":/icons/resize/resize-to-%1-icon-checked.svg").arg(QString::fromLatin1(side));
    QIcon icon;
    // Qt takes the On picture while the button is checked and the Off one otherwise, so no code
    // has to swap icons on a toggle.
    icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);
    made->setIcon(icon);
    made->setIconSize(QSize(32, 32));
    return made;
}

// The panel shows a length to thousandths.
constexpr int kLengthDecimals = 3;

FractionSpinBox* lengthBox(QWidget* form, const char* name)
{
    auto* made = new CalculatorSpinBox(form);
    made->setObjectName(QString::fromLatin1(name));
    made->setAlignment(Qt::AlignCenter);
    made->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // The decimals go first: a double spin box rounds its limits to the decimals in force, so a
    // maximum set earlier would be rounded to the default two places.
    made->setDecimals(kLengthDecimals);
    made->setMaximum(EditLimits::highestShown(EditLimits::kLength, kLengthDecimals));
    return made;
}

} // namespace

// Call it once, on a form that has no layout yet, since the outer layout installs itself on the
// form.
void Ui_ResizeForm::setupUi(QWidget* form)
{
    form->setWindowTitle(text("Resize"));
    form->resize(343, 358);
    auto* outer = new QVBoxLayout(form);
    outer->setContentsMargins(15, 15, 15, 15);

    directionSectionLabel = label(form, "directionSectionLabel", text("Resize Direction"), "sectionHeaderLabel");
    outer->addWidget(directionSectionLabel);

    auto* directions = new QGridLayout;
    directions->setObjectName(QStringLiteral("gridLayout"));
    directions->setSpacing(10);
    directionGroup = new QButtonGroup(form);
    directionGroup->setExclusive(true);
    // Three parallel lists in the same order; this one holds the addresses of the members so that
    // the loop can fill them.
    QPushButton** buttons[] = {&leftDirectionButton,  &topDirectionButton,    &frontDirectionButton,
                               &rightDirectionButton, &bottomDirectionButton, &backDirectionButton};
    const char* sides[] = {"left", "top", "front", "right", "bottom", "back"};
    const char* captions[] = {QT_TRANSLATE_NOOP("ResizeForm", "Left"),  QT_TRANSLATE_NOOP("ResizeForm", "Top"),
                              QT_TRANSLATE_NOOP("ResizeForm", "Front"), QT_TRANSLATE_NOOP("ResizeForm", "Right"),
                              QT_TRANSLATE_NOOP("ResizeForm", "Bottom"), QT_TRANSLATE_NOOP("ResizeForm", "Back")};
    for (int i = 0; i < 6; ++i) {
        *buttons[i] = directionButton(form, sides[i]);
        // Each button has its caption in the row below, so the two lines of buttons sit in rows 0
        // and 2. For i = 4, bottom, the button goes to row 2, column 1 and its caption to row 3,
        // column 1.
        const int row = i < 3 ? 0 : 2;
        directions->addWidget(*buttons[i], row, i % 3, Qt::AlignCenter);
        const QByteArray name = QByteArray(sides[i]) + "DirectionLabel";
        QLabel* caption = label(form, name.constData(), text(captions[i]), "elucidativeLabel");
        caption->setWordWrap(row == 2);
        directions->addWidget(caption, row + 1, i % 3, Qt::AlignCenter);
    }
    leftDirectionButton->setChecked(true);
    outer->addLayout(directions);

    resizeModeSwitcher = new SwitchWidget(form);
    resizeModeSwitcher->setObjectName(QStringLiteral("resizeModeSwitcher"));
    resizeModeSwitcher->setLeftLabel(text("Stretch"));
    resizeModeSwitcher->setRightLabel(text("Shrink"));
    outer->addWidget(resizeModeSwitcher);

    auto* amountRow = new QHBoxLayout;
    amountSectionLabel = label(form, "amountSectionLabel", text("Choose Amount"), "sectionHeaderLabel");
    amountRow->addWidget(amountSectionLabel);
    currentValueLabel = label(form, "currentValueLabel", text("Current Value:  "), "");
    currentValueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amountRow->addWidget(currentValueLabel);
    outer->addLayout(amountRow);

    auto* values = new QGridLayout;
    values->setObjectName(QStringLiteral("gridLayout_2"));
    auto* placeholder = new QWidget(form);
    placeholder->setObjectName(QStringLiteral("placeholderWidget"));
    values->addWidget(placeholder, 0, 2);
    newValueLabel = label(form, "newValueLabel", text("New Value"), "gridLabel");
    resizeStepLabel = label(form, "resizeStepLabel", text("Amount"), "gridLabel");
    cuttingPlaneLabel = label(form, "cuttingPlaneLabel", text("Cutting Plane"), "gridLabel");
    newValueSpinBox = lengthBox(form, "newValueSpinBox");
    resizeStepSpinBox = lengthBox(form, "resizeStepSpinBox");
    cuttingPlaneSpinBox = lengthBox(form, "cuttingPlaneSpinBox");
    resizeStepSpinBox->setValue(0);
    values->addWidget(newValueLabel, 1, 0);
    values->addWidget(resizeStepLabel, 1, 1);
    values->addWidget(cuttingPlaneLabel, 1, 2);
    values->addWidget(newValueSpinBox, 2, 0);
    values->addWidget(resizeStepSpinBox, 2, 1);
    values->addWidget(cuttingPlaneSpinBox, 2, 2);
    outer->addLayout(values);

    valueSlider = new QSlider(Qt::Horizontal, form);
    valueSlider->setObjectName(QStringLiteral("valueSlider"));
    valueSlider->setAccessibleName(QStringLiteral("styledSlider"));
    valueSlider->setToolTip(text("Right Mouse Click on Slider Arrow to Change Increment."));
    outer->addWidget(valueSlider);

    auto* actions = new QHBoxLayout;
    actionButton = new QPushButton(text("Resize"), form);
    actionButton->setObjectName(QStringLiteral("actionButton"));
    actionButton->setAccessibleName(QStringLiteral("primaryButton"));
    cancelButton = new QPushButton(text("Cancel"), form);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    actions->addWidget(actionButton);
    actions->addWidget(cancelButton);
    outer->addLayout(actions);

    // setTabOrder links one pair at a time, so the list is walked from the front and each widget
    // is put after its predecessor: twelve widgets give eleven calls, left to top first and action
    // to cancel last.
    QWidget* order[] = {leftDirectionButton, topDirectionButton,  frontDirectionButton, rightDirectionButton,
                        bottomDirectionButton, backDirectionButton, newValueSpinBox,    resizeStepSpinBox,
                        cuttingPlaneSpinBox, valueSlider,          actionButton,       cancelButton};
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
