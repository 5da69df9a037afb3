#pragma once

#include <QByteArray>

class QImage;

namespace cabinetwizard_test {

// A valid PNG of that many black 8-bit grey pixels; its rows compress to a small file, so a
// picture of 20,000 x 20,000 is a few hundred kilobytes that decode to 400 MB.
QByteArray blackPng(int width, int height);
// The image as a PNG file's bytes.
QByteArray pngOf(const QImage& image);

} // namespace cabinetwizard_test
