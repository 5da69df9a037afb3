/*
 * Passes the program's start-up function to the launcher and returns its result.
 */
#include "Launcher.h"

#include "Application/ApplicationInitializer.h"

int main(int argc, char** argv)
{
    return Launcher::launch(argc, argv, &ApplicationInitializer::init);
}
