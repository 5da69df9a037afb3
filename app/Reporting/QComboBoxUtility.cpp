/*
 * Maps a material type number to its display name, looked up in the "QComboBoxUtility" translation
 * context; the English literal comes back when no installed translator has an entry for it.
 */
#include "Reporting/QComboBoxUtility.h"

#include <QCoreApplication>

QString QComboBoxUtility::getMaterialTypeName(int materialType)
{
    switch (materialType) {
    case 0: return QCoreApplication::translate("QComboBoxUtility", "Solid Lumber");
    case 1: return QCoreApplication::translate("QComboBoxUtility", "Sheet Goods");
    case 2: return QCoreApplication::translate("QComboBoxUtility", "Other");
    case 3: return QCoreApplication::translate("QComboBoxUtility", "Objects");
    case 4: return QCoreApplication::translate("QComboBoxUtility", "All");
    default: throw QString("Out of range.");
    }
}
