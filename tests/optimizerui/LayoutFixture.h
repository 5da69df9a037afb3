#pragma once

// Hand-made sheets for the drawing, the DXF export and the part list: each sheet's size, its
// material (by id, looked up in the installed materials) and its pieces.

#include "Model/CMaterial.h"
#include "Model/CTextureImage.h"
#include "Model/IModelEnvironment.h"
#include "Model/ModelEnvironment.h"
#include "Model/eElementChangeSource.h"
#include "optimizer/OptimizationResults.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <map>
#include <memory>
#include <vector>

// The open model's materials, each with the given image. Puts back the environment it stands in
// for (the controller's, when one exists), so that later tests see the model's materials again.
class SheetMaterials : public IModelEnvironment
{
public:
    SheetMaterials() : m_previous(ModelEnvironment::install(this)) {}
    ~SheetMaterials() override { ModelEnvironment::install(m_previous); }

    void add(int id, const QImage& image)
    {
        auto material = std::make_unique<CMaterial>();
        material->setName("Birch");
        material->setTextureType(1);
        CTextureImage texture(id, QString(), QStringLiteral("hash%1").arg(id), false, false, image);
        material->setTextureImage(&texture);
        m_materials[id] = std::move(material);
    }

    int currentUnits() const override { return 0; }
    const IMaterial* getTexture(int id) const override
    {
        const auto found = m_materials.find(id);
        return found == m_materials.end() ? nullptr : found->second.get();
    }

private:
    IModelEnvironment* m_previous;
    std::map<int, std::unique_ptr<CMaterial>> m_materials;
};

inline QImage solidImage(const QColor& colour)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Red and blue bands 300 pixels wide across x; turned, the bands run across y.
inline QImage bandedImage()
{
    QImage image(2400, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int x = 0; x < image.width(); x += 300)
        painter.fillRect(x, 0, 300, image.height(), (x / 300) % 2 ? QColor(0, 0, 255) : QColor(255, 0, 0));
    return image;
}

inline COptimizedPiece boardPiece(const QRectF& rect, unsigned number, std::vector<COptimizedPiece::Hole> holes = {},
                                  bool rotated = false)
{
    COptimizedPiece piece;
    piece.rect = rect;
    piece.partNumber = number;
    piece.identifier = ItemIdentifier(0, static_cast<int>(number), eBoardInAssembly);
    piece.holes = std::move(holes);
    piece.rotated = rotated;
    return piece;
}

inline COptimizedPiece wastePiece(const QRectF& rect)
{
    COptimizedPiece piece;
    piece.rect = rect;
    piece.isBoard = false;
    return piece;
}

inline COptimizedPiece::Hole hole(const QRectF& rect, bool elliptic = false)
{
    COptimizedPiece::Hole h;
    h.rect = rect;
    h.elliptic = elliptic;
    return h;
}

inline void addSheet(OptimizationResults& results, double first, double second, int materialId,
                     std::vector<COptimizedPiece> pieces)
{
    results.sheetSizes.emplace_back(first, second);
    OptimizationGroup group;
    group.stockSize.materialId = materialId;
    results.sheetGroups.push_back(group);
    results.sheetPieces.push_back(std::move(pieces));
}
