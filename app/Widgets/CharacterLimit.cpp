#include "Widgets/CharacterLimit.h"

#include "Utils/QuotedText.h"

#include <QLineEdit>

#include <algorithm>

CharacterLimit::CharacterLimit(int characters, QObject* parent)
    : QValidator(parent)
    , m_characters(characters)
{
}

void CharacterLimit::apply(QLineEdit& field, int characters)
{
    // Each character takes at most two units.
    field.setMaxLength(2 * characters);
    field.setValidator(new CharacterLimit(characters, &field));
}

QValidator::State CharacterLimit::validate(QString& input, int& position) const
{
    if (QuotedText::characterCount(input) <= m_characters)
        return Acceptable;
    int units = 0;
    for (int kept = 0; kept < m_characters && units < input.size(); ++kept)
        units += input.at(units).isHighSurrogate() && units + 1 < input.size() ? 2 : 1;
    input.truncate(units);
    position = std::min(position, units);
    return Acceptable;
}
