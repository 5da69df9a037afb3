#pragma once

#include <QPushButton>

// Opens its video page in the web browser; the owner sets the address.
class PlayVideoButton : public QPushButton
{
    Q_OBJECT
public:
    // The argument is not the parent: the button is created without one.
    explicit PlayVideoButton(QObject* unused = nullptr);

    void SetURL(const QString& address);

private slots:
    void onBtnVideo_Click();

private:
    QString m_address;
};
