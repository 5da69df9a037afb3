/*
 * Shows one picture in a graphics view whose scene holds a label and two buttons, laid out by an
 * anchor layout that follows the widget's size. The picture at full resolution lives in
 * m_currentImage and the label gets a fitted copy, so a resize refits from the original. A new,
 * loaded or deleted picture is stored first and then passed to onPreviewImageChanged, which
 * redraws, shows or hides the load button and tells the listeners. The flag for regenerating on
 * save is kept beside it and has its own signal.
 */
#include "Forms/ProjectPreviewImageWidget.h"

#include "Utils/ResourceLoader.h"
#include "commands/CController.h"

#include <QEvent>
#include <QGraphicsAnchorLayout>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QWheelEvent>

#include <cmath>

namespace {

// The picture keeps this many pixels off the area's edges, each way.
constexpr double kPictureInset = 4;

const QStringList kStyleSheets = {QStringLiteral(":/styles/common"),
                                  QStringLiteral(":/styles/project-preview-image-widget")};

} // namespace

// The label and buttons are created without a parent because a graphics scene embeds only
// top-level widgets; each then belongs to its proxy in the scene.
ProjectPreviewImageWidget::ProjectPreviewImageWidget(QWidget* parent)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_container(new QGraphicsWidget)
    , m_pictureLabel(new QLabel)
    , m_optionsButton(new QPushButton)
    , m_loadButton(new QPushButton(tr("Load")))
{
    // resizeEvent makes the scene as large as the whole widget, which a frame makes larger than
    // the viewport, so scroll bars could otherwise appear.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setScene(m_scene);
    // Names are set before the style sheets are loaded, since Qt does not restyle a widget when
    // its object name changes later.
    m_container->setObjectName("layoutContainerWidget");
    m_pictureLabel->setObjectName("previewImageLabel");
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_optionsButton->setObjectName("optionsButton");
    m_loadButton->setObjectName("uploadPreviewImageButton");
    // Each embedded widget is styled by itself: it has no parent widget from which a style sheet
    // could cascade.
    for (QWidget* widget : {static_cast<QWidget*>(m_pictureLabel), static_cast<QWidget*>(m_optionsButton),
                            static_cast<QWidget*>(m_loadButton)})
        utilities::ResourceLoader::loadAndApplyStylesheets(widget, kStyleSheets);

    auto* layout = new QGraphicsAnchorLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label goes in before the buttons, because later siblings are drawn above earlier ones
    // and the buttons must stay on top of the picture.
    QGraphicsProxyWidget* label = m_scene->addWidget(m_pictureLabel);
    QGraphicsProxyWidget* options = m_scene->addWidget(m_optionsButton);
    QGraphicsProxyWidget* load = m_scene->addWidget(m_loadButton);
    // Two opposite corners are anchored, so the label stretches over the whole area, while the
    // options button is held by one corner and the load button by its centre.
    layout->addCornerAnchors(label, Qt::TopRightCorner, layout, Qt::TopRightCorner);
    layout->addCornerAnchors(label, Qt::BottomLeftCorner, layout, Qt::BottomLeftCorner);
    layout->addCornerAnchors(options, Qt::TopRightCorner, layout, Qt::TopRightCorner);
    layout->addAnchor(load, Qt::AnchorHorizontalCenter, layout, Qt::AnchorHorizontalCenter);
    layout->addAnchor(load, Qt::AnchorVerticalCenter, layout, Qt::AnchorVerticalCenter);
    m_container->setLayout(layout);
    m_scene->addItem(m_container);

    m_pictureLabel->installEventFilter(this);
    connect(m_loadButton, &QPushButton::clicked, this, &ProjectPreviewImageWidget::onLoad);
    connect(m_optionsButton, &QPushButton::clicked, this, &ProjectPreviewImageWidget::onOptions);
}

// The scene is a child of the view and deletes its items, and the proxies delete their widgets, so
// nothing is left to free here.
ProjectPreviewImageWidget::~ProjectPreviewImageWidget() = default;

// The buttons and label are still updated; only this widget's signals are held back. The former
// blocking state is restored, so a caller that had blocked them already keeps them blocked.
void ProjectPreviewImageWidget::init(const QPixmap& picture, bool autoGenerateOnSave)
{
    const bool wasBlocked = blockSignals(true);
    m_currentImage = picture;
    enableAutoGenerateOnSave(autoGenerateOnSave);
    onPreviewImageChanged(m_currentImage);
    blockSignals(wasBlocked);
}

// Deleting the picture also turns regenerating on save back on, whatever the user had chosen.
void ProjectPreviewImageWidget::clear()
{
    m_currentImage = QPixmap();
    onPreviewImageChanged(m_currentImage);
    enableAutoGenerateOnSave(true);
}

bool ProjectPreviewImageWidget::hasPreviewImage() const
{
    return !m_currentImage.isNull();
}

const QPixmap& ProjectPreviewImageWidget::getCurrentImage() const
{
    return m_currentImage;
}

bool ProjectPreviewImageWidget::isAutoGenerateOnSaveEnabled() const
{
    return m_autoGenerateOnSave;
}

