#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <unordered_map>

namespace persistence {

// Auxiliary data is stored as the compact text of one JSON object, one member per entry.
// Booleans, numbers, texts, points and byte arrays, and lists and maps of them, read back with
// the same value: NaN, infinities, -0, 64-bit integers beyond 2^53, points and byte arrays
// are written as tagged members, the rest as plain JSON, as rows written before hold them.
// Kinds JSON has no form for (a colour, a date) are stored as Qt converts them, as text.
template <class Map>
QByteArray encodeAuxiliaryData(const Map& data);

QByteArray encodeAuxiliaryEntries(const std::function<void(const std::function<void(const QString&, const QVariant&)>&)>& entries);

// Calls add for every member with a valid value; unparsable bytes add nothing.
void decodeAuxiliaryData(const QByteArray& bytes, const std::function<void(const QString&, const QVariant&)>& add);

template <class Map>
QByteArray encodeAuxiliaryData(const Map& data)
{
    return encodeAuxiliaryEntries([&data](const auto& put) {
        for (const auto& entry : data)
            put(entry.first, entry.second);
    });
}

} // namespace persistence
