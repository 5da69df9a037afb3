#pragma once

#include <QGroupBox>

class IMaterial;
class QRadioButton;

// The "Material Types" group that filters the older material tables: one radio for each type
// and one for all of them, checked at first. The radios are named by a prefix followed by Sheet,
// Lumber, Other, Objects and All.
class MaterialTypeRadios : public QGroupBox
{
    Q_OBJECT

public:
    static constexpr int kAllTypes = 4;

    MaterialTypeRadios(const QString& radioNamePrefix, QWidget* parent);

    // 0 to 3 for a type, kAllTypes for all.
    QRadioButton* radio(int type) const { return m_radios[type]; }
    static bool admits(int typeFilter, const IMaterial& material);

signals:
    void typeChosen(int typeFilter);

private:
    QRadioButton* m_radios[kAllTypes + 1] = {};
};
