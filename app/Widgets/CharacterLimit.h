#pragma once

#include <QValidator>

class QLineEdit;

// A line field's length in characters as a user counts them, where QLineEdit::setMaxLength counts
// UTF-16 units and so takes only half as many letters from outside the basic plane. A key or a
// paste that would make the text longer is not taken.
class CharacterLimit : public QValidator
{
    Q_OBJECT

public:
    CharacterLimit(int characters, QObject* parent);

    // Holds the field to the characters: the validator, and room for them as pairs.
    static void apply(QLineEdit& field, int characters);

    State validate(QString& input, int& position) const override;

private:
    int m_characters;
};
