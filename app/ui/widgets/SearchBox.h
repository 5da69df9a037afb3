#pragma once

#include <QWidget>

class QLineEdit;

// A search field with a search icon; emits the text on every edit, and an empty text when
// Escape clears it.
class SearchBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText WRITE setText)
    Q_PROPERTY(QString placeholderText READ getPlaceholderText WRITE setPlaceholderText)
public:
    explicit SearchBox(QWidget* parent = nullptr);

    QString getText() const;
    void setText(const QString& text);
    QString getPlaceholderText() const;
    void setPlaceholderText(const QString& text);
    void switchCategory(bool);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void search(const QString& text);

private slots:
    void onSearchRequested();

private:
    QLineEdit* m_inputField;
};
