#pragma once

#include <QByteArray>
#include <string>
#include <vector>

namespace dal
{
// The owner is its item identifier built from database ids, project first, with its kind;
// at most five numbers are stored.
struct DimensionDrawingRow
{
    int id = 0;
    std::string name;
    QByteArray previewImage;
    int viewNumber = 0;
    int viewType = 0;
    std::vector<int> owner;
    int changeSource = 0;
    double rectLeft = 0.0;
    double rectTop = 0.0;
    double rectWidth = 0.0;
    double rectHeight = 0.0;
    bool wireframe = false;
};
} // namespace dal
