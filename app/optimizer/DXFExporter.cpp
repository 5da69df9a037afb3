#include "DXFExporter.h"

#include "OptimizationResults.h"

#include "FileReplacement.h"

#include <QFile>
#include <QSizeF>
#include <QStringList>

#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/HeaderSection.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kHandleGroupCode = 5;
constexpr int kVersionGroupCode = 1;
constexpr int kIntegerGroupCode = 70;
// The drawing units of the DXF header.
constexpr int kInchesCode = 1;
constexpr int kMillimetresCode = 4;
constexpr int kClosedPolyline = 1;
constexpr int kPolylineVertex = 32;
constexpr double kDegree = M_PI / 180.0;

void giveHandle(dimeModel& model, dimeEntity& entity)
{
    char buffer[1024];
    dimeParam handle;
    handle.string_data = model.getUniqueHandle(buffer, sizeof buffer);
    entity.setRecord(kHandleGroupCode, handle);
}

// The polyline owns its vertices once it has them.
void addOutline(dimeModel& model, const std::vector<QPointF>& points)
{
    std::vector<dimeVertex*> vertices;
    vertices.reserve(points.size());
    for (const QPointF& p : points) {
        auto* vertex = static_cast<dimeVertex*>(dimeEntity::createEntity("VERTEX"));
        vertex->setFlags(kPolylineVertex);
        vertex->setCoords(dimeVec3f(static_cast<float>(p.x()), static_cast<float>(p.y()), 0.0f));
        giveHandle(model, *vertex);
        vertices.push_back(vertex);
    }
    auto* polyline = static_cast<dimePolyline*>(dimeEntity::createEntity("POLYLINE"));
    polyline->setFlags(kClosedPolyline);
    polyline->setCoordVertices(vertices.data(), static_cast<int>(vertices.size()));
    giveHandle(model, *polyline);
    model.addEntity(polyline);
}

void addRectangle(dimeModel& model, const QRectF& r)
{
    addOutline(model, {{r.x(), r.y()},
                       {r.x() + r.width(), r.y()},
                       {r.x() + r.width(), r.y() + r.height()},
                       {r.x(), r.y() + r.height()}});
}

// One vertex a degree, the angle summed step by step: 361 vertices, the last about on the first.
void addEllipse(dimeModel& model, const QRectF& r)
{
    const double rx = r.width() / 2.0;
    const double ry = r.height() / 2.0;
    const double cx = r.x() + rx;
    const double cy = r.y() + ry;
    std::vector<QPointF> points;
    for (double a = 0.0; a < 2.0 * M_PI; a += kDegree)
        points.emplace_back(cx + rx * std::sin(a), cy + ry * std::cos(a));
    addOutline(model, points);
}

void addPieces(dimeModel& model, const std::vector<COptimizedPiece>& pieces)
{
    for (const COptimizedPiece& piece : pieces) {
        if (piece.outline.empty()) {
            addRectangle(model, piece.rect);
        } else {
            // A shaped board is cut along its own outline, not its blank.
            std::vector<QPointF> onSheet;
            for (const QPointF& p : piece.outline)
                onSheet.push_back(p + piece.rect.topLeft());
            addOutline(model, onSheet);
        }
        for (const COptimizedPiece::Hole& hole : piece.holes) {
            const QRectF onSheet = hole.rect.translated(piece.rect.topLeft());
            if (hole.elliptic)
                addEllipse(model, onSheet);
            else
                addRectangle(model, onSheet);
        }
    }
}

void buildModel(dimeModel& model, const std::vector<COptimizedPiece>& pieces, std::optional<eUnits> units)
{
    auto* header = static_cast<dimeHeaderSection*>(dimeSection::createSection("HEADER", nullptr));
    model.insertSection(header);
    const int groupCode = kVersionGroupCode;
    dimeParam version;
    version.string_data = "AC1009";
    header->setVariable("$ACADVER", &groupCode, &version, 1);
    // Without the unit a CAD or CNC program guesses it, and a metric layout read as inches
    // is cut 25.4 times too large.
    if (units) {
        const int integerCode = kIntegerGroupCode;
        dimeParam code;
        code.int16_data = static_cast<int16>(*units == eUnits::eImperial ? kInchesCode : kMillimetresCode);
        header->setVariable("$INSUNITS", &integerCode, &code, 1);
    }
    model.insertSection(dimeSection::createSection("ENTITIES", nullptr));
    addPieces(model, pieces);
}

// dime writes through a stream of its own on the partial file; its flush and close are
// checked here, as dime does not.
bool writeModel(dimeModel& model, const QString& path, QString& reason)
{
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!stream) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    bool written = false;
    {
        dimeOutput output;
        written = output.setFileHandle(stream) && model.write(&output);
    }
    written = std::fflush(stream) == 0 && written;
    if (!written)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    if (std::fclose(stream) != 0 && written) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        written = false;
    }
    return written;
}

