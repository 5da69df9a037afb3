#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class IUserPrompt;
class QComboBox;
class QFontComboBox;
class QPushButton;
class QTextEdit;

namespace reporting {

// A small modal dialog choosing a text font: family, point size, bold, italic, underline and
// colour, with a live sample. The caller reads the result through get_font, get_color and
// is_applied; the colour is asked for through the prompt.
class font_chooser_widget : public QDialog
{
    Q_OBJECT

public:
    font_chooser_widget(IUserPrompt& prompt, QWidget* parent = nullptr);

    // The family of the font box with the style buttons' states and the size box's size (the
    // family's own size when the size box shows no whole number).
    QFont get_font() const;
    void set_font(const QFont& font);
    QColor get_color() const { return m_color; }
    void set_color(const QColor& color);
    bool is_applied() const { return m_applied; }

private slots:
    void on_font_changed(const QFont& font);
    void on_font_size_changed(const QString& text);
    void on_color_chooser_button_click();
    void on_bold();
    void on_italic();
    void on_underline();
    void on_apply();
    void on_cancel();

private:
    void createControls();
    void makeConnections();
    void doLayout();

    IUserPrompt& m_prompt;
    QColor m_color = Qt::black;
    bool m_applied = false;
    QFontComboBox* m_fontBox = nullptr;
    QComboBox* m_sizeBox = nullptr;
    QPushButton* m_colorButton = nullptr;
    QPushButton* m_boldButton = nullptr;
    QPushButton* m_italicButton = nullptr;
    QPushButton* m_underlineButton = nullptr;
    QTextEdit* m_sample = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace reporting
