#pragma once

#include <QPlainTextEdit>

// A multi-line text field with a painted placeholder and a signal when the user leaves it
// with a changed text.
class PlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
public:
    explicit PlainTextEdit(QWidget* parent = nullptr);

    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return m_placeholderText; }

signals:
    void editingFinished();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_placeholderText;
};
