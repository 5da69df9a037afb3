#pragma once

// gtest prints a failed comparison's values; without these it shows a Qt string as the hex
// bytes of its object. Given to every test source by the test build, so that a comparison
// anywhere prints the text itself. Areas built without Qt's headers get nothing.

#if __has_include(<QString>)
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? std::string("<null>") : '"' + text.toStdString() + '"');
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < texts.size(); ++i) {
        *out << (i ? ", " : "");
        PrintTo(texts[i], out);
    }
    *out << '}';
}
#endif
