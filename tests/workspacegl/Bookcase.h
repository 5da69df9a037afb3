#pragma once

// A bookcase of 1800 x 900 x 300 in the project "Den": two sides, a bottom, three shelves and a
// top between them, a back at the rear; model axes height, width, depth. The boards are drawn
// alike from the front, so only their edges tell them apart in a picture.

#include "BoxBoard.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace bookcase
{
constexpr double kHeight = 1800;
constexpr double kWidth = 900;
constexpr double kThickness = 18;
constexpr double kShelves[] = {0, 450, 900, 1350, kHeight - kThickness};
const ItemIdentifier kBookcase(0, eAssemblyItem);

inline std::unique_ptr<CProject> build()
{
    auto project = std::make_unique<CProject>();
    project->setName("Den");
    project->setUnits(eUnits::eMetric);
    project->setProjectDimension({3000, 3000, 3000});
    auto* bookcase = new CAssembly;
    bookcase->setName("Bookcase");
    bookcase->setDimensions({kHeight, kWidth, 300});
    project->insertAssembly(bookcase, -1);
    bookcase->insertBoard(boxBoard("Left side", {kHeight, kThickness, 300}, {0, 0, 0}, eWidth), -1);
    bookcase->insertBoard(boxBoard("Right side", {kHeight, kThickness, 300}, {0, kWidth - kThickness, 0}, eWidth), -1);
    for (const double height : kShelves)
        bookcase->insertBoard(boxBoard("Shelf", {kThickness, kWidth - 2 * kThickness, 300}, {height, kThickness, 0}, eHeight),
                              -1);
    bookcase->insertBoard(
        boxBoard("Back", {kHeight - 2 * kThickness, kWidth - 2 * kThickness, 6}, {kThickness, kThickness, 294}, eDepth), -1);
    return project;
}
// The board edges that a picture does not draw down its column x: of the heights above the
// bookcase's bottom given, those with no line within 2 pixels of their row. The bookcase's top and
// bottom are the first and last line of the column, which sets the scale; all heights are missing
// when the column has fewer than two lines or they span less than half the picture.
inline std::vector<double> missingEdges(const QImage& image, int x, const std::vector<double>& heights,
                                        const std::function<bool(QRgb)>& isLine)
{
    std::vector<int> lines;
    for (int y = 0; y < image.height(); ++y)
        if (isLine(image.pixel(x, y)))
            lines.push_back(y);
    if (lines.size() < 2 || lines.back() - lines.front() < image.height() / 4)
        return heights;
    const double top = lines.front();
    const double bottom = lines.back();
    const double pixelsPerMillimetre = (bottom - top) / kHeight;
    std::vector<double> missing;
    for (const double height : heights) {
        const double row = bottom - height * pixelsPerMillimetre;
        if (std::none_of(lines.begin(), lines.end(), [row](int y) { return std::abs(y - row) <= 2.0; }))
            missing.push_back(height);
    }
    return missing;
}

// The upper and lower edges of every horizontal board, as the model holds them.
inline std::vector<double> shelfEdges(const CAssembly& bookcase)
{
    std::vector<double> edges;
    int id = -1;
    for (int n = 0; n < bookcase.boards().size(); ++n) {
        const CBoard* board = bookcase.getBoardByNumber(n, id);
        if (!board || board->getName() != "Shelf")
            continue;
        edges.push_back(board->getCoordinates().x);
        edges.push_back(board->getCoordinates().x + board->getDimensions().x);
    }
    return edges;
}
} // namespace bookcase
