#include "Model/eContouringType.h"

#include <array>

std::string ContouringType2String(int type)
{
    static const std::array<const char*, 7> texts = {"None",  "RoundOver",     "Cove", "Chamfer",
                                                     "VGrove", "RoundOverWitt", "Roman"};
    if (type < 0 || type >= static_cast<int>(texts.size()))
        return "Unknown";
    return texts[static_cast<std::size_t>(type)];
}
