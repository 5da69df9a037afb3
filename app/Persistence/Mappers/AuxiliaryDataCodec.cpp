/*
 * Converts auxiliary entries to one compact JSON object and back, keeping values that plain JSON
 * would alter. Encoding walks lists and maps recursively and wraps such values in a tagged object;
 * decoding recognises the tag and rebuilds the typed value. A tagged object that does not decode
 * is read as an ordinary map, so its members are kept. A new tag needs a branch in both
 * encodeValue and decodeTagged.
 */
#include "Persistence/Mappers/AuxiliaryDataCodec.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QPointF>

#include <cmath>
#include <optional>

namespace persistence {
namespace {

// A value that a plain JSON value would change (a non-finite double, a point, bytes, an integer
// a double cannot hold) is stored as the object {"$pv": kind, "value": payload}. Everything
// else is stored as plain JSON, as it always was, so rows written before read the same.
const QString kKindKey = QStringLiteral("$pv");
const QString kPayloadKey = QStringLiteral("value");
const QString kDouble = QStringLiteral("double");
const QString kInt64 = QStringLiteral("int64");
const QString kUInt64 = QStringLiteral("uint64");
const QString kPoint = QStringLiteral("point");
const QString kPointF = QStringLiteral("pointf");
const QString kBytes = QStringLiteral("bytes");
// A map that has the kind key among its own keys, so that it never reads as a tagged value.
const QString kMap = QStringLiteral("map");

// JSON numbers are doubles: integers beyond this magnitude lose digits.
constexpr qint64 kLargestExactInteger = qint64(1) << 53;

// The result has exactly two members, which is what decodeValue tests for. A third member would
// make it read back as a plain map.
QJsonValue tagged(const QString& kind, const QJsonValue& payload)
{
    return QJsonObject{{kKindKey, kind}, {kPayloadKey, payload}};
}

// Declared ahead because lists and maps call it for their items while it calls them in turn.
QJsonValue encodeValue(const QVariant& value);

QJsonValue encodeDouble(double number)
{
    if (std::isnan(number))
        return tagged(kDouble, QStringLiteral("nan"));
    if (std::isinf(number))
        return tagged(kDouble, number > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
    // Negative zero compares equal to 0.0, so only the sign bit tells the two apart.
    if (number == 0.0 && std::signbit(number))
        return tagged(kDouble, QStringLiteral("-0"));
    return number;
}

QJsonValue encodeSigned(qint64 number)
{
    // The payload is decimal text, so no digit is lost: 9007199254740993 as a double would become
    // 9007199254740992. The limit itself, 9007199254740992, is exact and stays a plain number.
    if (number > kLargestExactInteger || number < -kLargestExactInteger)
        return tagged(kInt64, QString::number(number));
    return static_cast<double>(number);
}

QJsonValue encodeUnsigned(quint64 number)
{
    // The limit is positive, so casting it to unsigned does not change it and the comparison is
    // between two unsigned values.
    if (number > static_cast<quint64>(kLargestExactInteger))
        return tagged(kUInt64, QString::number(number));
    return static_cast<double>(number);
}

QJsonArray encodeList(const QVariantList& list)
{
    QJsonArray array;
    for (const QVariant& item : list)
        array.append(encodeValue(item));
    return array;
}

template <class Map>
QJsonValue encodeMap(const Map& map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), encodeValue(it.value()));
    // A map that holds the kind key itself is wrapped once more: {"$pv": "x", "value": 1} becomes
    // {"$pv": "map", "value": {"$pv": "x", "value": 1}}. Without this it could be taken for a tag
    // on reading.
    return object.contains(kKindKey) ? tagged(kMap, object) : QJsonValue(object);
}

QJsonValue encodeValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
    case QMetaType::Float: return encodeDouble(value.toDouble());
    // Long is listed beside LongLong because it is 64 bits wide on some platforms. Plain int and
    // unsigned int fall to the default, as a double holds them exactly.
    case QMetaType::Long:
    case QMetaType::LongLong: return encodeSigned(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: return encodeUnsigned(value.toULongLong());
    case QMetaType::QPoint: return tagged(kPoint, QJsonArray{value.toPoint().x(), value.toPoint().y()});
    case QMetaType::QPointF:
        // Each coordinate goes through encodeDouble, so a point with a NaN has a tagged object
        // inside its array.
        return tagged(kPointF, QJsonArray{encodeDouble(value.toPointF().x()), encodeDouble(value.toPointF().y())});
    // JSON text cannot hold arbitrary bytes, so they are written as base64, which is plain ASCII.
    case QMetaType::QByteArray: return tagged(kBytes, QString::fromLatin1(value.toByteArray().toBase64()));
    case QMetaType::QVariantList: return encodeList(value.toList());
    case QMetaType::QVariantMap: return encodeMap(value.toMap());
    case QMetaType::QVariantHash: return encodeMap(value.toHash());
    default: return QJsonValue::fromVariant(value);
    }
}

