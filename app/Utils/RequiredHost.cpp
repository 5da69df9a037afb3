/*
 * Ends the process through qFatal, which logs the message and never returns.
 */
#include "Utils/RequiredHost.h"

#include <QtGlobal>

void failMissingHost(const char* host)
{
    qFatal("%s is not installed", host);
}
