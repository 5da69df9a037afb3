/*
 * Resets LC_NUMERIC alone, so it must run after the application object is built.
 */
#include "Utils/NumericLocale.h"

#include <clocale>

namespace utilities
{
void useCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
}
