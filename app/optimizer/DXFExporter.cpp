#include "DXFExporter.h"

#include "OptimizationResults.h"

#include <QSaveFile>

#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/Polyline.h>
#include <dime/entities/Vertex.h>
#include <dime/sections/HeaderSection.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kHandleGroupCode = 5;
constexpr int kVersionGroupCode = 1;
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
        addRectangle(model, piece.rect);
        for (const COptimizedPiece::Hole& hole : piece.holes) {
            const QRectF onSheet = hole.rect.translated(piece.rect.topLeft());
            if (hole.elliptic)
                addEllipse(model, onSheet);
            else
                addRectangle(model, onSheet);
        }
    }
}

void buildModel(dimeModel& model, const std::vector<COptimizedPiece>& pieces)
{
    auto* header = static_cast<dimeHeaderSection*>(dimeSection::createSection("HEADER", nullptr));
    model.insertSection(header);
    const int groupCode = kVersionGroupCode;
    dimeParam version;
    version.string_data = "AC1009";
    header->setVariable("$ACADVER", &groupCode, &version, 1);
    model.insertSection(dimeSection::createSection("ENTITIES", nullptr));
    addPieces(model, pieces);
}

// dime writes through a stream of its own on a duplicate of the save file's descriptor.
bool writeModel(dimeModel& model, QSaveFile& file)
{
    FILE* stream = fdopen(dup(file.handle()), "wb");
    if (!stream)
        return false;
    bool written = false;
    {
        dimeOutput output;
        written = output.setFileHandle(stream) && model.write(&output);
    }
    written = std::fflush(stream) == 0 && written;
    written = std::fclose(stream) == 0 && written;
    return written;
}

} // namespace

class DXFExporter::DXFExporterImpl
{
public:
    bool writeSheet(const std::vector<COptimizedPiece>& pieces, int sheet);

    QString lastError;
    QString fileName;
};

QString DXFExporter::sheetFileName(const QString& fileName, int sheet)
{
    if (sheet < 0)
        return fileName;
    QString name = fileName;
    if (name.lastIndexOf('.') <= name.lastIndexOf('/'))
        name += QStringLiteral(".dxf");
    const int dot = name.lastIndexOf('.');
    return name.left(dot) + QStringLiteral("_sheet") + QString::number(sheet + 1) + name.mid(dot);
}

bool DXFExporter::DXFExporterImpl::writeSheet(const std::vector<COptimizedPiece>& pieces, int sheet)
{
    const QString name = DXFExporter::sheetFileName(fileName, sheet);
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        lastError = QStringLiteral("Cannot open file '") + name + QStringLiteral("' for writing.");
        return false;
    }
    dimeModel model;
    buildModel(model, pieces);
    if (!writeModel(model, file) || !file.commit()) {
        file.cancelWriting();
        lastError = QStringLiteral("Unable to write to ") + name + QStringLiteral(".");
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
    m_impl->fileName = fileName;
    const std::vector<std::vector<COptimizedPiece>>& sheets = results.sheetPieces;
    const int count = static_cast<int>(sheets.size());
    bool allWritten = true;
    for (int k = 0; k < count; ++k)
        allWritten = m_impl->writeSheet(sheets[k], count == 1 ? -1 : k) && allWritten;
    return allWritten;
}

QString DXFExporter::getLastError() const { return m_impl->lastError; }
