#include "Model/eGrainDirection.h"

#include <QCoreApplication>

QString eGrainDirection::toString() const
{
    switch (m_value) {
    case eWidth: return QCoreApplication::translate("eGrainDirection", "Width");
    case eLength: return QCoreApplication::translate("eGrainDirection", "Length");
    default: return QCoreApplication::translate("eGrainDirection", "None");
    }
}
