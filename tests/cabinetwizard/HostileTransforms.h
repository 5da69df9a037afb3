#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

namespace cabinetwizard_test {

// A template, a stylesheet and parameters that each keep an unbounded transformation busy for
// seconds, and words of the bound that stops it.
struct HostileTransform
{
    const char* name;
    QByteArray templateXml;
    QByteArray stylesheet;
    QHash<QString, QVariant> parameters;
    const char* bound;
    // libxml2 grows this one string 10 kB a step, which the address sanitizer's realloc copies
    // each time: minutes there, under a second otherwise.
    bool slowUnderAddressSanitizer = false;
};

std::vector<HostileTransform> hostileTransforms();

} // namespace cabinetwizard_test
