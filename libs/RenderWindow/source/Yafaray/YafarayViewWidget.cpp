#include "Yafaray/YafarayViewWidget.h"

#include "Yafaray/ProgressUpdateEvent.h"
#include "Yafaray/RenderViewCore.h"
#include "Yafaray/RenderWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QStatusBar>

namespace render {

YafarayViewWidget::YafarayViewWidget(QWidget* parent)
    : QWidget(parent), m_renderArea(new QScrollArea(this)), m_statusBar(new QStatusBar(this))
{
    setObjectName(QStringLiteral("YafarayViewBase"));
    setWindowTitle(QCoreApplication::translate("YafarayViewBase", "YafaRay Graphical Rendering Output"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    m_renderArea->setObjectName(QStringLiteral("renderArea"));
    m_renderArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_renderArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_statusBar->setObjectName(QStringLiteral("statusbar"));
    m_statusBar->setSizeGripEnabled(false);
    grid->addWidget(m_renderArea, 0, 0, 1, 5);
    grid->addWidget(m_statusBar, 1, 0, 1, 5);
    m_core = new RenderViewCore(this, m_renderArea, m_statusBar);
    m_core->setRenderSize(1, 1);
    connect(m_core, &RenderViewCore::renderThreadFinished, this, &YafarayViewWidget::slotFinished);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &YafarayViewWidget::slotCancel);
    m_renderArea->installEventFilter(this);
}

YafarayViewWidget::~YafarayViewWidget()
{
    // The core's output and thread refer to the picture, which goes with the children.
    delete m_core;
}

void YafarayViewWidget::init(raytracer::Interface* interface, int width, int height, int x, int y, bool renderNow)
{
    m_core->setInterface(interface);
    m_core->setRenderSize(width, height);
    m_core->setBorderStart(x, y);
    if (renderNow)
        slotRender();
}

bool YafarayViewWidget::event(QEvent* e)
{
    if (e->type() != ProgressUpdateEvent::kType)
        return QWidget::event(e);
    m_core->handleProgress(*static_cast<ProgressUpdateEvent*>(e));
    return true;
}

bool YafarayViewWidget::eventFilter(QObject* watched, QEvent* e)
{
    return QWidget::eventFilter(watched, e);
}

void YafarayViewWidget::slotRender()
{
    m_core->startRender();
}

void YafarayViewWidget::slotFinished()
{
    m_core->showFinished();
    emit renderFinished();
}

void YafarayViewWidget::slotCancel()
{
    m_core->cancel();
}

void YafarayViewWidget::slotPrint()
{
    m_core->renderWidget()->printImage();
}

void YafarayViewWidget::slotSave()
{
    if (m_core->lastSavedFile().isEmpty())
        slotSaveAs();
}

void YafarayViewWidget::slotSaveAs()
{
    m_core->saveAs(false);
}

void YafarayViewWidget::zoomIn()
{
    m_core->zoomIn();
}

void YafarayViewWidget::zoomOut()
{
    m_core->zoomOut();
}

void YafarayViewWidget::closeEvent(QCloseEvent* e)
{
    slotCancel();
    QWidget::closeEvent(e);
}

} // namespace render
