#pragma once

#include <QString>

// Names of material choices as the combo boxes show them.
class QComboBoxUtility
{
public:
    // 0 "Solid Lumber", 1 "Sheet Goods", 2 "Other", 3 "Objects", 4 "All"; throws the text
    // "Out of range." for any other type.
    static QString getMaterialTypeName(int materialType);
};
