#pragma once

#include "Reporting/parsed_filter.h"

#include <QHash>
#include <QString>

namespace reporting {

// Recursive descent over the filter grammar: expression = term {or term}; term = factor
// {and factor}; factor = "(" expression ")" | clause; clause = name (comparison value |
// [not] like pattern).
class FilterParser
{
public:
    FilterParser(const QString& text, const QHash<QString, QString>& vocabulary);

    parsed_filter parse();

private:
    enum class TokenKind { End, Quoted, Number, Open, Close, Comparison, Word, Invalid };
    struct Token
    {
        TokenKind kind = TokenKind::End;
        QString text;
        int position = 0;
    };

    Token next();
    Token readQuoted(int start);
    Token readNumber(int start);
    Token readWord(int start);
    void advance();
    bool isWord(const char* word) const;

    bool expression();
    bool term();
    bool factor();
    bool clause();
    bool pattern();
    bool fail(const QString& what);

    const QString& m_text;
    const QHash<QString, QString>& m_vocabulary;
    int m_position = 0;
    Token m_token;
    parsed_filter m_result;
};

} // namespace reporting
