/*
 * Draws one selectable tile of the model choice and turns mouse input into signals. The picture
 * part holds the selected flag; the tile mirrors it in a dynamic property for style sheets and
 * reads it back when painting. A press goes through setSelected, which updates the flag, the
 * property and the look before it emits selectionChanged. A click on the remove button is passed
 * on as a signal, so deleting the model is left to the receiver.
 */
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"

#include "ui/misc/Effects.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace CabinetBuilder {

namespace {
const QColor kSelectedShadow(23, 74, 170);
const QColor kSelectedFill(QStringLiteral("#e1e9f1"));
const QColor kShadow(0, 0, 0, 76);
} // namespace

CWAConfigPreviewWidget::CWAConfigPreviewWidget(bool removable, const QString& caption, const QString& description,
                                               QWidget* parent)
    : QFrame(parent), m_image(new ImagePreviewWidget(removable, this)), m_caption(new QLabel(caption, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 20, 10, 10);
    layout->addWidget(m_image, 0, Qt::AlignHCenter);
    // QLabel would otherwise guess from the text whether it is rich text, and a caption holding
    // tags would be rendered as markup.
    m_caption->setTextFormat(Qt::PlainText);
    m_caption->setWordWrap(true);
    m_caption->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_caption, 4);
    setDescription(description);
    setFixedWidth(m_image->width() + 28);
    // The 30 are the top and bottom margins, and the caption gets room for three lines. With a
    // line spacing of 16 and a layout spacing of 6, the height is 100 + 30 + 48 + 12 = 190.
    setFixedHeight(m_image->height() + 30 + 3 * m_caption->fontMetrics().lineSpacing() + 2 * layout->spacing());
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CWAConfigPreviewWidget::showContextMenu);
    connect(m_image, &ImagePreviewWidget::removeConfiguration, this, &CWAConfigPreviewWidget::removeConfiguration);
}

void CWAConfigPreviewWidget::setPixmap(const QPixmap& pixmap)
{
    m_image->setPixmap(pixmap);
}

void CWAConfigPreviewWidget::setPixmap(const QString& path)
{
    m_image->setPixmap(path);
}

QString CWAConfigPreviewWidget::caption() const
{
    return m_caption->text();
}

void CWAConfigPreviewWidget::setDescription(const QString& description)
{
    m_description = description;
    if (!description.isEmpty())
        setToolTip(description.toHtmlEscaped());
}

void CWAConfigPreviewWidget::setRemovable(bool removable)
{
    m_image->setRemovable(removable);
}

bool CWAConfigPreviewWidget::selected() const
{
    return m_image->selected();
}

void CWAConfigPreviewWidget::setSelected(bool selected)
{
    m_image->setSelected(selected);
    // A style sheet rule on this property is evaluated again only on polishing, so the property
    // has to be set before repolish.
    setProperty("selected", selected);
    repolish();
    emit selectionChanged(selected);
}

void CWAConfigPreviewWidget::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CWAConfigPreviewWidget::showContextMenu(const QPoint& position)
{
    QMenu menu(tr("Context menu"), this);
    connect(menu.addAction(tr("Show in Folder")), &QAction::triggered, this,
            &CWAConfigPreviewWidget::revealFileConfiguration);
    // The position comes in widget coordinates, while exec needs screen coordinates. It blocks
    // until the menu closes, so the menu can live on the stack.
    menu.exec(mapToGlobal(position));
}

void CWAConfigPreviewWidget::revealFileConfiguration()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_configPath).absolutePath()));
}

void CWAConfigPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        setSelected(!selected());
    QFrame::mousePressEvent(event);
}

void CWAConfigPreviewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos())) {
        // Set directly and not through setSelected, so these lines emit no selectionChanged; a
        // receiver of doubleClicked already reads selected() as true.
        m_image->setSelected(true);
        setProperty("selected", true);
        repolish();
        emit doubleClicked();
    }
    QFrame::mouseDoubleClickEvent(event);
}

void CWAConfigPreviewWidget::paintEvent(QPaintEvent* event)
{
    const bool on = selected();
    utilities::Effects::dropShadow(this, 4, on ? kSelectedShadow : kShadow,
                                   on ? kSelectedFill : utilities::Effects::kBackgroundColor, 3,
                                   utilities::Effects::kBackgroundColor);
    QFrame::paintEvent(event);
}

} // namespace CabinetBuilder
