#pragma once

namespace utilities
{
// Qt switches the C library's locale to the user's when the application object is built;
// numbers in scripts and data files must still parse with a decimal point.
void useCNumericLocale();
}
