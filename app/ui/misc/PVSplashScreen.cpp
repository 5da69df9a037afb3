#include "ui/misc/PVSplashScreen.h"

#include "ui/misc/PVSplashScreenImplementation.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
const QColor kBaseBackgroundColor(22, 54, 93);
const QColor kFooterBackgroundColor(0, 0, 0, 127);
const QString kTextSample = QStringLiteral("ABCDEFGHIGKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
}

PVSplashScreen::Implementation::Implementation()
    : m_image(QString::fromLatin1(kBackgroundImagePath))
{
    m_stateColors.insert(Pending, QColor(255, 255, 255));
    m_stateColors.insert(Running, QColor(175, 175, 175));
    m_stateColors.insert(Done, QColor(0, 178, 255));
}

int PVSplashScreen::Implementation::textHeight()
{
    QImage probe(1, 1, QImage::Format_ARGB32);
    QPainter painter(&probe);
    return painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, kTextSample).height();
}

PVSplashScreen::Implementation::LayoutParameters PVSplashScreen::Implementation::estimateLayout() const
{
    LayoutParameters layout;
    layout.imageRight = m_image.width() - 1;
    layout.imageBottom = m_image.height() - 1;
    layout.cellSize = kCellSize;
    layout.columns = (layout.imageRight - layout.imageLeft - 7) / kCellSize;
    layout.rows = layout.columns > 0 ? (stages.size() + layout.columns - 1) / layout.columns : 0;
    layout.cells.setCoords(layout.imageLeft, layout.imageBottom + 1, layout.imageRight,
                           layout.imageBottom + layout.rows * kCellSize + kCellInset);
    layout.text.setCoords(layout.imageLeft, layout.cells.bottom() + 1, layout.imageRight,
                          layout.cells.bottom() + textHeight() + kTextPadding);
    return layout;
}

QSize PVSplashScreen::Implementation::size() const
{
    if (stages.isEmpty())
        return m_image.size();
    return QSize(m_image.width(), estimateLayout().text.bottom() + 1);
}

const PVSplashScreen::Implementation::StageData* PVSplashScreen::Implementation::runningStage() const
{
    for (auto stage = stages.crbegin(); stage != stages.crend(); ++stage) {
        if (stage->state == Running)
            return &*stage;
    }
    return nullptr;
}

void PVSplashScreen::Implementation::paint(QPainter& painter, const QRect& rect) const
{
    painter.save();
    painter.fillRect(rect, kBaseBackgroundColor);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawImage(rect.topLeft(), m_image);
    if (!stages.isEmpty()) {
        const LayoutParameters layout = estimateLayout();
        painter.fillRect(QRect(layout.cells.topLeft(), layout.text.bottomRight()), kFooterBackgroundColor);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintCells(painter, layout);
        if (const StageData* running = runningStage()) {
            painter.setPen(Qt::white);
            painter.drawText(layout.text.translated(kTextPadding, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                             running->name);
        }
    }
    painter.restore();
}

void PVSplashScreen::Implementation::paintCells(QPainter& painter, const LayoutParameters& layout) const
{
    QPainterPath cell;
    cell.addRoundedRect(QRectF(layout.cells.left() + kCellInset, layout.cells.top() + kCellInset, kCellShape, kCellShape),
                        kCellRadius, kCellRadius);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            const int index = row * layout.columns + column;
            if (index >= stages.size())
                return;
            painter.fillPath(cell.translated(column * kCellSize, row * kCellSize),
                             m_stateColors.value(stages.at(index).state));
        }
    }
}

PVSplashScreen::PVSplashScreen(QWidget* parent)
    : QWidget(parent)
    , m_implementation(std::make_unique<Implementation>())
{
    setWindowFlags(windowFlags() | Qt::SplashScreen);
    resizeToContent();
}

PVSplashScreen::~PVSplashScreen() = default;

void PVSplashScreen::clear()
{
    m_implementation->stages.clear();
    resizeToContent();
}

int PVSplashScreen::appendStage(const QString& name)
{
    m_implementation->stages.append({name, Implementation::Pending});
    resizeToContent();
    return m_implementation->stages.size() - 1;
}

void PVSplashScreen::startStage(int index)
{
    if (!m_implementation->inRange(index))
        return;
    auto& stages = m_implementation->stages;
    for (int i = 0; i < index; ++i)
        stages[i].state = Implementation::Done;
    stages[index].state = Implementation::Running;
    update();
}

void PVSplashScreen::finishStage(int index)
{
    if (!m_implementation->inRange(index))
        return;
    for (int i = 0; i <= index; ++i)
        m_implementation->stages[i].state = Implementation::Done;
    update();
}

void PVSplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_implementation->paint(painter, rect());
}

void PVSplashScreen::resizeToContent()
{
    resize(m_implementation->size());
}
