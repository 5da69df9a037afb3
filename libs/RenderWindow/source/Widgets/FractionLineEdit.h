#pragma once

#include <QLineEdit>

namespace Widgets
{
// Line edit whose first click after it lost the focus selects the whole text.
class FractionLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit FractionLineEdit(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_selectOnClick = true;
};
}
