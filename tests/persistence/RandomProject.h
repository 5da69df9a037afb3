#pragma once

#include "Model/CProject.h"

#include <memory>
#include <random>
#include <vector>

class CBoard;
class IEntity;

namespace persistence_test {

// Seeded random projects for the save and load properties: nested containers (doors, drawers
// and hardware, hardware inside doors and drawers), boards of random outlines with splines,
// holes on surfaces and edges, joinery, contouring and band edging on edges, and drawings
// whose lines measure boards, edges and holes. Numbers are random doubles, so that a dump
// to full precision shows any value not stored exactly.
class RandomProject
{
public:
    // With slants, most boards are rectangles slanted as the program slants them: every
    // side, arcs, untrimmed edges and opposite trims, vertical and horizontal offsets.
    explicit RandomProject(unsigned seed, bool slants = false);

    std::unique_ptr<CProject> build();
    // Deletes, inserts and renames a few entities of the (loaded) project, lines included.
    void edit(CProject& project);

private:
    void fillAssembly(CAssembly& assembly);
    CBoard* newBoard();
    void shape(CBoard& board);
    void slant(CBoard& board);
    void decorate(CBoard& board);
    void addDrawings(CProject& project);
    void addLine(CProject& project, IEntity& owner);
    std::vector<CBoard*> boardsOf(CProject& project) const;

    int pick(int low, int high);
    double number();
    bool chance(double probability);
    std::string name(const char* kind);

    std::mt19937 m_random;
    bool m_slants;
    int m_names = 0;
};

} // namespace persistence_test
