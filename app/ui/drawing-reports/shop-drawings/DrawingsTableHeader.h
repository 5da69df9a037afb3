#pragma once

#include <QHeaderView>
#include <QPixmap>

#include <unordered_map>

// A header whose checkable sections show a check box; a press on one toggles it.
class DrawingsTableHeader : public QHeaderView
{
    Q_OBJECT

public:
    DrawingsTableHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    // A checkable section keeps the given state; otherwise the section is plain again.
    void setCheckable(int section, bool checkable, bool checked);
    void setChecked(int section, bool checked);
    void toggle(int section);
    bool isChecked(int section) const;

signals:
    void toggled(int section, bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::unordered_map<int, bool> m_checkable;
    QPixmap m_checked;
    QPixmap m_unchecked;
};