// Emits even when the value is unchanged, so a listener may be told the same value twice.
void ProjectPreviewImageWidget::enableAutoGenerateOnSave(bool enable)
{
    m_autoGenerateOnSave = enable;
    emit autoGenerateOnSaveChanged(enable);
}

void ProjectPreviewImageWidget::onPreviewImageGenerated(const QPixmap& picture)
{
    m_currentImage = picture;
    onPreviewImageChanged(m_currentImage);
    enableAutoGenerateOnSave(true);
}

// Does not store the picture: callers set m_currentImage first, as the next resize redraws from
// that member.
void ProjectPreviewImageWidget::onPreviewImageChanged(const QPixmap& picture)
{
    updatePreview(picture);
    m_loadButton->setVisible(picture.isNull());
    emit previewPixmapChanged(picture);
}

void ProjectPreviewImageWidget::updatePreview(const QPixmap& picture)
{
    if (picture.isNull()) {
        m_pictureLabel->setPixmap(picture);
        return;
    }
    // A scene of 204 by 154 gives an area of 200 by 150. A picture of 800 by 400 is then shown at
    // 200 by 100, and one of 100 by 50 keeps its size, as pictures are never enlarged.
    const QSize area(static_cast<int>(std::lround(m_scene->sceneRect().width() - kPictureInset)),
                     static_cast<int>(std::lround(m_scene->sceneRect().height() - kPictureInset)));
    if (picture.width() > area.width() || picture.height() > area.height())
        m_pictureLabel->setPixmap(picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_pictureLabel->setPixmap(picture);
}

void ProjectPreviewImageWidget::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // The scene rectangle must be set before updatePreview, which computes the fitting area from
    // it.
    const QRectF area(0, 0, width(), height());
    m_container->setGeometry(area);
    m_scene->setSceneRect(area);
    m_scene->update();
    if (hasPreviewImage())
        updatePreview(m_currentImage);
}

// Swallows the wheel without calling the base class, so neither the picture nor an enclosing
// scroll area moves.
void ProjectPreviewImageWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

// A press on the picture acts as a request to replace it. The event is not consumed, so the label
// still receives it.
bool ProjectPreviewImageWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == m_pictureLabel && event->type() == QEvent::MouseButtonPress && hasPreviewImage())
        onLoad();
    return false;
}

void ProjectPreviewImageWidget::onLoad()
{
    IUserPrompt& prompt = CController::getController()->prompt();
    const QString file =
        prompt.openFileName(tr("Load Preview Image"), QString(), QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg)"));
    if (file.isEmpty())
        return;
    // A file that cannot be read as an image gives a null pixmap; the current picture is then
    // kept.
    const QPixmap picture(file);
    if (picture.isNull()) {
        prompt.warn(tr("Preview Image"), tr("Failed to load the image."));
        return;
    }
    m_currentImage = picture;
    onPreviewImageChanged(m_currentImage);
}

// Rebuilt at each call, so its entries and check mark match the current state. The previous menu
// is deleted, so a pointer from an earlier call must not be kept.
QMenu* ProjectPreviewImageWidget::optionsMenu()
{
    delete m_menu;
    m_menu = new QMenu(this);
    if (hasPreviewImage())
        connect(m_menu->addAction(tr("Replace Preview Image")), &QAction::triggered, this,
                &ProjectPreviewImageWidget::onLoad);
    QAction* remove = m_menu->addAction(tr("Delete Preview Image"));
    remove->setEnabled(hasPreviewImage());
    connect(remove, &QAction::triggered, this, &ProjectPreviewImageWidget::onDeletePreview);
    connect(m_menu->addAction(QStringLiteral("Auto Generate")), &QAction::triggered, this,
            &ProjectPreviewImageWidget::onAutoGeneratePreview);
    QAction* onSave = m_menu->addAction(tr("Auto Generate on Save"));
    onSave->setCheckable(true);
    onSave->setChecked(m_autoGenerateOnSave);
    // Connected to triggered, which setChecked does not emit, so setting the mark above cannot
    // flip the option.
    connect(onSave, &QAction::triggered, this, &ProjectPreviewImageWidget::onToggleAutoGenerationOnSave);
    return m_menu;
}

void ProjectPreviewImageWidget::onOptions()
{
    QMenu* menu = optionsMenu();
    // Opens to the left of the button's top-right corner.
    QPoint position = m_optionsButton->mapToGlobal(QPoint(m_optionsButton->width() - 1, 0));
    // With a button 30 wide and a menu 160 wide, the menu's left edge lies at 29 - 160 = -131 from
    // the button's left edge.
    position.rx() -= menu->sizeHint().width();
    menu->exec(position);
}

void ProjectPreviewImageWidget::onDeletePreview()
{
    clear();
}

// Only asks for a picture; the current one stays until onPreviewImageGenerated receives another.
void ProjectPreviewImageWidget::onAutoGeneratePreview()
{
    emit generatePreview();
}

void ProjectPreviewImageWidget::onToggleAutoGenerationOnSave()
{
    enableAutoGenerateOnSave(!m_autoGenerateOnSave);
}
