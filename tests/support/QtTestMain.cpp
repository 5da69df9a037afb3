#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>

// Model and widget tests need a QApplication (entities hold QPixmaps); the platform comes
// from QT_QPA_PLATFORM, offscreen unless a test area runs on a real X display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
