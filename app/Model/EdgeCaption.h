#pragma once

#include <QString>

// The name a user reads for the edge at that position of a board's edge order, the same in
// every sheet, list and panel: "Edge1" for position 0, "Edge4" for position 3.
QString edgeCaption(int edgeIndex);
