#include "Model/eJoineryType.h"

#include <array>

std::string JoineryType2String(int type)
{
    static const std::array<const char*, 14> texts = {
        "None",  "Butt",         "Biscuit", "Tenon",           "Tongue&Groove",
        "Miter", "MiterFlipped", "Dado",    "ThroughDovetail", "BlindDovetail",
        "Rabbet", "Rabbet",      "RabbetFlipped", "RabbetFlipped"};
    if (type < 0 || type >= static_cast<int>(texts.size()))
        return "Unknown";
    return texts[static_cast<std::size_t>(type)];
}
