#pragma once

#include <QThread>

namespace raytracer {
class Interface;
}

namespace render {

class QtOutput;

// The thread of a render view's render: renders the exported scene into the output, with a
// progress bar that posts its steps to the receiver.
class Worker : public QThread
{
public:
    Worker(raytracer::Interface* interface, QObject* progressReceiver, QtOutput* output);

protected:
    void run() override;

private:
    raytracer::Interface* m_interface;
    QObject* m_progressReceiver;
    QtOutput* m_output;
};

} // namespace render
