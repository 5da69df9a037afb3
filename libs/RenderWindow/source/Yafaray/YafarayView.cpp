#include "Yafaray/YafarayView.h"

#include "Yafaray/ProgressUpdateEvent.h"
#include "Yafaray/RenderViewCore.h"
#include "Yafaray/RenderWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace render {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("windowBase", text);
}

QAction* makeAction(QObject* parent, const char* name, const char* text, const char* shortcut)
{
    auto* action = new QAction(formText(text), parent);
    action->setObjectName(QLatin1String(name));
    if (shortcut)
        action->setShortcut(QKeySequence(formText(shortcut)));
    return action;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(formText(text), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

constexpr int kExtraWidth = 30;
constexpr int kExtraHeight = 110;
constexpr int kScreenMargin = 39;

} // namespace

YafarayView::YafarayView(raytracer::Interface* interface, int width, int height, int borderX, int borderY,
                         Settings& settings, bool renderNow)
    : m_autoSave(settings.autoSave),
      m_autoSaveAlpha(settings.autoSaveAlpha),
      m_closeAfterFinish(settings.closeAfterFinish)
{
    setupForm();
    m_core = new RenderViewCore(this, m_renderArea, m_statusBar);
    m_core->setInterface(interface);
    m_core->setRenderSize(width, height);
    sizeToImage(width, height);
    connectForm();
    m_core->setBorderStart(borderX, borderY);
    if (m_autoSave) {
        m_fileName = settings.fileName;
        setWindowTitle(windowTitle() + QStringLiteral(" (") + m_fileName + QStringLiteral(")"));
    }
    m_renderArea->installEventFilter(this);
    if (renderNow)
        slotRender();
}

YafarayView::~YafarayView()
{
    // The core's output and thread refer to the picture, which goes with the children.
    delete m_core;
}

void YafarayView::setupForm()
{
    setObjectName(QStringLiteral("YafarayViewBase"));
    resize(374, 411);
    setWindowTitle(formText("YafaRay Graphical Rendering Output"));
    m_actionOpen = makeAction(this, "actionOpen", "Open", nullptr);
    m_actionQuit = makeAction(this, "actionQuit", "Quit", "Ctrl+Q");
    m_actionSave = makeAction(this, "actionSave", "Save", "Ctrl+S");
    m_actionSaveAs = makeAction(this, "actionSave_As", "Save As", "Ctrl+S");
    m_actionZoomIn = makeAction(this, "actionZoom_In", "Zoom In", "+");
    m_actionZoomOut = makeAction(this, "actionZoom_Out", "Zoom Out", "-");
    // Our ray tracer reads no scene files.
    m_actionOpen->setVisible(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* menubar = new QMenuBar(this);
    menubar->setObjectName(QStringLiteral("menubar"));
    QMenu* file = menubar->addMenu(formText("File"));
    file->setObjectName(QStringLiteral("menuFile"));
    file->addActions({m_actionOpen, m_actionSave, m_actionSaveAs, m_actionQuit});
    QMenu* image = menubar->addMenu(formText("Image"));
    image->setObjectName(QStringLiteral("menuImage"));
    image->addActions({m_actionZoomIn, m_actionZoomOut});
    outer->setMenuBar(menubar);
    addActions({m_actionOpen, m_actionSave, m_actionSaveAs, m_actionQuit, m_actionZoomIn, m_actionZoomOut});

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_renderArea = new QScrollArea(central);
    m_renderArea->setObjectName(QStringLiteral("renderArea"));
    grid->addWidget(m_renderArea, 0, 0, 1, 5);
    m_renderButton = makeButton(central, "renderButton", "Render!");
    m_cancelButton = makeButton(central, "cancelButton", "Cancel");
    m_alphaCheck = new QCheckBox(formText("Use Alpha"), central);
    m_alphaCheck->setObjectName(QStringLiteral("alphaCheck"));
    m_quitButton = makeButton(central, "quitButton", "Close");
    grid->addWidget(m_renderButton, 1, 0);
    grid->addWidget(m_cancelButton, 1, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addWidget(m_alphaCheck, 1, 3);
    grid->addWidget(m_quitButton, 1, 4);
    outer->addWidget(central);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusbar"));
    outer->addWidget(m_statusBar);
}

void YafarayView::sizeToImage(int width, int height)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const int w = std::min(width + kExtraWidth, available.width() - frame.width() - kScreenMargin);
    const int h = std::min(height + kExtraHeight, available.height() - frame.height() - kScreenMargin);
    resize(w, h);
    move(available.center() - QPoint(w / 2, h / 2));
}

void YafarayView::connectForm()
{
    connect(m_renderButton, &QPushButton::clicked, this, &YafarayView::slotRender);
    connect(m_cancelButton, &QPushButton::clicked, this, &YafarayView::slotCancel);
    connect(m_quitButton, &QPushButton::clicked, this, &YafarayView::close);
    connect(m_core, &RenderViewCore::renderThreadFinished, this, &YafarayView::slotFinished);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &YafarayView::slotCancel);
    connect(m_alphaCheck, &QCheckBox::stateChanged, this, &YafarayView::slotUseAlpha);
    connect(m_actionOpen, &QAction::triggered, this, &YafarayView::slotOpen);
    connect(m_actionSave, &QAction::triggered, this, &YafarayView::slotSave);
    connect(m_actionSaveAs, &QAction::triggered, this, &YafarayView::slotSaveAs);
    connect(m_actionQuit, &QAction::triggered, this, &YafarayView::close);
    connect(m_actionZoomIn, &QAction::triggered, this, &YafarayView::zoomIn);
    connect(m_actionZoomOut, &QAction::triggered, this, &YafarayView::zoomOut);
}

bool YafarayView::event(QEvent* e)
{
    if (e->type() != ProgressUpdateEvent::kType)
        return QDialog::event(e);
    m_core->handleProgress(*static_cast<ProgressUpdateEvent*>(e));
    return true;
}

bool YafarayView::eventFilter(QObject* watched, QEvent* e)
{
    return QDialog::eventFilter(watched, e);
}

void YafarayView::slotRender()
{
    slotEnableDisable(false);
    m_core->startRender();
}

void YafarayView::slotFinished()
{
    m_core->progressBar()->hide();
    if (m_autoSave) {
        std::cout << "INFO: Image saved to " << m_fileName.toStdString()
                  << (m_autoSaveAlpha ? " with alpha" : " without alpha") << std::endl;
        m_core->renderWidget()->saveImage(m_fileName, m_autoSaveAlpha);
    }
    if (m_closeAfterFinish) {
        close();
        return;
    }
    m_core->showFinished();
    slotEnableDisable(true);
}

void YafarayView::slotEnableDisable(bool enable)
{
    m_renderButton->setEnabled(enable);
    m_actionZoomIn->setEnabled(enable);
    m_actionZoomOut->setEnabled(enable);
    m_cancelButton->setEnabled(!enable);
}

void YafarayView::slotOpen()
{
    const QString start = m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Yafaray Scene"), start,
                                                      tr("Yafaray Scenes (*.xml)"));
    if (m_core->isRunning())
        m_core->cancel();
    m_core->setInterface(m_core->interface());
    m_lastFolder = file.isEmpty() ? QDir::currentPath() : QFileInfo(file).absolutePath();
    slotEnableDisable(true);
}

void YafarayView::slotSave()
{
    if (m_core->lastSavedFile().isEmpty())
        slotSaveAs();
}

void YafarayView::slotSaveAs()
{
    m_core->saveAs(m_alphaCheck->isChecked());
}

void YafarayView::slotUseAlpha(int) {}

void YafarayView::slotCancel()
{
    m_core->cancel();
}

bool YafarayView::close()
{
    slotCancel();
    return QDialog::close();
}

void YafarayView::zoomIn()
{
    m_core->zoomIn();
}

void YafarayView::zoomOut()
{
    m_core->zoomOut();
}

void YafarayView::closeEvent(QCloseEvent* e)
{
    slotCancel();
    QDialog::closeEvent(e);
}

void YafarayView::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
}

} // namespace render
