#pragma once

#include <QDomDocument>
#include <QDomElement>

namespace reporting {

// The image report's selection of views and its grid of columns and rows.
class views_configuration
{
public:
    void reset();
    // Sets the flag each "view" names; never clears one.
    void load(const QDomElement& element);
    QDomElement store(QDomDocument& document) const;

    bool front = false;
    bool back = false;
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    int number_of_columns = 1;
    int number_of_rows = 1;
};

} // namespace reporting