QVariant decodeValue(const QJsonValue& json);

// Only the four texts that encodeDouble writes are accepted. A payload that is not a string reads
// as empty text and gives none.
std::optional<double> specialDouble(const QJsonValue& payload)
{
    const QString text = payload.toString();
    if (text == QLatin1String("nan"))
        return std::nan("");
    if (text == QLatin1String("inf"))
        return HUGE_VAL;
    if (text == QLatin1String("-inf"))
        return -HUGE_VAL;
    if (text == QLatin1String("-0"))
        return -0.0;
    return std::nullopt;
}

// A coordinate: a plain number or a tagged special double.
std::optional<double> decodeDouble(const QJsonValue& json)
{
    if (json.isDouble())
        return json.toDouble();
    const QJsonObject object = json.toObject();
    if (object.value(kKindKey).toString() == kDouble)
        return specialDouble(object.value(kPayloadKey));
    return std::nullopt;
}

std::optional<QVariant> decodeInteger(const QString& kind, const QString& text)
{
    // Text that is not a number, or is out of range for its kind, clears ok and gives none, so the
    // caller falls back to a plain map.
    bool ok = false;
    if (kind == kInt64) {
        const qlonglong number = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    const qulonglong number = text.toULongLong(&ok);
    return ok ? std::optional<QVariant>(number) : std::nullopt;
}

QVariantMap decodeMembers(const QJsonObject& object)
{
    QVariantMap map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), decodeValue(it.value()));
    return map;
}

// The typed value of a tagged object; none when the kind or its payload is not one this
// program writes, and the object then reads as a plain map.
std::optional<QVariant> decodeTagged(const QString& kind, const QJsonValue& payload)
{
    if (kind == kDouble) {
        const std::optional<double> number = specialDouble(payload);
        return number ? std::optional<QVariant>(*number) : std::nullopt;
    }
    if ((kind == kInt64 || kind == kUInt64) && payload.isString())
        return decodeInteger(kind, payload.toString());
    // A payload that is not an array gives an empty one here, so the size tests below reject it
    // without a separate check.
    const QJsonArray pair = payload.toArray();
    if (kind == kPoint && pair.size() == 2 && pair[0].isDouble() && pair[1].isDouble())
        return QVariant(QPoint(pair[0].toInt(), pair[1].toInt()));
    if (kind == kPointF && pair.size() == 2) {
        const std::optional<double> x = decodeDouble(pair[0]);
        const std::optional<double> y = decodeDouble(pair[1]);
        // One coordinate that cannot be read discards the whole point; no half-filled point is
        // returned.
        return x && y ? std::optional<QVariant>(QPointF(*x, *y)) : std::nullopt;
    }
    if (kind == kBytes && payload.isString())
        return QVariant(QByteArray::fromBase64(payload.toString().toLatin1()));
    // The members are decoded one by one instead of passing the payload to decodeValue, which
    // could take the inner kind key for a tag, the very thing the wrapper prevents.
    if (kind == kMap && payload.isObject())
        return QVariant(decodeMembers(payload.toObject()));
    return std::nullopt;
}

QVariant decodeValue(const QJsonValue& json)
{
    if (json.isArray()) {
        QVariantList list;
        for (const QJsonValue& item : json.toArray())
            list.append(decodeValue(item));
        return list;
    }
    if (!json.isObject())
        return json.toVariant();
    const QJsonObject object = json.toObject();
    // Both keys and nothing else must be present, with a text as the kind. An object with an extra
    // member is therefore an ordinary map even if it has the kind key.
    if (object.size() == 2 && object.value(kKindKey).isString() && object.contains(kPayloadKey)) {
        if (const std::optional<QVariant> typed =
                decodeTagged(object.value(kKindKey).toString(), object.value(kPayloadKey)))
            return *typed;
    }
    return decodeMembers(object);
}

} // namespace

QByteArray encodeAuxiliaryEntries(
    const std::function<void(const std::function<void(const QString&, const QVariant&)>&)>& entries)
{
    QJsonObject object;
    // Insert replaces a member with the same key, so if the callback hands out a key twice the
    // later value is kept.
    entries([&object](const QString& key, const QVariant& value) { object.insert(key, encodeValue(value)); });
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void decodeAuxiliaryData(const QByteArray& bytes, const std::function<void(const QString&, const QVariant&)>& add)
{
    // Bytes that do not parse give an empty object and the loop does not run. The outer object is
    // never tested for a tag, so an entry whose own key is the kind key is still read as an entry.
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QVariant value = decodeValue(it.value());
        // A value that decodes to an invalid QVariant is skipped, so the receiver gets no entry
        // for its key.
        if (value.isValid())
            add(it.key(), value);
    }
}

} // namespace persistence
