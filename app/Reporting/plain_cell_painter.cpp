#include "Reporting/plain_cell_painter.h"

#include <algorithm>

#include <QBrush>
#include <QFontMetricsF>
#include <QModelIndex>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWidget>

namespace reporting {
namespace {

// The colour group the style draws item text in.
QPalette::ColorGroup text_group(const QStyleOptionViewItem& base)
{
    if (!(base.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (base.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

QFont plain_cell_painter::painted_font(const QVariant& own, const QFont& view_font)
{
    if (!own.isValid() || own.isNull())
        return view_font;
    // Marked as set in every property: a painter resolves what is left unset against its
    // device's font, and a printer's is the application's, not the view's (a bold title would
    // be printed in another family than the one its column was fitted to).
    QFont font = own.value<QFont>().resolve(view_font);
    font.resolve(QFont::AllPropertiesResolved);
    return font;
}

plain_cell_painter::plain_cell_painter(const QStyleOptionViewItem& base, const QWidget& view)
    : m_base(base)
    , m_view(view)
    // The style keeps this margin left and right of an item's text.
    , m_margin(view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1)
    , m_text_colour(base.palette.color(text_group(base), QPalette::Text))
{
}

bool plain_cell_painter::paint(QPainter& painter, const QRect& cell, const QModelIndex& index)
{
    const QVariant value = index.data(Qt::DisplayRole);
    if ((value.isValid() && value.userType() != QMetaType::QString) || index.data(Qt::DecorationRole).isValid()
        || index.data(Qt::CheckStateRole).isValid())
        return false;
    const QString text = value.toString();
    if (!one_plain_line(text))
        return false;
    const QVariant background = index.data(Qt::BackgroundRole);
    const QBrush fill = background.canConvert<QBrush>() ? background.value<QBrush>() : QBrush();
    if (fill.style() != Qt::NoBrush && fill.style() != Qt::SolidPattern)
        return false;
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment =
        aligned.isValid() && !aligned.isNull() ? Qt::Alignment(aligned.toInt()) : m_base.displayAlignment;
    const QVariant font_value = index.data(Qt::FontRole);
    const QFont font = painted_font(font_value, m_base.font);
    measured_font& metrics = measured(font);
    const QRect area = text_area(cell.size()).translated(cell.topLeft());
    const bool one_line = metrics.height <= area.height() && (text.isEmpty() || fits(metrics, text, area.width()));
    // The style lays the lines of a text aligned to the top out apart; the delegate does that.
    if (!one_line && !(alignment & Qt::AlignVCenter))
        return false;

    if (fill.style() == Qt::SolidPattern)
        painter.fillRect(cell, fill);
    if (text.isEmpty())
        return true;
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = foreground.canConvert<QBrush>() ? foreground.value<QBrush>().color() : m_text_colour;
    if (one_line) {
        draw_line(painter, text, metrics, area, alignment, area.top() + vertical_offset(alignment, area.height(), metrics.height),
                  colour);
        return true;
    }
    const fitted_text& shown = fitted(metrics, text, area.size(), alignment);
    if (shown.one_line && shown.top >= 0 && shown.top + metrics.height <= area.height())
        draw_line(painter, shown.text, metrics, area, alignment, area.top() + shown.top, colour);
    else
        draw_clipped(painter, cell, shown, font, area, alignment, colour);
    return true;
}

void plain_cell_painter::draw_line(QPainter& painter, const QString& text, measured_font& metrics, const QRect& area,
                                   Qt::Alignment alignment, int top, const QColor& colour)
{
    qreal left = area.left();
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        left += area.width() - text_width(metrics, text);
    else if (alignment & Qt::AlignHCenter)
        left += (area.width() - text_width(metrics, text)) / 2;
    const QPen kept = painter.pen();
    if (kept.color() != colour)
        painter.setPen(colour);
    painter.setFont(metrics.font);
    painter.drawText(QPointF(left, top + metrics.ascent), text);
    if (kept.color() != colour)
        painter.setPen(kept);
}

void plain_cell_painter::draw_clipped(QPainter& painter, const QRect& cell, const fitted_text& shown, const QFont& font,
                                      const QRect& area, Qt::Alignment alignment, const QColor& colour) const
{
    QTextLayout layout(shown.text, font);
    layout.setTextOption(text_option(alignment));
    lay_out(layout, area.width(), -1, nullptr);
    painter.save();
    painter.setClipRect(cell);
    painter.setPen(colour);
    layout.draw(&painter, QPointF(area.left(), area.top() + shown.top));
    painter.restore();
}

QTextOption plain_cell_painter::text_option(Qt::Alignment alignment) const
{
    QTextOption option;
    option.setWrapMode(m_base.features & QStyleOptionViewItem::WrapText ? QTextOption::WordWrap
                                                                         : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(QStyle::visualAlignment(Qt::LeftToRight, alignment));
    return option;
}

// The style's vertical placement of a height in a space, halves rounded apart.
int plain_cell_painter::vertical_offset(Qt::Alignment alignment, int space, int height)
{
    if ((alignment & Qt::AlignVCenter) == Qt::AlignVCenter)
        return space / 2 - height / 2;
    if (alignment & Qt::AlignBottom)
        return space - height;
    return 0;
}

void plain_cell_painter::lay_out(QTextLayout& layout, int width, int max_height, int* last_visible)
{
    // Past the height that shows, one more line says whether the text goes on.
    qreal height = 0.0;
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
        if (max_height > 0 && last_visible && height + line.height() > max_height) {
            *last_visible = layout.createLine().isValid() ? i : -1;
            break;
        }
    }
    layout.endLayout();
}

const plain_cell_painter::fitted_text& plain_cell_painter::fitted(measured_font& metrics, const QString& text,
                                                                   const QSize& area, Qt::Alignment alignment) const
{
    // Of a text of which only the first of its wrapped lines shows, the style shows what it
    // shows of every text of that first line.
    const bool wrapped = m_base.features & QStyleOptionViewItem::WrapText;
    const int first_line = wrapped && 2 * metrics.line_height > area.height()
                             ? first_line_end(metrics, text, area.width())
                             : -1;
    QHash<fitting_key, fitted_text>& known_texts = first_line > 0 ? metrics.fitted_first_lines : metrics.fitted;
    const fitting_key key{first_line > 0 ? text.left(first_line) : text, area.width(), area.height(), int(alignment)};
    auto known = known_texts.constFind(key);
    if (known == known_texts.constEnd())
        known = known_texts.insert(key, fit(metrics.font, text, area, alignment));
    return *known;
}

plain_cell_painter::fitted_text plain_cell_painter::fit(const QFont& font, const QString& text, const QSize& size,
                                                        Qt::Alignment alignment) const
{
    // The lines the style keeps of a text in a centred cell: those in sight, the last one
    // elided when the text goes on, placed by the height of the lines laid out.
    const QRect area(QPoint(0, 0), size);
    QTextLayout layout(text, font);
    layout.setTextOption(text_option(alignment));
    int last_visible = -1;
    lay_out(layout, area.width(), area.height(), &last_visible);
    const int height_laid_out = layout.boundingRect().size().toSize().height();
    fitted_text result;
    result.top = vertical_offset(alignment, area.height(), height_laid_out);
    const QFontMetrics metrics(font);
    qreal height = 0.0;
    int shown_lines = 0;
    const int count = layout.lineCount();
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout.lineAt(i);
        height += line.height();
        if (height + result.top <= area.top()) {
            result.top += static_cast<int>(line.height());
            continue;
        }
        ++shown_lines;
        const bool too_wide = line.naturalTextWidth() > area.width();
        bool elide_last = last_visible == i;
        if (!too_wide && i + 1 < count) {
            const int next = static_cast<int>(height + layout.lineAt(i + 1).height() / 2);
            elide_last = elide_last || next + result.top > area.height() + area.top();
        }
        QString part = layout.text().mid(line.textStart(), line.textLength());
        if (too_wide || elide_last) {
            if (elide_last) {
                if (part.endsWith(QChar::LineSeparator))
                    part.chop(1);
                part += QChar(0x2026);
            }
            result.text += metrics.elidedText(part, m_base.textElideMode, area.width());
            if (i < count - 1 && !result.text.endsWith(QChar::LineSeparator))
                result.text += QChar::LineSeparator;
        } else {
            result.text += part;
        }
        if (height + result.top >= area.bottom() || (last_visible >= 0 && last_visible == i))
            break;
    }
    // One line in sight, drawn as a plain line; a separator closing it draws nothing.
    if (result.text.endsWith(QChar::LineSeparator))
        result.text.chop(1);
    result.one_line = shown_lines == 1 && !result.text.contains(QChar::LineSeparator);
    return result;
}

namespace {

// Letters of the Latin scripts side by side come within a little of the shaped text, so most
// texts are told apart without shaping them; the rest are measured.
constexpr qreal kKerningShare = 0.05;
constexpr qreal kKerningPixels = 2.0;

qreal kerning_margin(int width) { return std::max(kKerningPixels, kKerningShare * width); }

} // namespace

qreal plain_cell_painter::latin_advance(measured_font& metrics, QChar c)
{
    if (c.unicode() >= kLatinEnd)
        return -1.0;
    qreal& advance = metrics.advances[c.unicode()];
    if (advance < 0.0)
        advance = QFontMetricsF(metrics.font).horizontalAdvance(c);
    return advance;
}

bool plain_cell_painter::fits(measured_font& metrics, const QString& text, int width)
{
    qreal estimate = 0.0;
    for (const QChar c : text) {
        const qreal advance = latin_advance(metrics, c);
        if (advance < 0.0)
            return text_width(metrics, text) <= width;
        estimate += advance;
    }
    const qreal margin = kerning_margin(width);
    if (estimate > width + margin)
        return false;
    if (estimate < width - margin)
        return true;
    return text_width(metrics, text) <= width;
}

bool plain_cell_painter::breaks_as_latin(measured_font& metrics, QChar c)
{
    // Blanks other than the space, soft hyphens and controls break lines their own way; a
    // letter the font lacks comes from another font, whose lines may be taller.
    const ushort code = c.unicode();
    if (code < 0x20 || (code >= 0x7f && code <= 0xa0) || code == 0xad || code >= kLatinEnd)
        return false;
    signed char& present = metrics.present[code];
    if (present < 0)
        present = QFontMetricsF(metrics.font).inFont(c) ? 1 : 0;
    return present == 1;
}

int plain_cell_painter::first_line_end(measured_font& metrics, const QString& text, int width)
{
    // The layout breaks a line at the last break whose text, blanks after it left out, fits the
    // width, or after the first word when that alone is too wide.
    if (text.startsWith(QLatin1Char(' ')))
        return -1;
    const qreal margin = kerning_margin(width);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int first_break = -1;
    int line_end = -1;
    int measured_to = 0;
    qreal estimate = 0.0;
    for (int at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        int word_end = at;
        while (word_end > measured_to && text.at(word_end - 1) == QLatin1Char(' '))
            --word_end;
        for (; measured_to < word_end; ++measured_to) {
            const QChar c = text.at(measured_to);
            if (!breaks_as_latin(metrics, c))
                return -1;
            estimate += latin_advance(metrics, c);
        }
        if (first_break < 0)
            first_break = at;
        if (estimate > width + margin)
            break;
        if (estimate >= width - margin) {
            // Too close to tell: the shaped width says, with room for the overhang of the
            // last letter that the layout adds.
            const qreal shaped = text_width(metrics, text.left(word_end));
            if (shaped > width)
                break;
            if (shaped > width - kKerningPixels)
                return -1;
        }
        if (at == text.size())
            return -1;
        line_end = at;
    }
    for (const QChar c : text.midRef(measured_to)) {
        if (!breaks_as_latin(metrics, c))
            return -1;
    }
    const int end = line_end > 0 ? line_end : first_break;
    return end > 0 && end < text.size() ? end : -1;
}

qreal plain_cell_painter::text_width(measured_font& metrics, const QString& text)
{
    auto known = metrics.widths.constFind(text);
    if (known == metrics.widths.constEnd())
        known = metrics.widths.insert(text, QFontMetricsF(metrics.font).horizontalAdvance(text));
    return *known;
}

plain_cell_painter::measured_font& plain_cell_painter::measured(const QFont& font)
{
    for (measured_font& known : m_fonts) {
        if (known.font == font)
            return known;
    }
    const QFontMetricsF metrics(font);
    measured_font added;
    added.font = font;
    added.ascent = metrics.ascent();
    added.height = qRound(metrics.ascent() + metrics.descent());
    QTextLayout probe(QStringLiteral("x"), font);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    line.setLineWidth(metrics.horizontalAdvance(QLatin1Char('x')) + 1.0);
    probe.endLayout();
    added.line_height = line.height();
    m_fonts.push_back(std::move(added));
    return m_fonts.back();
}

QRect plain_cell_painter::text_area(const QSize& cell)
{
    const std::pair<int, int> key(cell.width(), cell.height());
    const auto known = m_areas.find(key);
    if (known != m_areas.end())
        return known->second;
    // Without an icon or a check box the text area does not depend on the text.
    QStyleOptionViewItem probe = m_base;
    probe.rect = QRect(QPoint(0, 0), cell);
    probe.features |= QStyleOptionViewItem::HasDisplay;
    probe.text = QStringLiteral("x");
    const QRect area = m_view.style()
                           ->subElementRect(QStyle::SE_ItemViewItemText, &probe, &m_view)
                           .adjusted(m_margin, 0, -m_margin, 0);
    m_areas.emplace(key, area);
    return area;
}

bool plain_cell_painter::one_plain_line(const QString& text)
{
    // The layout leaves trailing blanks out of the width an alignment places.
    if (!text.isEmpty() && text.back().isSpace())
        return false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QLatin1Char('\t') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace reporting
