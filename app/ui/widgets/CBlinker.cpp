#include "ui/widgets/CBlinker.h"

CBlinker::CBlinker(QObject* parent) : QObject(parent), m_timer(this)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &CBlinker::onBlinkingTimer);
}

void CBlinker::startBlinking()
{
    m_timer.start(m_interval);
}

void CBlinker::stopBlinking()
{
    m_timer.stop();
    m_on = false;
    report(false);
}

void CBlinker::setState(bool on)
{
    report(on);
}

void CBlinker::setBlinkingInterval(int milliseconds)
{
    m_interval = milliseconds;
    m_timer.setInterval(milliseconds);
}

void CBlinker::onBlinkingTimer()
{
    report(m_on);
    m_on = !m_on;
}

void CBlinker::report(bool on)
{
    emit stateChanged(on);
    QColor colour = on ? m_onColor : m_offColor;
    emit stateChanged(&colour);
}
