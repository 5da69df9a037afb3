#pragma once

// A distinct type per item type, to pick an overload at compile time.
template <int N>
struct Int2Type
{
    enum { value = N };
};
