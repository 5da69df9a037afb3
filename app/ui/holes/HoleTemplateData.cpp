/*
 * Builds a hole description and checks it by collecting every problem instead of stopping at the
 * first, so one call can yield up to four messages.
 */
#include "ui/holes/HoleTemplateData.h"

#include <QObject>

HoleTemplateData::HoleTemplateData(HoleType type, double width, double height, double depth, double pointA,
                                   double pointB, const QString& name)
    : type(type), width(width), height(height), depth(depth), pointA(pointA), pointB(pointB), name(name)
{
}

bool HoleTemplateData::isValid(QStringList& messages) const
{
    messages.clear();
    if (type == eUndefinedHole)
        messages << QObject::tr("Invalid hole type");
    // Written as a negated comparison so that NaN fails too; a width of 0 is refused here, while a
    // point of 0 passes below.
    if (!(width > 0 && height > 0 && depth > 0))
        messages << QObject::tr("Invalid hole dimensions");
    if (!(pointA >= 0 && pointB >= 0))
        messages << QObject::tr("Invalid hole coordinates");
    if (name.isEmpty())
        messages << QObject::tr("Invalid hole name");
    return messages.isEmpty();
}

bool HoleTemplateData::isValid() const
{
    QStringList messages;
    return isValid(messages);
}
