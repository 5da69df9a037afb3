/*
 * Builds the resize popup's widgets on a grid of two columns: a position row, a size row and the
 * Apply button. Both number boxes come from one helper and differ only in name and allowed range.
 * The form is the parent of the widgets and owns them.
 */
#include "MainView/Ui_EditResizeDialogClass.h"

#include "Utils/EditLimits.h"
#include "Widgets/CalculatorSpinBox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char* kContext = "EditResizeDialogClass";
constexpr int kDecimals = EditLimits::kLengthDecimals;

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// The lower bound is the range's own lowest value, while the upper one is worked out for the same
// number of decimals that the box shows.
FractionSpinBox* lengthBox(QWidget* form, const char* name, const EditLimits::Range& range)
{
    auto* box = new CalculatorSpinBox(form);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(kDecimals);
    box->setRange(range.lowest, EditLimits::highestShown(range, kDecimals));
    return box;
}

} // namespace

void Ui_EditResizeDialogClass::setupUi(QWidget* form)
{
    form->setObjectName(QString::fromLatin1(kContext));
    form->resize(219, 110);
    form->setWindowTitle(translated("Edit Resize"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    lblResizePos = new QLabel(translated("Left"), form);
    lblResizePos->setObjectName(QStringLiteral("lblResizePos"));
    gridLayout->addWidget(lblResizePos, 0, 0);
    frSpBxResizePos = lengthBox(form, "frSpBxResizePos", EditLimits::kPosition);
    gridLayout->addWidget(frSpBxResizePos, 0, 1);
    lblResizeDim = new QLabel(translated("Width"), form);
    lblResizeDim->setObjectName(QStringLiteral("lblResizeDim"));
    gridLayout->addWidget(lblResizeDim, 1, 0);
    frSpBxResizeDim = lengthBox(form, "frSpBxResizeDim", EditLimits::kLength);
    gridLayout->addWidget(frSpBxResizeDim, 1, 1);
    btnOk = new QPushButton(translated("Apply"), form);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAccessibleName(QStringLiteral("primaryButton"));
    btnOk->setDefault(true);
    // Row 2, column 0, one row high and two columns wide, so Apply runs under both labels and
    // boxes.
    gridLayout->addWidget(btnOk, 2, 0, 1, 2);
}
