#pragma once

#include <QByteArray>

class QImage;

namespace cabinetwizard_test {

// A valid PNG of that many black 8-bit grey pixels; its rows compress to a small file, so a
// picture of 20,000 x 20,000 is a few hundred kilobytes that decode to 400 MB.
QByteArray blackPng(int width, int height);
// A PNG whose header declares side x side grey pixels and whose data inflates to that many bytes,
// far past what the header takes.
QByteArray swellingPng(int side, int inflated);
// The image as a PNG file's bytes.
QByteArray pngOf(const QImage& image);

} // namespace cabinetwizard_test
