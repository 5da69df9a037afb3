#pragma once

// A render board under a project and an assembly on the headless engine, with the materials
// Oak, Walnut and Steel, and readers of its mesh buffers.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"
#include "Vertex.h"

#include <OgreSubMesh.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class RenderBoard : public HeadlessEngineTest
{
protected:
    void SetUp() override
    {
        HeadlessEngineTest::SetUp();
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
        board = std::make_unique<render::Board>(assembly.get());
        engine->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        engine->createMaterial("Walnut", render::Material::MT_DEFAULT, Ogre::ColourValue(0.3f, 0.2f, 0.1f), 0);
        engine->createMaterial("Steel", render::Material::MT_DEFAULT, Ogre::ColourValue(0.7f, 0.7f, 0.7f), 0);
    }

    void TearDown() override
    {
        board.reset();
        assembly.reset();
        project.reset();
        HeadlessEngineTest::TearDown();
    }

    // A flat 100 x 50 board, 20 thick, oak on both faces.
    void flatBoard(render::Board::BoardOrientation orientation = render::Board::ThicknessAlongZ)
    {
        using render::Board;
        const Ogre::Vector3 size = orientation == Board::ThicknessAlongZ   ? Ogre::Vector3(100, 50, 20)
                                   : orientation == Board::ThicknessAlongX ? Ogre::Vector3(20, 50, 100)
                                                                           : Ogre::Vector3(100, 20, 50);
        board->set(size, orientation, true);
        board->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    }

    void build() { board->update(render::Object::AllPending); }

    // The wireframe's lines are built once a wireframe view shows the board.
    void wireframeWanted() { board->showWireframe(true); }

    bool refusedBuild() const
    {
        return std::any_of(messages.logged.begin(), messages.logged.end(), [](const MessageRecord::Message& m) {
            return m.text.find("the build is refused") != std::string::npos;
        });
    }

    const Ogre::SubMesh* subMesh(int slot, unsigned short index) const
    {
        return board->mesh(slot)->getSubMesh(index);
    }

    static std::vector<render::Vertex> vertices(const Ogre::SubMesh* sub)
    {
        std::vector<render::Vertex> out(sub->vertexData->vertexCount);
        sub->vertexData->vertexBufferBinding->getBuffer(0)->readData(0, sizeof(render::Vertex) * out.size(),
                                                                      out.data());
        return out;
    }

    // A piece of a triangle mesh as built, read out of the sub-mesh it shares with the other
    // pieces of its material; its indices count from its own first vertex. No part when the
    // mesh has no piece of that number or name.
    struct Piece
    {
        const render::MeshPart* part = nullptr;
        std::string material;
        std::vector<render::Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Piece piece(int slot, std::size_t number) const
    {
        const std::vector<render::MeshPart>& parts = board->meshParts(slot);
        if (number >= parts.size())
            return {};
        const render::Group& range = parts[number].range;
        const Ogre::SubMesh* sub = subMesh(slot, range.subMesh);
        Piece out{&parts[number], sub->getMaterialName(), vertices(sub), indices(sub)};
        out.vertices = {out.vertices.begin() + static_cast<long>(range.vertexStart),
                        out.vertices.begin() + static_cast<long>(range.vertexStart + range.vertexCount)};
        out.indices = {out.indices.begin() + static_cast<long>(range.indexStart),
                       out.indices.begin() + static_cast<long>(range.indexStart + range.indexCount)};
        for (std::uint32_t& index : out.indices)
            index -= static_cast<std::uint32_t>(range.vertexStart);
        return out;
    }

    Piece piece(int slot, const std::string& name) const
    {
        const std::vector<render::MeshPart>& parts = board->meshParts(slot);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].name == name)
                return piece(slot, i);
        }
        return {};
    }

public:
    static std::vector<std::uint32_t> indices(const Ogre::SubMesh* sub)
    {
        const Ogre::HardwareIndexBufferSharedPtr& buffer = sub->indexData->indexBuffer;
        std::vector<std::uint32_t> out(sub->indexData->indexCount);
        if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
            buffer->readData(0, sizeof(std::uint32_t) * out.size(), out.data());
            return out;
        }
        std::vector<std::uint16_t> narrow(out.size());
        buffer->readData(0, sizeof(std::uint16_t) * narrow.size(), narrow.data());
        std::copy(narrow.begin(), narrow.end(), out.begin());
        return out;
    }

    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<render::Board> board;
};
