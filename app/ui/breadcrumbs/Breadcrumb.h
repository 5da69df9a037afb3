#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// One crumb of the breadcrumb bar: a link-like button with the item's name and a ">" after it.
class Breadcrumb : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
public:
    Breadcrumb(const QString& text, QWidget* parent = nullptr);

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void setSeparatorVisible(bool visible);
    bool separatorVisible() const;
    QString text() const;
    void setText(const QString& text);

signals:
    void clicked();
    void selectedChanged();

private:
    QPushButton* m_button;
    QLabel* m_separator;
    bool m_selected = false;
};
