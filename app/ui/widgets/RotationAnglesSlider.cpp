/*
 * Keeps a sorted list of marks whose first and last entries are the ends of the range, and turns
 * mouse positions into the nearest mark. Layout and painting share one ruler height and one handle
 * length, so labels, ticks and handle line up. Set the range before adding choices, because a
 * choice is checked against the ends only when it is added.
 */
#include "ui/widgets/RotationAnglesSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const QColor kLabelColor(111, 111, 111);
const QColor kTickColor(204, 204, 204);
constexpr int kLabelPadding = 2;
}

class RotationAnglesSlider::Implementation
{
public:
    explicit Implementation(RotationAnglesSlider* owner)
        : owner(owner)
        , marks{0, owner->maximum()}
    {
    }

    void addMark(int value)
    {
        if (value <= marks.front() || value >= marks.back())
            return;
        // The value is below the last mark here, so the search cannot return end(). With marks 0
        // and 90, adding 45 finds 90 and inserts before it; adding 45 again finds 45 and changes
        // nothing.
        const auto at = std::lower_bound(marks.begin(), marks.end(), value);
        if (*at != value)
            marks.insert(at, value);
    }

    int rulerHeight() const
    {
        return owner->fontMetrics().boundingRect(QStringLiteral("0123456789")).height();
    }

    int sliderLength() const
    {
        QStyleOptionSlider option;
        owner->initStyleOption(&option);
        return owner->style()->pixelMetric(QStyle::PM_SliderLength, &option, owner);
    }

    QRect labelRect(int index) const
    {
        const int w = owner->width();
        const int h = owner->height();
        const int rh = rulerHeight();
        const int length = sliderLength();
        const QString text = QString::number(marks[index]);
        const QRect bounds = owner->fontMetrics().boundingRect(text).adjusted(-kLabelPadding, -kLabelPadding,
                                                                              kLabelPadding, kLabelPadding);
        const int labelWidth = bounds.right() - bounds.left();
        const int x = markX(index, w, length);
        int left = x - labelWidth / 2;
        int right = left + labelWidth;
        // A label that sticks out is shifted, not cut: left -7 and right 17 become 0 and 24.
        if (left < 0) {
            right -= left;
            left = 0;
        }
        if (right > w - 1) {
            left -= right - (w - 1);
            right = w - 1;
        }
        // Even marks are labelled in the bottom row and odd ones in the top row, so neighbours
        // never share a row.
        const int top = index % 2 == 0 ? h - rh : 0;
        return QRect(QPoint(left, top), QPoint(right, top + rh - 1));
    }

    int markX(int index, int w, int length) const
    {
        // The handle's centre travels the width less one handle length, starting half a handle in.
        // With width 210, handle 10 and range 0 to 100, mark 50 lands at 100 + 5 = 105.
        return QStyle::sliderPositionFromValue(owner->minimum(), owner->maximum(), marks[index], w - length, false)
               + length / 2;
    }

    void pick(const QMouseEvent* event)
    {
        const int x = static_cast<int>(std::lround(event->localPos().x()));
        // The whole width maps to the range, and a position past an edge gives that end. With
        // marks 0, 45 and 90 and width 180, x = 60 gives 30, which is nearest to 45. The strict
        // comparison below keeps the lower mark on a tie.
        const int p = QStyle::sliderValueFromPosition(owner->minimum(), owner->maximum(), x, owner->width(), false);
        int best = marks.front();
        for (int mark : marks)
            if (std::abs(mark - p) < std::abs(best - p))
                best = mark;
        if (best != owner->value())
            owner->setValue(best);
    }

    RotationAnglesSlider* owner;
    std::vector<int> marks;
};

RotationAnglesSlider::RotationAnglesSlider(QWidget* parent)
    : QSlider(parent)
    , m_impl(std::make_unique<Implementation>(this))
{
}

RotationAnglesSlider::RotationAnglesSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_impl(std::make_unique<Implementation>(this))
{
}

// Defined here because the unique_ptr needs the complete Implementation to delete it.
RotationAnglesSlider::~RotationAnglesSlider() = default;

void RotationAnglesSlider::addValueChoice(int value)
{
    m_impl->addMark(value);
}

void RotationAnglesSlider::addValueChoices(const std::vector<int>& values)
{
    for (int value : values)
        m_impl->addMark(value);
}

const std::vector<int>& RotationAnglesSlider::valueChoices() const
{
    return m_impl->marks;
}

void RotationAnglesSlider::setMinimum(int value)
{
    // The base method is not virtual, so a call through a QSlider pointer, or to setRange, does
    // not move this end mark.
    m_impl->marks.front() = value;
    QSlider::setMinimum(value);
}

void RotationAnglesSlider::setMaximum(int value)
{
    m_impl->marks.back() = value;
    QSlider::setMaximum(value);
}

void RotationAnglesSlider::setTickPosition(QSlider::TickPosition)
{
}

QSize RotationAnglesSlider::sizeHint() const
{
    return QSize(QSlider::sizeHint().width(), 4 * m_impl->rulerHeight());
}

QSize RotationAnglesSlider::minimumSizeHint() const
{
    return QSize(QSlider::minimumSizeHint().width(), 4 * m_impl->rulerHeight());
}

QRect RotationAnglesSlider::labelRect(int markIndex) const
{
    return m_impl->labelRect(markIndex);
}

// The press is swallowed so that the base slider starts no handle drag or page step; a move or the
// release picks the mark.
void RotationAnglesSlider::mousePressEvent(QMouseEvent*)
{
}

void RotationAnglesSlider::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_impl->pick(event);
        return;
    }
    QSlider::mouseReleaseEvent(event);
}

void RotationAnglesSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        m_impl->pick(event);
}

void RotationAnglesSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int rh = m_impl->rulerHeight();
    const int length = m_impl->sliderLength();
    QPen textPen = painter.pen();
    textPen.setColor(kLabelColor);
    QPen tickPen = painter.pen();
    tickPen.setColor(kTickColor);
    for (int i = 0; i < int(m_impl->marks.size()); ++i) {
        painter.setPen(textPen);
        painter.drawText(m_impl->labelRect(i), Qt::AlignRight | Qt::AlignVCenter, QString::number(m_impl->marks[i]));
        const int x = m_impl->markX(i, w, length);
        painter.setPen(tickPen);
        painter.drawLine(x, rh - 1, x, h - rh);
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // At height 60 and ruler height 15 the slider gets rows 15 to 44, between the two label rows.
    // Drawn last, it lies over the ticks.
    option.rect = QRect(QPoint(0, rh), QPoint(w - 1, h - 1 - rh));
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}
