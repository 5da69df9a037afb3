#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

// One XSL transformation of documents held in memory. A stylesheet may neither read nor
// write files, create folders or touch the network; a run that tries fails.
class CWAXsltEngine
{
public:
    struct Result
    {
        QString result;
        QString error; // on success: the warnings, possibly empty
        bool success = false;
    };

    // The values pass as XPath expressions exactly as their texts read (no quotes added).
    // Never throws; the libraries' error handlers are as before when it returns.
    static Result apply(const QByteArray& stylesheet, const QByteArray& document,
                        const QHash<QString, QVariant>& parameters);
};

} // namespace CabinetBuilder
