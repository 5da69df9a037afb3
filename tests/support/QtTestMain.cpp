#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <clocale>

#ifdef PV_SANITIZED_TESTS
namespace {

// A line edit's clear button fades in and out with an animation that has no parent and
// deletes itself when it stops; one still running when the program ends is never freed, and
// the leak check reports it. The fade takes 160 ms.
void letAnimationsEnd()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
#endif

// Model and widget tests need a QApplication (entities hold QPixmaps); the platform comes
// from QT_QPA_PLATFORM, offscreen unless a test area runs on a real X display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef PV_SANITIZED_TESTS
    letAnimationsEnd();
#endif
    return result;
}
