#include "Yafaray/Worker.h"

#include "Yafaray/QtOutput.h"
#include "Yafaray/QtProgress.h"

#include "Interface.h"

namespace render {

namespace {
constexpr int kProgressWidth = 80;
}

Worker::Worker(raytracer::Interface* interface, QObject* progressReceiver, QtOutput* output)
    : m_interface(interface), m_progressReceiver(progressReceiver), m_output(output)
{
}

void Worker::run()
{
    // The interface takes the progress bar over.
    m_interface->render(*m_output, new QtProgress(m_progressReceiver, kProgressWidth));
}

} // namespace render
