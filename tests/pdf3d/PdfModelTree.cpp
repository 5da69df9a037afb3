#include "PdfModelTree.h"

#include "U3dReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <exception>
#include <vector>

namespace pdf3d {

namespace {

constexpr uint32_t kChain = 0xFFFFFF14;
constexpr uint32_t kGroupNode = 0xFFFFFF21;
constexpr uint32_t kModelNode = 0xFFFFFF22;

QByteArray output(const QStringList& arguments)
{
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), arguments);
    qpdf.waitForFinished(60000);
    return qpdf.readAllStandardOutput();
}

// The number of the object whose stream is the U3D data, or an empty text.
QString u3dStreamOf(const QString& pdf)
{
    const QJsonDocument json = QJsonDocument::fromJson(
        output({QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), pdf}));
    const QJsonObject objects = json.object()[QStringLiteral("qpdf")].toArray().at(1).toObject();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const QJsonObject dict = it.value().toObject()[QStringLiteral("stream")].toObject()[QStringLiteral("dict")].toObject();
        if (dict[QStringLiteral("/Subtype")].toString() == QStringLiteral("/U3D"))
            return it.key().mid(4).section(QLatin1Char(' '), 0, 0);  // "obj:12 0 R"
    }
    return QString();
}

bool insidePart(const std::string& name)
{
    return name.find(" (Part#") != std::string::npos
        || (name.size() > 9 && name.compare(name.size() - 9, 9, " (bounds)") == 0);
}

// The name without the converter's "#n" that tells it from an earlier one.
std::string itemName(const std::string& node)
{
    const std::size_t mark = node.rfind('#');
    if (mark == std::string::npos || mark + 1 == node.size())
        return node;
    for (std::size_t i = mark + 1; i < node.size(); ++i)
        if (node[i] < '0' || node[i] > '9')
            return node;
    return node.substr(0, mark);
}

} // namespace

ModelTree modelTreeOf(const QString& pdf, QString* problem)
{
    ModelTree tree;
    const QString stream = u3dStreamOf(pdf);
    if (stream.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("no U3D stream in ") + pdf;
        return tree;
    }
    const QByteArray bytes =
        output({QStringLiteral("--show-object=") + stream, QStringLiteral("--filtered-stream-data"), pdf});
    try {
        const u3dread::File file = u3dread::readFile(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        for (const u3dread::Block& block : file.blocks) {
            const u3dread::Block& first = block.type == kChain && !block.modifiers.empty() ? block.modifiers[0] : block;
            if (first.type != kModelNode && first.type != kGroupNode)
                continue;
            const u3dread::Node node = u3dread::readNode(first);
            if (insidePart(node.name))
                continue;
            tree.emplace_back(itemName(node.name), node.parents.empty() ? std::string() : itemName(node.parents.front()));
        }
    } catch (const std::exception& error) {
        if (problem)
            *problem = QStringLiteral("the U3D data of %1 does not read: %2").arg(pdf, QString::fromUtf8(error.what()));
        tree.clear();
    }
    return tree;
}

} // namespace pdf3d
