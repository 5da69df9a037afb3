#pragma once

#include "Model/ITextureImagePolicy.h"

// The application's texture policy: quick hashes, and files in the configuration's stock or
// user texture folder. Only a bare file name resolves: a stored path with a folder, "..", or
// an absolute path names no file, so a database row cannot point outside the folders.
class TextureImagePolicy : public ITextureImagePolicy
{
public:
    QString hash(const QColor& color) override;
    QString hash(const QImage& image) override;
    QString realPath(const QString& path, bool isStock) override;
};
