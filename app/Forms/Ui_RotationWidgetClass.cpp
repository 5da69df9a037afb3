/*
 * Builds the rotation panel in one column: quick turns, three axis blocks and the closing buttons.
 * setupUi runs the same helper for each axis, which creates the widgets from a row of names and
 * returns them through references into the public members. Nothing is connected here, so the panel
 * that uses the form must tie each spin box to its slider and handle the buttons.
 */
#include "Forms/Ui_RotationWidgetClass.h"

#include "Widgets/NumberSpinBox.h"
#include "Utils/EditLimits.h"
#include "ui/widgets/RotationAnglesSlider.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// All captions are looked up under this context; changing it detaches them from their
// translations.
constexpr const char* kContext = "RotationWidgetClass";

QString text(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// Captions arrive already translated, as in button below; only the object name and the style name
// are converted here.
QLabel* label(QWidget* form, const char* name, const QString& caption, const char* style)
{
    auto* made = new QLabel(caption, form);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString::fromLatin1(style));
    return made;
}

QPushButton* button(QWidget* form, const char* name, const QString& caption, const char* style)
{
    auto* made = new QPushButton(caption, form);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString::fromLatin1(style));
    return made;
}

// The names for one axis, filled by position in setupUi. All fields have the same type, so two
// swapped entries still compile and merely end up on the wrong widget.
struct AxisRow
{
    const char* layout;
    const char* picture;
    const char* pixmap;
    const char* spinBox;
    const char* button;
    const char* slider;
};

// One axis: its picture, the angle spin box and the Rotate button in a row, the slider below.
void addAxis(QWidget* form, QVBoxLayout* column, const AxisRow& row, NumberSpinBox*& spinBox, QPushButton*& rotate,
             RotationAnglesSlider*& slider)
{
    // The line has no parent until addLayout puts it into the column; the widgets belong to the
    // form from the start.
    auto* line = new QHBoxLayout;
    line->setObjectName(QString::fromLatin1(row.layout));
    auto* picture = new QLabel(form);
    picture->setObjectName(QString::fromLatin1(row.picture));
    // The fixed size keeps the three rows aligned, even if a picture fails to load and the label
    // stays blank.
    picture->setFixedSize(60, 60);
    picture->setPixmap(QPixmap(QString::fromLatin1(row.pixmap)));
    picture->setAlignment(Qt::AlignCenter);
    line->addWidget(picture);
    // An angle in whole degrees; the panel follows it as it is typed.
    spinBox = new NumberSpinBox(0, EditLimits::kWholeDegrees.lowest, EditLimits::kWholeDegrees.highest, form);
    spinBox->setObjectName(QString::fromLatin1(row.spinBox));
    // With keyboard tracking on, valueChanged comes with each valid keystroke: typing 45 reports 4
    // and then 45.
    spinBox->setKeyboardTracking(true);
    spinBox->setMaximumWidth(50);
    line->addWidget(spinBox);
    // The expanding spacer pushes the Rotate button to the right edge.
    line->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    rotate = button(form, row.button, text("Rotate"), "tertiaryButton");
    line->addWidget(rotate);
    column->addLayout(line);

    slider = new RotationAnglesSlider(Qt::Horizontal, form);
    slider->setObjectName(QString::fromLatin1(row.slider));
    slider->setAccessibleName(QStringLiteral("styledSlider"));
    slider->setMaximum(330);
    // The slider goes into the column, not the line, so it spans the full width under its row.
    column->addWidget(slider);
}

} // namespace

// Expects a form without a layout, and must run before any of the public pointers is used.
void Ui_RotationWidgetClass::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("RotationWidgetClass"));
    form->setWindowTitle(text("Rotation"));
    auto* column = new QVBoxLayout(form);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(15, 15, 15, 15);

    column->addWidget(label(form, "label_2", text("Quick"), "sectionHeaderLabel"));
    auto* quick = new QGridLayout;
    quick->setObjectName(QStringLiteral("gridLayout_3"));
    buttonRotateLeft90 = button(form, "buttonRotateLeft90", QString(), "iconButton");
    buttonRotateRight90 = button(form, "buttonRotateRight90", QString(), "iconButton");
    buttonRotate180 = button(form, "buttonRotate180", QString(), "iconButton");
    const char* const names[] = {"label_3", "label_4", "label_5"};
    // The degree signs are read as UTF-8 by translate, so this source has to stay in that
    // encoding.
    const QString captions[] = {text("Rotate left 90°"), text("Rotate right 90°"), text("Rotate 180°")};
    // The pointers are copied here, so the three buttons must already exist.
    QPushButton* const quickButtons[] = {buttonRotateLeft90, buttonRotateRight90, buttonRotate180};
    // The three arrays run in step and the index is the grid column: for 2, buttonRotate180 lands
    // in row 0 and its caption label_5 below it in row 1.
    for (int i = 0; i < 3; ++i) {
        quick->addWidget(quickButtons[i], 0, i, Qt::AlignCenter);
        quick->addWidget(label(form, names[i], captions[i], "lineEditTagLabel"), 1, i, Qt::AlignCenter);
    }
    column->addLayout(quick);
    column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    column->addWidget(label(form, "label", text("Set rotation angle"), "sectionHeaderLabel"));
    // The blocks appear in the order of these calls, and each call must pass the three members of
    // its own axis.
    addAxis(form, column,
            {"horizontalLayout_3", "label_x", ":/icons/rotate/rotate_x.svg", "rotationAngleXSpinBox", "rotateXButton",
             "rotationAngleAroundXAxisSlider"},
            rotationAngleXSpinBox, rotateXButton, rotationAngleAroundXAxisSlider);
    addAxis(form, column,
            {"horizontalLayout_4", "label_y", ":/icons/rotate/rotate_z.svg", "rotationAngleYSpinBox", "rotateYButton",
             "rotationAngleAroundYAxisSlider"},
            rotationAngleYSpinBox, rotateYButton, rotationAngleAroundYAxisSlider);
    addAxis(form, column,
            {"horizontalLayout_5", "label_z", ":/icons/rotate/rotate_y.svg", "rotationAngleZSpinBox", "rotateZButton",
             "rotationAngleAroundZAxisSlider"},
            rotationAngleZSpinBox, rotateZButton, rotationAngleAroundZAxisSlider);
    // This spacer takes the spare height, so the closing buttons stay at the bottom when the panel
    // grows.
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* actions = new QHBoxLayout;
    actions->setObjectName(QStringLiteral("horizontalLayout"));
    // Equal expanding spacers on both sides keep Cancel and Done centred.
    actions->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancelButton = button(form, "cancelButton", text("Cancel"), "cancelButton");
    doneButton = button(form, "doneButton", text("Done"), "primaryButton");
    actions->addWidget(cancelButton);
    actions->addWidget(doneButton);
    actions->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(actions);
}
