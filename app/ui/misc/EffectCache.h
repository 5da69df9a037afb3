#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

// Keeps the blurred pictures of shadows and halos, so that an unchanged widget is not blurred
// again on every repaint. The key holds everything the picture is made from, compared exactly.
// GUI thread only.
class EffectCache
{
public:
    static QImage lookup(const QByteArray& key, const std::function<QImage()>& make);
};
