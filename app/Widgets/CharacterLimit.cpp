#include "Widgets/CharacterLimit.h"

#include "Utils/EditLimits.h"
#include "QuotedText.h"

#include <QLineEdit>

#include <algorithm>

CharacterLimit::CharacterLimit(int characters, QObject* parent)
    : QValidator(parent)
    , m_characters(characters)
{
}

void CharacterLimit::apply(QLineEdit& field, int characters)
{
    // Each character takes at most two units; a shorter maximum would cut a paste before the
    // validator sees it whole.
    field.setMaxLength(std::max(EditLimits::kMaxLineLength, 2 * characters));
    field.setValidator(new CharacterLimit(characters, &field));
}

// A text changed in place would clear the field's modified flag and its undo steps, so a text
// past the limit is refused as it stands.
QValidator::State CharacterLimit::validate(QString& input, int&) const
{
    return QuotedText::characterCount(input) <= m_characters ? Acceptable : Invalid;
}
