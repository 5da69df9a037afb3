#pragma once

// Boards, containers and materials for the results tests, standing in for a loaded project.

#include "Model/BoardPlaneAxes.h"
#include "Model/CBoard.h"
#include "Model/CHole.h"
#include "Model/CMaterial.h"
#include "Model/HoleType.h"
#include "Model/IEntityIdentity.h"
#include "Model/IModelEnvironment.h"
#include "Model/ItemIdentifier.h"
#include "Model/ModelEnvironment.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A container of a given item type that owns nothing; boards point up to it.
class TestContainer : public CEntity, public IEntityIdentity
{
public:
    TestContainer(eElementChangeSource type, const std::string& name, std::vector<int> path)
        : m_type(type), m_path(std::move(path))
    {
        setName(name);
    }
    eElementChangeSource getType() const override { return m_type; }
    bool getIdentifier(ItemIdentifier* identifier) const override
    {
        identifier->ids = m_path;
        identifier->type = m_type;
        identifier->itemCount = static_cast<int>(m_path.size());
        return true;
    }

private:
    eElementChangeSource m_type;
    std::vector<int> m_path;
};

// The open model's materials by id.
class TestMaterials : public IModelEnvironment
{
public:
    // Puts back the environment it stands in for (the controller's, when one exists), so that
    // later tests see the model's materials again.
    TestMaterials() : m_previous(ModelEnvironment::install(this)) {}
    ~TestMaterials() override { ModelEnvironment::install(m_previous); }

    void add(int id, int textureType, int grain, const std::string& name = "Board")
    {
        auto material = std::make_unique<CMaterial>();
        material->setName(name);
        material->setTextureType(textureType);
        material->setGrainDirection(grain);
        m_materials[id] = std::move(material);
    }
    void remove(int id) { m_materials.erase(id); }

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

// A rectangular board whose outline fills its face; owned by the caller.
inline std::unique_ptr<CBoard> makeBoard(const std::string& name, eDimensionNames thickness,
                                         eDimensionNames grain, geometry::Vec3 size, int material = 0)
{
    auto board = std::make_unique<CBoard>();
    board->setName(name);
    board->setBoardThicknessDirection(thickness);
    board->setBoardGrainDirection(grain);
    board->setDimensions(size);
    board->setTextureId(material);
    const BoardPlaneAxes axes = BoardPlaneAxes::of(thickness);
    if (axes.valid()) {
        const double a = BoardPlaneAxes::at(size, axes.x);
        const double b = BoardPlaneAxes::at(size, axes.y);
        const double corners[4][2] = {{0, 0}, {a, 0}, {a, b}, {0, b}};
        for (int i = 0; i < 4; ++i) {
            board->getContourPointByIndex(i)->setLocationX(corners[i][0]);
            board->getContourPointByIndex(i)->setLocationY(corners[i][1]);
        }
    }
    return board;
}

inline CHole* makeHole(int type, geometry::Vec3 at, geometry::Vec3 size, double diameter = 0)
{
    auto* hole = new CHole;
    hole->setHoleType(type);
    hole->setCoordinates(at);
    hole->setDimensions(size);
    hole->setDiameter(diameter);
    hole->setDepthVal(size.z);
    return hole;
}

// Drills a hole into the board's face with that key (0 or 1).
inline CHole* drill(CBoard& board, int face, CHole* hole)
{
    board.getSurfaceByID(face)->insertHole(hole, -1);
    return hole;
}

#include <QRectF>

#include <ostream>

inline void PrintTo(const QRectF& r, std::ostream* out)
{
    *out << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
