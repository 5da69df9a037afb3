#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <unordered_map>

namespace persistence {

// Auxiliary data is stored as the compact text of one JSON object.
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
