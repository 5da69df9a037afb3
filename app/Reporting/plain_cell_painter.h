#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QStyleOptionViewItem>

#include <array>
#include <map>
#include <utility>
#include <vector>

class QModelIndex;
class QPainter;
class QTextLayout;
class QTextOption;
class QWidget;

namespace reporting {

// Paints a printed cell that holds one line of plain text where the item delegate would put
// it, in the delegate's font, colour and background, without laying the text out as the
// delegate does for every cell (most of the time of a long report). Lives for one print run:
// it keeps the width of every text it measured, by font, and the text area of every cell size.
class plain_cell_painter
{
public:
    // base: the view's item options; view: whose style places the text in its cell.
    plain_cell_painter(const QStyleOptionViewItem& base, const QWidget& view);

    // Paints the cell and says true, or paints nothing and says false when the cell needs the
    // delegate: an icon or a check box, a value other than a text, a text of more lines or with
    // trailing blanks, a text that does not fit and is not centred upright, a patterned
    // background.
    bool paint(QPainter& painter, const QRect& cell, const QModelIndex& index);

    // The font a cell of its own font (own: its font role, maybe none) is printed in: its own
    // properties, the view's for the rest, every one marked as set.
    static QFont painted_font(const QVariant& own, const QFont& view_font);

private:
    static constexpr ushort kLatinEnd = 0x0250;

    // The text the style shows of a text that does not fit its place, and how far below the
    // top of that place it draws it.
    struct fitted_text
    {
        QString text;
        int top = 0;
        bool one_line = false;
    };
    struct fitting_key
    {
        QString text;
        int width;
        int height;
        int alignment;
        bool operator==(const fitting_key& other) const
        {
            return text == other.text && width == other.width && height == other.height
                && alignment == other.alignment;
        }
    };
    friend uint qHash(const fitting_key& key, uint seed)
    {
        return qHash(key.text, seed) ^ uint(key.width * 31 + key.height * 7 + key.alignment);
    }
    struct measured_font
    {
        QFont font;
        qreal ascent = 0.0;
        int height = 0; // of a line, rounded as the delegate's layout rounds it
        QHash<QString, qreal> widths;
        qreal line_height = 0.0; // of a laid-out line of letters the font has
        QHash<fitting_key, fitted_text> fitted;
        // By the first line of wrapped texts of which only that line shows.
        QHash<fitting_key, fitted_text> fitted_first_lines;
        // Of the letters of the Latin scripts, -1 until measured.
        std::array<qreal, kLatinEnd> advances;
        // Whether the font has each letter: 1 or 0, -1 until asked.
        std::array<signed char, kLatinEnd> present;
        measured_font()
        {
            advances.fill(-1.0);
            present.fill(-1);
        }
    };

    measured_font& measured(const QFont& font);
    // The advance of a letter of the Latin scripts; -1 for any other.
    static qreal latin_advance(measured_font& metrics, QChar c);
    // Whether the layout breaks lines at the letter as at any letter of the Latin scripts.
    static bool breaks_as_latin(measured_font& metrics, QChar c);
    // Where the first line of a text wrapped at the width ends, when the estimate of every
    // break's width tells it apart and more lines follow; -1 otherwise.
    static int first_line_end(measured_font& metrics, const QString& text, int width);
    static qreal text_width(measured_font& metrics, const QString& text);
    // Whether the text's shaped width is at most the width.
    static bool fits(measured_font& metrics, const QString& text, int width);
    // One line at the top given, placed across as the alignment says.
    static void draw_line(QPainter& painter, const QString& text, measured_font& metrics, const QRect& area,
                          Qt::Alignment alignment, int top, const QColor& colour);
    // Lines the cell cannot hold whole, laid out and clipped as the style does.
    void draw_clipped(QPainter& painter, const QRect& cell, const fitted_text& shown, const QFont& font,
                      const QRect& area, Qt::Alignment alignment, const QColor& colour) const;
    QTextOption text_option(Qt::Alignment alignment) const;
    static int vertical_offset(Qt::Alignment alignment, int space, int height);
    // Lines of the width; with a height and last_visible, the layout stops at the last line
    // that shows and says which it is, or -1 when the text ends there.
    static void lay_out(QTextLayout& layout, int width, int max_height, int* last_visible);
    const fitted_text& fitted(measured_font& metrics, const QString& text, const QSize& area,
                              Qt::Alignment alignment) const;
    fitted_text fit(const QFont& font, const QString& text, const QSize& area, Qt::Alignment alignment) const;
    // The area the delegate gives the text in a cell of this size at the origin.
    QRect text_area(const QSize& cell);
    static bool one_plain_line(const QString& text);

    QStyleOptionViewItem m_base;
    const QWidget& m_view;
    int m_margin;
    QColor m_text_colour;
    std::vector<measured_font> m_fonts;
    std::map<std::pair<int, int>, QRect> m_areas;
};

} // namespace reporting