// A coordinate dime can write: its vertices are floats.
bool isWritable(double value)
{
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

// The first value of the rectangle that cannot be written, if any.
bool findUnwritable(const QRectF& r, double& value)
{
    for (const double v : {r.x(), r.y(), r.width(), r.height(), r.x() + r.width(), r.y() + r.height()})
        if (!isWritable(v)) {
            value = v;
            return true;
        }
    return false;
}

QString numberText(double value) { return QString::number(value, 'g', 17); }

// Names the piece and value that no DXF can hold; empty when every sheet can be written.
QString unwritableCoordinate(const std::vector<std::vector<COptimizedPiece>>& sheets)
{
    for (size_t s = 0; s < sheets.size(); ++s)
        for (size_t p = 0; p < sheets[s].size(); ++p) {
            const COptimizedPiece& piece = sheets[s][p];
            double value = 0;
            bool bad = findUnwritable(piece.rect, value);
            for (const QPointF& p : piece.outline)
                bad = bad || findUnwritable(QRectF(p + piece.rect.topLeft(), QSizeF()), value);
            for (const COptimizedPiece::Hole& hole : piece.holes)
                bad = bad || findUnwritable(hole.rect.translated(piece.rect.topLeft()), value);
            if (!bad)
                continue;
            const QString name = QString::fromStdString(piece.getBoardName());
            return QStringLiteral("Piece %1%2 on sheet %3 has a coordinate that cannot be written: %4")
                .arg(p + 1)
                .arg(name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name))
                .arg(s + 1)
                .arg(numberText(value));
        }
    return {};
}

} // namespace

class DXFExporter::DXFExporterImpl
{
public:
    bool writeSheet(const std::vector<COptimizedPiece>& pieces, int sheet);

    QString lastError;
    QString fileName;
    std::optional<eUnits> units;
    // One line for each sheet of the latest process that was not written.
    QStringList unwritten;
};

QString DXFExporter::sheetFileName(const QString& fileName, int sheet)
{
    // A name chosen without an extension is a DXF file all the same.
    QString name = fileName;
    if (name.lastIndexOf('.') <= name.lastIndexOf('/'))
        name += QStringLiteral(".dxf");
    if (sheet < 0)
        return name;
    const int dot = name.lastIndexOf('.');
    return name.left(dot) + QStringLiteral("_sheet") + QString::number(sheet + 1) + name.mid(dot);
}

bool DXFExporter::DXFExporterImpl::writeSheet(const std::vector<COptimizedPiece>& pieces, int sheet)
{
    const QString name = DXFExporter::sheetFileName(fileName, sheet);
    FileReplacement file(name);
    if (!file.isOpen()) {
        unwritten << QStringLiteral("Cannot open file '") + name + QStringLiteral("' for writing: ") + file.reason();
        return false;
    }
    dimeModel model;
    buildModel(model, pieces, units);
    QString reason;
    if (!writeModel(model, file.partialPath(), reason) || !file.commit()) {
        unwritten << QStringLiteral("Unable to write to ") + name + QStringLiteral(": ")
                + (reason.isEmpty() ? file.reason() : reason);
        return false;
    }
    return true;
}

DXFExporter::DXFExporter() : m_impl(std::make_unique<DXFExporterImpl>()) {}

DXFExporter::~DXFExporter() = default;

bool DXFExporter::process(const QString& fileName, const OptimizationResults& results)
{
    if (fileName.isEmpty()) {
        m_impl->lastError = QStringLiteral("Empty file name!");
        return false;
    }
    m_impl->lastError.clear();
    m_impl->unwritten.clear();
    m_impl->fileName = fileName;
    const std::vector<std::vector<COptimizedPiece>>& sheets = results.sheetPieces;
    // A layout with a coordinate no DXF can hold is refused whole, before any file is touched.
    m_impl->lastError = unwritableCoordinate(sheets);
    if (!m_impl->lastError.isEmpty())
        return false;
    const int count = static_cast<int>(sheets.size());
    bool allWritten = true;
    for (int k = 0; k < count; ++k)
        allWritten = m_impl->writeSheet(sheets[k], count == 1 ? -1 : k) && allWritten;
    if (!allWritten)
        m_impl->lastError = FileReplacement::failureText(m_impl->unwritten.join(QLatin1Char('\n')));
    return allWritten;
}

void DXFExporter::setUnits(eUnits units) { m_impl->units = units; }

QString DXFExporter::getLastError() const { return m_impl->lastError; }
