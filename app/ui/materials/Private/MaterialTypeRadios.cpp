#include "ui/materials/Private/MaterialTypeRadios.h"

#include "Model/IMaterial.h"

#include <QHBoxLayout>
#include <QRadioButton>

MaterialTypeRadios::MaterialTypeRadios(const QString& radioNamePrefix, QWidget* parent)
    : QGroupBox(tr("Material Types"), parent)
{
    auto* layout = new QHBoxLayout(this);
    const struct
    {
        const char* name;
        const char* text;
        int type;
    } radios[] = {{"Sheet", QT_TR_NOOP("Sheet Goods"), 1},
                  {"Lumber", QT_TR_NOOP("Solid Lumber"), 0},
                  {"Other", QT_TR_NOOP("Other"), 2},
                  {"Objects", QT_TR_NOOP("Objects"), 3},
                  {"All", QT_TR_NOOP("All"), kAllTypes}};
    for (const auto& entry : radios) {
        auto* radio = new QRadioButton(tr(entry.text), this);
        radio->setObjectName(radioNamePrefix + QLatin1String(entry.name));
        layout->addWidget(radio);
        m_radios[entry.type] = radio;
        const int type = entry.type;
        connect(radio, &QRadioButton::toggled, this, [this, type](bool checked) {
            if (checked)
                emit typeChosen(type);
        });
    }
    m_radios[kAllTypes]->setChecked(true);
}

bool MaterialTypeRadios::admits(int typeFilter, const IMaterial& material)
{
    return typeFilter == kAllTypes || material.getTextureType() == typeFilter;
}
