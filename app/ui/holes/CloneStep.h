#pragma once

// The step from one copy of a hole to the next on its face: a unit direction in face values
// (along point A, along point B) and the distance between copies.
struct CloneStep
{
    double alongA = 0;
    double alongB = 0;
    double distance = 0;

    // Copies spread evenly from the hole at (a, b) up to the last copy at (lastA, lastB). A last
    // copy on the hole gives distance 0.
    static CloneStep evenly(double a, double b, double lastA, double lastB, int count);
    // Copies a fixed gap apart: along point B past the hole's width, else along point A past
    // its height.
    static CloneStep fixedGap(bool alongB, double gap, double width, double height);
};
