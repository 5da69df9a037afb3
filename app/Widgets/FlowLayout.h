/*
 * A layout whose height depends on its width: Qt asks heightForWidth first and later hands the
 * final rectangle to setGeometry, and both run through doLayout.
 */
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items in rows by their size hints, wrapping into as many rows as the width allows.
class FlowLayout : public QLayout
{
public:
    FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    int horizontalSpacing() const;
    int verticalSpacing() const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

    int doLayout(const QRect& rect, bool testOnly) const;

private:
    // Owned here; the destructor deletes whatever takeAt has not handed back.
    QList<QLayoutItem*> m_items;
    // A negative spacing, the default, makes horizontalSpacing ask smartSpacing instead.
    int m_hSpace;
    int m_vSpace;
};
