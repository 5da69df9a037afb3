#pragma once

#include "Dimensioning/Ui_GetDimNameClass.h"

#include <QDialog>
#include <QStringList>

// Asks for a drawing's name: proposes the first free "<base>_<view>_<n>" and refuses an empty
// name or one that a drawing of the same view type already has (case-sensitive, untrimmed).
class GetDimName : public QDialog
{
    Q_OBJECT

public:
    // A negative view type compares with the drawings of every type. A suffix follows the
    // number, after a space. The title is the window title.
    GetDimName(int viewType, const QString& baseName, const QString& suffix, const QString& title,
               QWidget* parent = nullptr);

    const Ui_GetDimNameClass& form() const { return mUi; }

public slots:
    void onTextChanged();
    QString getName() const;

private:
    void getDrawingsNames();
    void createInitialName(const QString& baseName, QString suffix);

    int mViewType;
    QStringList mUsedNames;
    Ui_GetDimNameClass mUi;
};
