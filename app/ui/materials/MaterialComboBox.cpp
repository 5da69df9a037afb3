/*
 * Shows one chosen material in a combo box and opens a picker widget in place of the list.
 * showPopup places the picker and listens for its choice; onMaterialSelected stores the id,
 * replaces the single entry and closes the picker. setMaterialId takes the same path with a name
 * from the picker.
 */
#include "ui/materials/MaterialComboBox.h"

#include "Widgets/QTableWidgetUtility.h"
#include "ui/materials/MaterialPickerWidget.h"

#include <QApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QStyle>
#include <QTableWidget>

class MaterialComboBox::MaterialComboBoxImpl
{
public:
    MaterialPickerWidget* picker = nullptr;
    int materialId = -1;
};

MaterialComboBox::MaterialComboBox(MaterialPickerWidget* picker, QWidget* parent)
    : QComboBox(parent)
    , m_impl(std::make_unique<MaterialComboBoxImpl>())
{
    m_impl->picker = picker;
    setAccessibleName(QStringLiteral("styledCombo"));
    setEditable(false);
}

MaterialComboBox::~MaterialComboBox() = default;

void MaterialComboBox::showPopup()
{
    MaterialPickerWidget* picker = m_impl->picker;
    if (!picker) {
        QComboBox::showPopup();
        return;
    }
    picker->show();
    // The row is selected after show, because the picker's showEvent may reload its list and
    // select row 0.
    if (m_impl->materialId >= 0)
        picker->setCurrentMat(m_impl->materialId);
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    int y = topLeft.y() + frameGeometry().height();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int bottom = area.y() + area.height();
    // Moves the picker up when it would pass the screen's bottom: with y 930, height 400 and
    // bottom 1040, 1330 is too far and y becomes 640.
    if (y + picker->height() > bottom)
        y = bottom - picker->height();
    picker->move(topLeft.x(), y);
    connect(picker, &MaterialPickerWidget::materialSelected, this, &MaterialComboBox::onMaterialSelected);
}

// Every combo box sharing the picker is disconnected; each connects again when it opens.
void MaterialComboBox::hidePopup()
{
    QComboBox::hidePopup();
    MaterialPickerWidget* picker = m_impl->picker;
    if (!picker)
        return;
    picker->hide();
    disconnect(picker, &MaterialPickerWidget::materialSelected, nullptr, nullptr);
}

void MaterialComboBox::onMaterialSelected(const QString& name, int materialId)
{
    // Stored first so that a handler of currentIndexChanged already reads the new id.
    m_impl->materialId = materialId;
    {
        const QSignalBlocker blocker(this);
        clear();
        addItem(name);
        // addItem on an empty box makes index 0 current; going back to -1 lets the later
        // setCurrentIndex(0) emit currentIndexChanged, even for the same material.
        setCurrentIndex(-1);
    }
    setCurrentIndex(0);
    hidePopup();
}

int MaterialComboBox::getMaterialId() const
{
    return m_impl->materialId;
}

void MaterialComboBox::setMaterialId(int materialId)
{
    if (m_impl->picker)
        onMaterialSelected(m_impl->picker->getMatName(materialId), materialId);
}

void MaterialComboBox::clearMaterial()
{
    setCurrentIndex(-1);
    m_impl->materialId = -1;
}

namespace QTableWidgetUtility
{
MaterialComboBox* setMaterialComboBox(QTableWidget* table, int row, int column, MaterialPickerWidget* picker,
                                      QSignalMapper* mapper)
{
    auto* combo = new MaterialComboBox(picker);
    // The row is fixed here; if rows move later, the mapper still reports this number.
    mapper->setMapping(combo, row);
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), mapper,
                     qOverload<>(&QSignalMapper::map));
    table->setCellWidget(row, column, combo);
    table->setItem(row, column, new QTableWidgetSortableItem(0));
    return combo;
}
}
