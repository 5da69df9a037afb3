#pragma once

#include <QChar>
#include <QString>

// A value that came from outside (a file, a paste) as a message or a log line quotes it: whole
// when short, else its first characters, an ellipsis and its length, so that no value, however
// long, makes a box wider than the screen, holds the window while it is laid out, or writes a
// log line of megabytes.
namespace QuotedText
{
// Characters of a value shown whole; a longer one shows one fewer, then the ellipsis.
constexpr int kMaxShown = 40;
// Of a name, a statement or a database's own report on a file: the program's own names are shown
// whole.
constexpr int kMaxShownName = 200;

// The value as it is when short, else e.g. AAAA… (16777216 characters). Control characters,
// line and paragraph separators, half surrogate pairs and direction overrides or isolates the
// shown text leaves open show as U+FFFD, so that a value never starts a line of its own in a
// box or the log, nor turns the box's own words round after it.
QString shortened(const QString& value, int most = kMaxShown);
// The same between quote marks: "Kitchen", or "AAAA…" (16777216 characters).
QString quoted(const QString& value, QChar mark = QLatin1Char('"'), int most = kMaxShown);
// What the database reports on a file (an error, the damage it found), which names the file's
// own tables and indexes: shortened at the length of a name.
QString reported(const QString& text);
// Characters as a user counts them: a pair of UTF-16 surrogates is one, half a pair one too.
int characterCount(const QString& value);
}
