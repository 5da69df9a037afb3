#pragma once

// The parts of a 3D PDF as its U3D data holds them: each part's node with the node it hangs
// under, read back from the file with qpdf and the tests' own U3D reader.

#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace pdf3d {

// Each part as (its name, the name of the part it hangs under or "" for none), in the file's
// order. The converter tells parts of one name apart as "Name", "Name#1", "Name#2": these are
// given as the names they stand for. The nodes it adds inside a part (its "(bounds)" and
// "(Part#n)" pieces) are left out. Empty, with the problem said, when the file holds no U3D
// data that reads.
using ModelTree = std::vector<std::pair<std::string, std::string>>;
ModelTree modelTreeOf(const QString& pdf, QString* problem = nullptr);

} // namespace pdf3d
