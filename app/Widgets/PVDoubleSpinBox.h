#pragma once

#include <QDoubleSpinBox>

// The plain double spin box of the interface: its first click selects the whole text.
class PVDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit PVDoubleSpinBox(QWidget* parent = nullptr);
};
