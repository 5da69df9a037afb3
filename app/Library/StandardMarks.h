#pragma once

// The bitwise test of a loaded entity's library mark against a count flag: a shared bit, or
// both zero.
inline bool matchesStandardFlag(int mark, int flag)
{
    return (mark & flag) != 0 || (mark == 0 && flag == 0);
}

template <class Map>
int countByStandardFlag(const Map& live, int flag)
{
    int count = 0;
    for (const auto& entry : live) {
        if (matchesStandardFlag(entry.second->getStandard(), flag))
            ++count;
    }
    return count;
}
