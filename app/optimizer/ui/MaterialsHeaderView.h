#pragma once

#include <QColor>
#include <QHeaderView>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <unordered_map>

// A horizontal header that can show titled bands over runs of sections (the offcut columns)
// above the ordinary captions, with an add button at the right end of the rightmost band.
class MaterialsHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // First and last logical section of a band.
    struct Interval
    {
        int first = 0;
        int last = 0;
        bool operator==(const Interval& other) const { return first == other.first && last == other.last; }
    };

    static constexpr const char* kAddIconPath = ":/icons/common/add-tab-icon.svg";
    static const QColor kTextColor;
    static const QColor kBackgroundColor;

    explicit MaterialsHeaderView(QWidget* parent = nullptr);

    // True when the band was added or its title replaced; false, with nothing changed, when
    // the interval overlaps another band without being the same.
    bool spanSections(int first, int last, const QString& title);
    bool hasSpannedSections() const;
    // Where the add button was last painted; invalid before that.
    QRect addButtonRect() const { return m_addButtonRect; }

    QSize sizeHint() const override;

signals:
    void addButtonPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    struct IntervalHash
    {
        size_t operator()(const Interval& interval) const
        {
            return std::hash<long long>()((static_cast<long long>(interval.first) << 32) ^ interval.last);
        }
    };

    int baseHeight() const;
    int bandHeight() const;
    QRect bandRect(const Interval& interval) const;
    void paintBands();

    std::unordered_map<Interval, QString, IntervalHash> m_spans;
    QRect m_addButtonRect;
    QPixmap m_addIcon;
};
