#pragma once

#include <QWidgetAction>

// "kAlignAction": shows the alignment panel wherever it is placed; after each trigger its data
// holds the choice as an AlignActionInfo.
class AlignAction : public QWidgetAction
{
    Q_OBJECT
public:
    explicit AlignAction(QObject* parent);

protected:
    // A new panel for each container; every panel triggers this one action.
    QWidget* createWidget(QWidget* parent) override;
};
