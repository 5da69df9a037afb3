#include "Onboarding/onboarding/OpenProjectDialogDelegate.h"

#include "Onboarding/onboarding/ProjectsModel.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace
{
constexpr int kIconSize = 17;
constexpr int kBoldWeight = 75;
// The preview square's left and top edges lie this far before the cell's centre.
constexpr int kPreviewOffset = 31;
}

OpenProjectDialogDelegate::OpenProjectDialogDelegate(QObject* parent)
    : StyledRowDelegate(ProjectsModelColumns::Preview, ProjectsModelColumns::Delete, parent)
{
    loadPreviewPlaceholder();
}

void OpenProjectDialogDelegate::loadPreviewPlaceholder()
{
    QImage image(kPreviewImageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/open-project-dialog/project-preview-placeholder.svg")).render(&painter);
    painter.end();
    m_previewPlaceholder = QPixmap::fromImage(image);
}

void OpenProjectDialogDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    drawItemBackground(painter, option, index);
    const QRect inner = styledItemRect(option, index);
    const int column = index.column();
    const bool ownDrawing = column == ProjectsModelColumns::Preview || column == ProjectsModelColumns::Name
        || column == ProjectsModelColumns::Edit || column == ProjectsModelColumns::Delete;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (column == ProjectsModelColumns::Edit)
        paintIcon(painter, inner, QStringLiteral(":/icons/common/edit-icon.svg"));
    else if (column == ProjectsModelColumns::Delete)
        paintIcon(painter, inner, QStringLiteral(":/icons/common/delete-icon.svg"));
    else if (column == ProjectsModelColumns::Name)
        paintName(painter, option, inner, index);
    else if (column == ProjectsModelColumns::Preview)
        paintPreview(painter, inner, index);
    painter->restore();
    if (ownDrawing)
        return;
    QStyleOptionViewItem inside(option);
    inside.rect = inner;
    inside.displayAlignment = Qt::AlignCenter;
    QStyledItemDelegate::paint(painter, inside, index);
}

void OpenProjectDialogDelegate::paintIcon(QPainter* painter, const QRect& inner, const QString& resource) const
{
    const QPixmap icon = QIcon(resource).pixmap(kIconSize, kIconSize, QIcon::Normal, QIcon::Off);
    QRect target(QPoint(), icon.size() / icon.devicePixelRatioF());
    target.moveCenter(inner.center());
    painter->drawPixmap(target, icon);
}

void OpenProjectDialogDelegate::paintName(QPainter* painter, const QStyleOptionViewItem& option, const QRect& inner,
                                          const QModelIndex& index) const
{
    QFont bold = painter->font();
    bold.setWeight(kBoldWeight);
    painter->setFont(bold);
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
}

void OpenProjectDialogDelegate::paintPreview(QPainter* painter, const QRect& inner, const QModelIndex& index) const
{
    QPixmap preview = index.data(Qt::DisplayRole).value<QPixmap>();
    if (preview.isNull())
        preview = m_previewPlaceholder;
    else
        preview = preview.scaled(kPreviewImageSize, Qt::KeepAspectRatio, Qt::FastTransformation);
    preview = preview.scaled(kPreviewImageSize, Qt::KeepAspectRatio);
    const QPoint centre((inner.left() + inner.right()) / 2, (inner.top() + inner.bottom()) / 2);
    const QRect square(centre - QPoint(kPreviewOffset, kPreviewOffset), kPreviewImageSize);
    painter->drawPixmap(square, preview);
}
