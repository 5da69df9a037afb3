#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

#include <utility>

// Puts all items in one row, never wrapped or shrunk, and reports the width the row needs and
// where each item starts, so that a viewport can scroll the row.
class QueueLayout : public QLayout
{
    Q_OBJECT
public:
    QueueLayout(QWidget* parent, int margin = -1, int spacing = -1);
    explicit QueueLayout(int margin = -1, int spacing = -1);
    ~QueueLayout() override;

    int getContentWidth() const;
    int getSpacing() const;
    int getItemPosition(int index) const;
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

    // The row's right end and the height used.
    std::pair<int, int> doLayout(const QRect& rect, bool testOnly) const;

signals:
    void changed() const;

private:
    QList<QLayoutItem*> m_items;
    int m_spacing;
    int m_contentWidth;
};
