/*
 * Lets the user pick a font and a colour while a sample text shows the effect. The controls hold
 * the choice: get_font reads the font box, size box and style buttons, not the sample, whereas the
 * colour is kept in a member. Slots for user actions update the sample alone, and set_font updates
 * controls and sample together, so the two stay in step. The constructor creates the controls,
 * connects them and lays them out, in that order. Apply and Cancel both close the dialog and
 * differ only in the flag they leave behind.
 */
#include "Reporting/ui/font_chooser_widget.h"

#include "commands/IUserPrompt.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace reporting {

namespace {

// The two weights a result can have; any other weight given to set_font is mapped to one of them
// through the threshold below.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
// A weight from here up counts as bold.
constexpr int kBoldThreshold = 58;
constexpr int kStyleButtonSize = 30;

// Makes a checkable button whose letter is drawn in the style it switches. It has no parent yet;
// installing the layouts in doLayout gives it one.
QPushButton* makeStyleButton(const QString& text, const QString& name, int weight, bool italic, bool underline)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setCheckable(true);
    button->setFixedSize(kStyleButtonSize, kStyleButtonSize);
    QFont font = button->font();
    font.setWeight(weight);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setPointSize(16);
    button->setFont(font);
    return button;
}

// Gives every size from 2 to 21, then steps of three from 22 to 58 (22, 25, 28 and so on), 33
// entries in all. A size such as 23 is therefore not in the list.
QStringList pointSizes()
{
    QStringList sizes;
    for (int size = 2; size <= 21; ++size)
        sizes << QString::number(size);
    for (int size = 22; size <= 58; size += 3)
        sizes << QString::number(size);
    return sizes;
}

} // namespace

font_chooser_widget::font_chooser_widget(IUserPrompt& prompt, QWidget* parent) : QDialog(parent), m_prompt(prompt)
{
    createControls();
    makeConnections();
    doLayout();
    // Needs the finished layout, since the size hint is computed from it; the dialog cannot be
    // resized afterwards.
    setFixedSize(sizeHint());
    setWindowTitle(QStringLiteral("Font chooser"));
}

