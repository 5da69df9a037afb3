#pragma once

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CProject.h"

#include <memory>
#include <string>

namespace persistence_test {

// A project that uses every stored kind and the awkward values: NULL foreign keys, splines,
// hole contouring, dimension lines to faces and holes, auxiliary data, a preview picture,
// negative and fractional angles, and text that needs quoting.
struct ProjectFixture
{
    ProjectFixture();

    std::unique_ptr<CCustomerInfo> customer;
    std::unique_ptr<CProject> project;
    CAssembly* assembly = nullptr;
    CBoard* board = nullptr;
};

// A board of the plain outline with the given name.
CBoard* addBoard(CAssembly& assembly, const std::string& name);
CAssembly* addAssembly(CProject& project, const std::string& name);
QPixmap samplePixmap();

// Every stored field of the tree, in tree order, one entity per line; ids are database ids.
std::string canonicalDump(CProject& project);
// The same of one assembly, door, drawer, hardware item or board and its tree.
std::string canonicalDump(IEntity& entity);

} // namespace persistence_test
