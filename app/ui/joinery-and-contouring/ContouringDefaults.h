#pragma once

#include <vector>

class CContouring;

// The values a profile page starts from when its tab is chosen.
namespace ContouringDefaults {

// The dimension list of a profile kind on a board of that thickness. A rounding's radius
// and the Roman profile's steps are a tenth of the smaller of the thickness and their depth;
// a negative depth leaves the thickness alone. Imperial values are brought to 1/64.
std::vector<double> dimensions(int type, double thickness, double roundingDepth, double romanDepth, bool imperial);
// Over the whole edge, on the side the switch shows first.
CContouring contouring(int type, double edgeLength, const std::vector<double>& dimensions);

} // namespace ContouringDefaults
