/*
 * Translates a filter typed by the user into an SQL condition with a ? for each value. next cuts
 * the text into tokens; the grammar methods look at the current one, m_token, and call advance
 * once they have used it. As they go they extend the fragment and the value list in m_result, so
 * the two stay in step. A grammar method returns false after fail has stored an error, and its
 * callers then stop at once. One object serves one parse, because position and result are not
 * reset.
 */
#include "Reporting/FilterParser.h"

#include <QCoreApplication>

namespace reporting {
namespace {

bool isBlankChar(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Both arguments are kept as references, so they must outlive the parser.
FilterParser::FilterParser(const QString& text, const QHash<QString, QString>& vocabulary)
    : m_text(text), m_vocabulary(vocabulary)
{
}

parsed_filter FilterParser::parse()
{
    advance();
    // A complete expression has to use up the text: "A" = 1 ) stops at the parenthesis and is
    // refused.
    if (expression() && m_token.kind != TokenKind::End)
        fail(QCoreApplication::translate("reporting", "unexpected text"));
    if (!m_result.error.isEmpty()) {
        m_result.fragment.clear();
        m_result.values.clear();
    }
    return m_result;
}

void FilterParser::advance()
{
    m_token = next();
}

FilterParser::Token FilterParser::next()
{
    while (m_position < m_text.size() && isBlankChar(m_text[m_position]))
        ++m_position;
    const int start = m_position;
    if (start >= m_text.size())
        return {TokenKind::End, QString(), start};
    const QChar c = m_text[start];
    if (c == '"')
        return readQuoted(start);
    if (c == '(' || c == ')') {
        ++m_position;
        return {c == '(' ? TokenKind::Open : TokenKind::Close, QString(c), start};
    }
    if (c == '<' || c == '>' || c == '=') {
        const QString two = m_text.mid(start, 2);
        // Two characters are taken when they form an operator, otherwise one: >= takes both, >5
        // just the first.
        m_position += (two == ">=" || two == "<=" || two == "<>") ? 2 : 1;
        return {TokenKind::Comparison, m_text.mid(start, m_position - start), start};
    }
    if (c.isDigit() || ((c == '-' || c == '+') && start + 1 < m_text.size() && m_text[start + 1].isDigit()))
        return readNumber(start);
    if (c.isLetter())
        return readWord(start);
    // The position does not move here. This cannot loop, since no grammar method advances past an
    // Invalid token.
    return {TokenKind::Invalid, QString(c), start};
}

FilterParser::Token FilterParser::readQuoted(int start)
{
    // Not null: a null text would be bound as NULL and "" would match nothing.
    QString value(QLatin1String(""));
    int i = start + 1;
    while (i < m_text.size()) {
        if (m_text[i] == '"') {
            // A doubled quote stands for one quote inside the text: "a""b" reads as a"b.
            if (i + 1 < m_text.size() && m_text[i + 1] == '"') {
                value += '"';
                i += 2;
                continue;
            }
            m_position = i + 1;
            return {TokenKind::Quoted, value, start};
        }
        value += m_text[i++];
    }
    m_position = m_text.size();
    return {TokenKind::Invalid, QStringLiteral("\""), start};
}

FilterParser::Token FilterParser::readNumber(int start)
{
    int i = start + 1;
    while (i < m_text.size() && m_text[i].isDigit())
        ++i;
    // The point counts only with a digit after it: 3.25 is one number, while 5. gives the number 5
    // and then an Invalid token.
    if (i + 1 < m_text.size() && m_text[i] == '.' && m_text[i + 1].isDigit()) {
        i += 2;
        while (i < m_text.size() && m_text[i].isDigit())
            ++i;
    }
    m_position = i;
    return {TokenKind::Number, m_text.mid(start, i - start), start};
}

FilterParser::Token FilterParser::readWord(int start)
{
    int i = start;
    while (i < m_text.size() && m_text[i].isLetter())
        ++i;
    m_position = i;
    // Lower case lets AND and Or pass too. The character after the word matters as well: and(
    // gives a word, and5 is Invalid.
    const QString word = m_text.mid(start, i - start).toLower();
    const bool ended = i >= m_text.size() || isBlankChar(m_text[i]) || m_text[i] == '(' || m_text[i] == ')' ||
                       m_text[i] == '"';
    const bool known = word == "and" || word == "or" || word == "like" || word == "not";
    return {ended && known ? TokenKind::Word : TokenKind::Invalid, word, start};
}

bool FilterParser::isWord(const char* word) const
{
    // The kind is compared too, so a quoted "and" stays a value.
    return m_token.kind == TokenKind::Word && m_token.text == QLatin1String(word);
}

bool FilterParser::fail(const QString& what)
{
    // The first error is kept. The position is shown counting from 1, and the reason goes in last
    // so that a % in it is not taken for a placeholder.
    if (m_result.error.isEmpty())
        m_result.error = QCoreApplication::translate("reporting", "The filter does not fit at position %1: %2")
                             .arg(m_token.position + 1)
                             .arg(what);
    return false;
}

bool FilterParser::expression()
{
    // Each side of an "or" is a whole term, so "and" binds tighter, as in SQL, and the fragment
    // needs no extra parentheses.
    if (!term())
        return false;
    while (isWord("or")) {
        m_result.fragment += " or ";
        advance();
        if (!term())
            return false;
    }
    return true;
}

bool FilterParser::term()
{
    if (!factor())
        return false;
    while (isWord("and")) {
        m_result.fragment += " and ";
        advance();
        if (!factor())
            return false;
    }
    return true;
}

bool FilterParser::factor()
{
    if (m_token.kind != TokenKind::Open)
        return clause();
    m_result.fragment += "(";
    advance();
    if (!expression())
        return false;
    if (m_token.kind != TokenKind::Close)
        return fail(QCoreApplication::translate("reporting", "a closing parenthesis is missing"));
    m_result.fragment += ")";
    advance();
    return true;
}

bool FilterParser::clause()
{
    if (m_token.kind != TokenKind::Quoted)
        return fail(QCoreApplication::translate("reporting", "a column name in double quotes is expected"));
    // The name must match the vocabulary exactly; its SQL expression goes into the fragment, not
    // the typed name.
    const auto column = m_vocabulary.constFind(m_token.text);
    if (column == m_vocabulary.constEnd())
        return fail(QCoreApplication::translate("reporting", "\"%1\" is no column of this report").arg(m_token.text));
    m_result.fragment += *column;
    advance();
    if (m_token.kind == TokenKind::Comparison) {
        m_result.fragment += " " + m_token.text + " ";
        advance();
        if (m_token.kind == TokenKind::Number) {
            bool whole = false;
            const qlonglong integer = m_token.text.toLongLong(&whole);
            // 12 is bound as an integer; 12.5, or a whole number too large for 64 bits, as a
            // double. Quoted values stay text, because SQLite does not compare numbers and texts
            // alike.
            m_result.values << (whole ? QVariant(integer) : QVariant(m_token.text.toDouble()));
        } else if (m_token.kind == TokenKind::Quoted) {
            m_result.values << m_token.text;
        } else {
            return fail(QCoreApplication::translate("reporting", "a number or a text in double quotes is expected"));
        }
        m_result.fragment += "?";
        advance();
        return true;
    }
    if (isWord("not")) {
        m_result.fragment += " not";
        advance();
        if (!isWord("like"))
            return fail(QCoreApplication::translate("reporting", "\"like\" is expected"));
    }
    if (isWord("like")) {
        m_result.fragment += " like ";
        advance();
        return pattern();
    }
    return fail(QCoreApplication::translate("reporting", "a comparison is expected"));
}

bool FilterParser::pattern()
{
    if (m_token.kind != TokenKind::Quoted)
        return fail(QCoreApplication::translate("reporting", "a pattern in double quotes is expected"));
    m_result.fragment += "?";
    // The pattern is bound as typed, so % and _ in it act as the wildcards of LIKE.
    m_result.values << m_token.text;
    advance();
    return true;
}

} // namespace reporting
