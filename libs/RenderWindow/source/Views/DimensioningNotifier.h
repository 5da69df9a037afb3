#pragma once

#include "Views/DimensionItem.h"

#include <QObject>

namespace render {

// What the dimensioning tool of one view tells its owner: lines the user placed, deleted or
// moved, and a request to save the open drawing. Every signal carries the view number.
class DimensioningNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void notifyInsertDimension(int view, const render::DimensionItem& item);
    void notifyDeleteDimLine(int view, int lineId);
    // A stored line deleted on the owner's word (processNotifyDeleteDimension); the tool bar
    // counts it as a change.
    void notifyDeleteDimension(int view, int lineId);
    void notifyUpdateDimension(int view, int lineId, double distance, render::DimensionItem::LineOrientation orientation);
    void notifySaveDimension(int view, bool saveAs);
};

} // namespace render
