#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

namespace CabinetBuilder {

// One XSL transformation of documents held in memory. A stylesheet may neither read nor
// write files, create folders or touch the network; a run that tries fails. A run also fails,
// naming the bound, past 1,000 parameters, 10^7 XPath operations, 128 MB held by the
// libraries, or with a result of more than 4 MB or 1,000 boards.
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
