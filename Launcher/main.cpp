#include "Launcher.h"

#include "Shell/Startup/ApplicationInitializer.h"

int main(int argc, char** argv)
{
    return Launcher::launch(argc, argv, &ApplicationInitializer::init);
}
