#pragma once

#include <QString>

// How far a profile or band may reach into the board behind one edge. The one-edge pages have
// one reach without a name and give their messages bare; the multi-edge pages have one reach
// per edge and name the edge in front of each message.
struct ContouringReach
{
    QString edgeName;
    double depth = 0.0;

    QString text(const char* message) const
    {
        const QString bare = QString::fromLatin1(message);
        return edgeName.isEmpty() ? bare : QStringLiteral("%1: %2").arg(edgeName, bare);
    }
};
