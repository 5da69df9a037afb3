/*
 * Collects the names already taken, proposes a free one and checks the text on each change. The
 * list of names is read once, in the constructor, and serves both the proposal and the later
 * checks.
 */
#include "Dimensioning/GetDimName.h"

#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/IDimensionDrawing.h"
#include "commands/CController.h"
#include "ui/drawing-reports/shop-drawings/DrawingCell.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

GetDimName::GetDimName(int viewType, const QString& baseName, const QString& suffix, const QString& title,
                       QWidget* parent)
    : QDialog(parent), mViewType(viewType)
{
    mUi.setupUi(this);
    setWindowTitle(title);
    // The names must be read before the proposal is made, or it could pick a taken one.
    getDrawingsNames();
    createInitialName(baseName, suffix);
    connect(mUi.nameEdit, &QLineEdit::textChanged, this, &GetDimName::onTextChanged);
    // The proposal was set before the signal was connected, so the first check is made by hand.
    onTextChanged();
}

void GetDimName::getDrawingsNames()
{
    const CDimensionDrawingMixinCollection* drawings =
        getDrawingCollection(CController::getController()->accessModel());
    int id = -1;
    // Without a collection the loop does not run, and every name that is not empty counts as free.
    for (int n = 0; drawings && n < drawings->dimensionDrawings().size(); ++n) {
        const IDimensionDrawing* each = drawings->getDimensionDrawingByNumber(n, id);
        if (each && (mViewType < 0 || each->getViewType() == mViewType))
            mUsedNames << QString::fromStdString(each->getName());
    }
}

void GetDimName::createInitialName(const QString& baseName, QString suffix)
{
    if (!suffix.isEmpty())
        suffix = QLatin1Char(' ') + suffix;
    const QString stem = baseName + QLatin1Char('_') + DrawingCell::viewName(mViewType) +
                         QLatin1Char('_');
    int number = 1;
    // The suffix is part of the comparison. With base "Wall", view name "Front" and "Wall_Front_1"
    // taken, the proposal is "Wall_Front_2"; with suffix "A" it is "Wall_Front_1 A", as that name
    // is still free.
    QString candidate = stem + QString::number(number) + suffix;
    while (mUsedNames.contains(candidate, Qt::CaseSensitive))
        candidate = stem + QString::number(++number) + suffix;
    mUi.nameEdit->setText(candidate);
}

void GetDimName::onTextChanged()
{
    const QString name = mUi.nameEdit->text();
    QString error;
    if (name.isEmpty())
        error = QStringLiteral("Dimension name cannot be empty!");
    else if (mUsedNames.contains(name, Qt::CaseSensitive))
        error = QStringLiteral("Name already exists!");
    mUi.errorLabel->setText(error);
    mUi.OKButton->setEnabled(error.isEmpty());
}

QString GetDimName::getName() const
{
    return mUi.nameEdit->text();
}
