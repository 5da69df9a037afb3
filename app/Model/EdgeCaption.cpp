/*
 * Builds an edge's caption from its zero-based position, adding the number after translation so
 * that one translated pattern serves all edges.
 */
#include "Model/EdgeCaption.h"

#include <QCoreApplication>

QString edgeCaption(int edgeIndex)
{
    return QCoreApplication::translate("CEdge", "Edge%1").arg(edgeIndex + 1);
}
