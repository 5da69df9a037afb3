#pragma once

class CuttingLayoutWidget;
class QWidget;

// The material groups dialog of the layouts reports, modal over the parent: when the user
// accepts it, every group to optimize is queued on the widget and the widget's parts tree is
// rebuilt, so that its boards carry the numbers the optimizer window shows. False when
// cancelled; nothing is queued then.
bool queueChosenMaterialGroups(QWidget* parent, CuttingLayoutWidget& widget);
