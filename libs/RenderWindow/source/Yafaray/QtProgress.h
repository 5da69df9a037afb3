#pragma once

#include "ConsoleProgressBar.h"

#include <QPointer>

class QObject;

namespace render {

// The progress bar of a render view's render: every step is posted to the receiver as a
// ProgressUpdateEvent, then drawn like the console bar does.
class QtProgress : public raytracer::ConsoleProgressBar
{
public:
    QtProgress(QObject* receiver, int width);

    void init(int totalSteps) override;
    void update(int steps) override;
    void done() override;

private:
    void post(int value, int minimum, int maximum);

    QPointer<QObject> m_receiver;
    int m_done = 0;
    int m_total = 0;
};

} // namespace render
