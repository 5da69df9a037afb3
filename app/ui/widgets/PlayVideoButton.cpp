/*
 * A click hands the last address given to SetURL to the desktop's URL handler; the address is
 * parsed at click time, so it may change until then.
 */
#include "ui/widgets/PlayVideoButton.h"

#include "Utils/ResourceLoader.h"

#include <QDesktopServices>
#include <QUrl>

PlayVideoButton::PlayVideoButton(QObject*)
    : QPushButton(nullptr)
{
    setIcon(utilities::ResourceLoader::loadAsIcon(QStringLiteral(":/PV_V21/Resources/VideoButton.png")));
    connect(this, &QPushButton::clicked, this, &PlayVideoButton::onBtnVideo_Click);
}

void PlayVideoButton::SetURL(const QString& address)
{
    m_address = address;
}

void PlayVideoButton::onBtnVideo_Click()
{
    QDesktopServices::openUrl(QUrl(m_address, QUrl::TolerantMode));
}
