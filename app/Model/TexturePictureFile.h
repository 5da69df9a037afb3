#pragma once

#include "Utils/EditLimits.h"

#include <QImage>
#include <QString>

// The check a picture file passes before anything is made of it: decoding allocates for the
// size a file declares, so a file declaring more than kMaxSide pixels a side is never decoded.
namespace TexturePictureFile
{
constexpr int kMaxSide = EditLimits::kMaxPictureSide;

// Empty when the file is a readable picture within kMaxSide a side; otherwise why it is not,
// as a phrase to follow the file's name.
QString refusal(const QString& path);
// The same, and also a picture of more pixels than a material's picture may have
// (EditLimits::kMaxMaterialPicturePixels), for a picture a user picks: an exchange file takes
// no larger one, so the user's own export always comes back. Pictures kept from before the
// bound are still read.
QString newPictureRefusal(const QString& path);
// A picture a reader keeps at 16 bits a channel, 8 bytes a pixel: its pixels count twice.
bool isWide(QImage::Format format);
}
