#pragma once

#include "ui/actions/AlignType.h"

#include <QWidget>

class QButtonGroup;
class SwitchWidget;

// The alignment panel of "kAlignAction": nine alignment buttons in a 3 x 3 grid and the switch
// between aligning edges inside or outside.
class AlignToolBarWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AlignToolBarWidget(QWidget* parent);

signals:
    void alignTriggered(AlignType type, bool inside);

private:
    void addAlignmentButtons(class QGridLayout* grid);

    QButtonGroup* m_buttons = nullptr;
    SwitchWidget* m_edgeSwitch = nullptr;
};