void font_chooser_widget::createControls()
{
    m_fontBox = new QFontComboBox;
    m_fontBox->setObjectName(QStringLiteral("fontBox"));
    m_fontBox->setFixedWidth(150);
    m_sizeBox = new QComboBox;
    m_sizeBox->setObjectName(QStringLiteral("sizeBox"));
    m_sizeBox->setFixedWidth(50);
    m_sizeBox->addItems(pointSizes());
    // The list starts at 2, so index 8 is "10", the same size the sample is given below. A change
    // to the start of the list has to move this index too.
    m_sizeBox->setCurrentIndex(8);
    m_colorButton = new QPushButton;
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    m_colorButton->setFixedSize(kStyleButtonSize, kStyleButtonSize);
    m_boldButton = makeStyleButton(QStringLiteral("B"), QStringLiteral("boldButton"), kBoldWeight, false, false);
    m_italicButton = makeStyleButton(QStringLiteral("I"), QStringLiteral("italicButton"), kNormalWeight, true, false);
    m_underlineButton =
        makeStyleButton(QStringLiteral("U"), QStringLiteral("underlineButton"), kNormalWeight, false, true);
    m_sample = new QTextEdit(QStringLiteral("ABC"));
    m_sample->setObjectName(QStringLiteral("sample"));
    QFont initial;
    initial.setPointSize(10);
    m_sample->setFont(initial);
    m_sample->setFixedHeight(100);
    m_applyButton = new QPushButton(QStringLiteral("Apply"));
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_cancelButton = new QPushButton(QStringLiteral("Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // Comes last because set_color touches both the colour button and the sample, which must exist
    // by then.
    set_color(m_color);
}

// The style buttons are connected through clicked and the size box through textActivated, which
// report user actions only. Setting these controls from code, as set_font does, therefore does not
// run their slots. The font box's signal also fires on changes made from code.
void font_chooser_widget::makeConnections()
{
    connect(m_fontBox, &QFontComboBox::currentFontChanged, this, &font_chooser_widget::on_font_changed);
    connect(m_sizeBox, &QComboBox::textActivated, this,
            &font_chooser_widget::on_font_size_changed);
    connect(m_colorButton, &QPushButton::clicked, this, &font_chooser_widget::on_color_chooser_button_click);
    connect(m_boldButton, &QPushButton::clicked, this, &font_chooser_widget::on_bold);
    connect(m_italicButton, &QPushButton::clicked, this, &font_chooser_widget::on_italic);
    connect(m_underlineButton, &QPushButton::clicked, this, &font_chooser_widget::on_underline);
    connect(m_applyButton, &QPushButton::clicked, this, &font_chooser_widget::on_apply);
    connect(m_cancelButton, &QPushButton::clicked, this, &font_chooser_widget::on_cancel);
}

void font_chooser_widget::doLayout()
{
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(m_fontBox);
    fontRow->addWidget(m_sizeBox);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(m_colorButton);
    styleRow->addSpacing(10);
    styleRow->addWidget(m_boldButton);
    styleRow->addWidget(m_italicButton);
    styleRow->addWidget(m_underlineButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_applyButton);
    buttonRow->addWidget(m_cancelButton);
    // Passing the dialog installs this layout on it, and the nested rows and their widgets then
    // become the dialog's own.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fontRow);
    layout->addLayout(styleRow);
    layout->addWidget(m_sample);
    layout->addLayout(buttonRow);
}

QFont font_chooser_widget::get_font() const
{
    QFont font = m_fontBox->currentFont();
    font.setWeight(m_boldButton->isChecked() ? kBoldWeight : kNormalWeight);
    font.setItalic(m_italicButton->isChecked());
    font.setUnderline(m_underlineButton->isChecked());
    bool whole = false;
    // With no entry selected the text is empty, the conversion fails and the font box's own size
    // is kept.
    const int size = m_sizeBox->currentText().toInt(&whole);
    if (whole)
        font.setPointSize(size);
    return font;
}

// Shows a given font in the controls and the sample; the colour is not touched.
void font_chooser_widget::set_font(const QFont& font)
{
    // Only the family is passed on. If this changes the box, on_font_changed runs at once and
    // restyles the sample from buttons that are not yet updated; the setFont at the end replaces
    // that interim result, so it has to stay last.
    m_fontBox->setCurrentFont(QFont(font.family()));
    m_boldButton->setChecked(font.weight() >= kBoldThreshold);
    m_italicButton->setChecked(font.style() != QFont::StyleNormal);
    m_underlineButton->setChecked(font.underline());
    // A size missing from the list, such as 23, or the -1 of a font sized in pixels gives index
    // -1, which leaves the box without a selection.
    m_sizeBox->setCurrentIndex(m_sizeBox->findText(QString::number(font.pointSize())));
    m_sample->setFont(font);
}

void font_chooser_widget::set_color(const QColor& color)
{
    m_color = color;
    m_colorButton->setStyleSheet(QStringLiteral("QPushButton { background: ") + color.name() + QStringLiteral("; }"));
    QPalette palette = m_sample->palette();
    // Set for all three groups so that the sample keeps its colour when the window loses focus or
    // is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, color);
    m_sample->setPalette(palette);
}

void font_chooser_widget::on_font_changed(const QFont& font)
{
    QFont sample = font;
    sample.setWeight(m_boldButton->isChecked() ? kBoldWeight : kNormalWeight);
    sample.setItalic(m_italicButton->isChecked());
    sample.setUnderline(m_underlineButton->isChecked());
    m_sample->setFont(sample);
}

void font_chooser_widget::on_font_size_changed(const QString& text)
{
    bool whole = false;
    const int size = text.toInt(&whole);
    if (!whole)
        return;
    QFont sample = m_sample->font();
    sample.setPointSize(size);
    m_sample->setFont(sample);
}

void font_chooser_widget::on_color_chooser_button_click()
{
    const QColor chosen = m_prompt.chooseColor(m_color, windowTitle());
    // An invalid colour means nothing was chosen, and the present one stays.
    if (chosen.isValid())
        set_color(chosen);
}

// Toggles by the sample's own weight: 50 is below 58 and becomes 75, and 75 goes back to 50. The
// checkable button flips on the same click, so the two agree as long as they started out equal.
void font_chooser_widget::on_bold()
{
    QFont sample = m_sample->font();
    sample.setWeight(sample.weight() < kBoldThreshold ? kBoldWeight : kNormalWeight);
    m_sample->setFont(sample);
}

void font_chooser_widget::on_italic()
{
    QFont sample = m_sample->font();
    // Oblique counts as slanted too, so a click on an oblique sample makes it upright.
    sample.setItalic(sample.style() == QFont::StyleNormal);
    m_sample->setFont(sample);
}

void font_chooser_widget::on_underline()
{
    QFont sample = m_sample->font();
    sample.setUnderline(!sample.underline());
    m_sample->setFont(sample);
}

void font_chooser_widget::on_apply()
{
    // Closing looks the same for Apply and Cancel, so callers have to ask is_applied rather than
    // rely on the dialog's result.
    m_applied = true;
    close();
}

void font_chooser_widget::on_cancel()
{
    m_applied = false;
    close();
}

} // namespace reporting
