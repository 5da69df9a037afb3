#include "Persistence/Mappers/AuxiliaryDataCodec.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace persistence {

QByteArray encodeAuxiliaryEntries(
    const std::function<void(const std::function<void(const QString&, const QVariant&)>&)>& entries)
{
    QJsonObject object;
    entries([&object](const QString& key, const QVariant& value) {
        object.insert(key, QJsonValue::fromVariant(value));
    });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void decodeAuxiliaryData(const QByteArray& bytes, const std::function<void(const QString&, const QVariant&)>& add)
{
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QVariant value = it.value().toVariant();
        if (value.isValid())
            add(it.key(), value);
    }
}

} // namespace persistence
