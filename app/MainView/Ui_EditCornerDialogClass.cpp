/*
 * Builds the corner popup's widgets in code: three rows of label and number box in a grid, a row
 * with Copy and Paste, then Apply and the rotate button below. The helpers in the unnamed
 * namespace create one widget each, and the row helpers also place it in the grid. The widgets are
 * children of the form, which deletes them with itself, so the member pointers only borrow them.
 */
#include "MainView/Ui_EditCornerDialogClass.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Serves both as the translation context and as the form's object name. Changing it also changes
// the key under which translations are looked up.
constexpr const char* kContext = "EditCornerDialogClass";
constexpr int kDecimals = EditLimits::kLengthDecimals;

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

QLabel* rowLabel(QWidget* form, QGridLayout* grid, int row, const char* name, const char* text)
{
    auto* label = new QLabel(translated(text), form);
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(label, row, 0);
    return label;
}

// Puts the box in column 1, beside the label that rowLabel puts in column 0 of the same row.
FractionSpinBox* rowBox(QWidget* form, QGridLayout* grid, int row, const char* name)
{
    auto* box = new CalculatorSpinBox(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(kDecimals);
    // A corner lies where its item does, either side of the origin.
    box->setRange(-EditLimits::highestShown(EditLimits::kPosition, kDecimals),
                  EditLimits::highestShown(EditLimits::kPosition, kDecimals));
    grid->addWidget(box, row, 1);
    return box;
}

// The style goes into the accessible name and not the object name, since several buttons share
// one: Copy, Paste and rotate all carry "secondaryButton".
QPushButton* button(QWidget* form, const char* name, const char* text, const char* style)
{
    auto* made = new QPushButton(translated(text), form);
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(QString::fromLatin1(style));
    return made;
}

} // namespace

void Ui_EditCornerDialogClass::setupUi(QWidget* form)
{
    form->setObjectName(QString::fromLatin1(kContext));
    form->resize(217, 175);
    form->setWindowTitle(translated("Edit Corner"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addLayout below hands it to the vertical layout, as happens with
    // the button row.
    gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lblFirstDim = rowLabel(form, gridLayout, 0, "lblFirstDim", "Left");
    frSpBxFirstDim = rowBox(form, gridLayout, 0, "frSpBxFirstDim");
    lblSecDim = rowLabel(form, gridLayout, 1, "lblSecDim", "Bottom");
    frSpBxSecDim = rowBox(form, gridLayout, 1, "frSpBxSecDim");
    lblThirdDim = rowLabel(form, gridLayout, 2, "lblThirdDim", "Front");
    frSpBxThirdDim = rowBox(form, gridLayout, 2, "frSpBxThirdDim");
    verticalLayout->addLayout(gridLayout);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    copyPushButton = button(form, "copyPushButton", "Copy", "secondaryButton");
    horizontalLayout->addWidget(copyPushButton);
    pastePushButton = button(form, "pastePushButton", "Paste", "secondaryButton");
    horizontalLayout->addWidget(pastePushButton);
    verticalLayout->addLayout(horizontalLayout);
    btnOk = button(form, "btnOk", "Apply", "primaryButton");
    btnOk->setDefault(true);
    verticalLayout->addWidget(btnOk);
    rotateButton = button(form, "rotateButton", "Rotate around this point", "secondaryButton");
    rotateButton->setDefault(true);
    verticalLayout->addWidget(rotateButton);
}
