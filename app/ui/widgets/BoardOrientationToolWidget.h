#pragma once

#include "Model/eDimensionNames.h"
#include "commands/CActionInfo.h"

#include <QWidget>

#include <vector>

namespace Ui
{
class BoardOrientationToolWidgetClass;
}

// Three pictograms of the current board's orientation (the one it has is on), kept up to date
// from the controller's change notifications.
class BoardOrientationToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BoardOrientationToolWidget(QWidget* parent = nullptr);
    ~BoardOrientationToolWidget() override;

    // Redraws only when either direction differs from the shown ones.
    void updatePixmaps(eDimensionNames thickness, eDimensionNames grain);

public slots:
    void onModelChanged(const std::vector<CActionInfo>& vecInfo);

private:
    Ui::BoardOrientationToolWidgetClass* m_ui;
    eDimensionNames m_shownThickness = static_cast<eDimensionNames>(-1);
    eDimensionNames m_shownGrain = static_cast<eDimensionNames>(-1);
};
