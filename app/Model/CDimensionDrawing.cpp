#include "Model/CDimensionDrawing.h"
#include "Model/IDimensionPreviewRenderer.h"
#include "Model/TransferTraversal.h"

#include "Model/EntityTreeVisitor.h"
#include "Model/SetParentDelegate.h"

CDimensionDrawing::CDimensionDrawing() : CDimensionLineMixinCollection(this) {}

CDimensionDrawing::CDimensionDrawing(const CDimensionDrawing& other)
    : IDimensionDrawing(), IEntityCloner(), CDimensionLineMixinCollection(this)
{
    *this = other;
}

CDimensionDrawing& CDimensionDrawing::operator=(const CDimensionDrawing& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setName(other.getName());
    setPreviewImage(other.getPreviewImage());
    setViewNumber(other.getViewNumber());
    setViewType(other.getViewType());
    setCommon(other.getCommon());
    setChangeSource(other.getChangeSource());
    setSilentUpdate(other.isSilentUpdate());
    setPrintRect(other.getPrintRect());
    setWireframe(other.getWireframe());
    return *this;
}

std::string CDimensionDrawing::getName() const { return m_name; }
void CDimensionDrawing::setName(const std::string& name) { m_name = name; }
eTable CDimensionDrawing::getTable() const { return eDimensionDrawingTable; }
eElementChangeSource CDimensionDrawing::getType() const { return eDimensionDrawing; }

void CDimensionDrawing::forEachChild(const EntityVisitor& visitor)
{
    dimensionLines().forEach(EntityTreeVisitor{visitor}, false);
}

QPixmap CDimensionDrawing::getPreviewImage() const { return m_previewImage; }
void CDimensionDrawing::setPreviewImage(const QPixmap& image) { m_previewImage = image; }
int CDimensionDrawing::getViewNumber() const { return m_viewNumber; }
void CDimensionDrawing::setViewNumber(int number) { m_viewNumber = number; }
int CDimensionDrawing::getViewType() const { return m_viewType; }
void CDimensionDrawing::setViewType(int type) { m_viewType = type; }
std::vector<int> CDimensionDrawing::getCommon() const { return m_owner.ids; }
void CDimensionDrawing::setCommon(const std::vector<int>& ids) { m_owner.ids = ids; }
int CDimensionDrawing::getChangeSource() const { return m_owner.type; }
void CDimensionDrawing::setChangeSource(int itemType) { m_owner.type = itemType; }
QRectF CDimensionDrawing::getPrintRect() const { return m_printRect; }
void CDimensionDrawing::setPrintRect(const QRectF& rect) { m_printRect = rect; }
bool CDimensionDrawing::getWireframe() const { return m_wireframe; }
void CDimensionDrawing::setWireframe(bool wireframe) { m_wireframe = wireframe; }

void CDimensionDrawing::setItemIdentifier(const ItemIdentifier& owner)
{
    m_owner = ItemIdentifier(owner);
}

const ItemIdentifier& CDimensionDrawing::itemIdentifier() const { return m_owner; }
bool CDimensionDrawing::isSilentUpdate() const { return m_silentUpdate; }
void CDimensionDrawing::setSilentUpdate(bool silent) { m_silentUpdate = silent; }

IDimensionPreviewRenderer* CDimensionDrawing::s_previewRenderer = nullptr;

void CDimensionDrawing::setPreviewRenderer(IDimensionPreviewRenderer* renderer)
{
    s_previewRenderer = renderer;
}

QPixmap CDimensionDrawing::getPreviewImage(int width, int height)
{
    if (m_previewImage.isNull() || m_previewImage.width() != width || m_previewImage.height() != height)
        generatePreviewImage(width, height);
    return m_previewImage;
}

void CDimensionDrawing::updatePreviewImage()
{
    // The size a preview gets when the drawing has none yet.
    constexpr int kDefaultPreviewSide = 100;
    if (m_previewImage.isNull())
        generatePreviewImage(kDefaultPreviewSide, kDefaultPreviewSide);
    else
        generatePreviewImage(m_previewImage.width(), m_previewImage.height());
}

void CDimensionDrawing::generatePreviewImage(int width, int height)
{
    QPixmap picture;
    if (s_previewRenderer && s_previewRenderer->renderPreview(*this, width, height, picture))
        m_previewImage = picture;
}

IDimensionDrawing* CDimensionDrawing::clone(bool deep, bool keepIds) const
{
    auto* copy = new CDimensionDrawing(*this);
    if (!keepIds)
        copy->setId(0);
    if (deep) {
        copy->dimensionLines().cloneCollection(dimensionLines(), keepIds);
        copy->dimensionLines().forEach(SetParentDelegate{copy}, false);
    }
    return copy;
}

IEntity* CDimensionDrawing::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}

void CDimensionDrawing::traverse(ProjectTransferHelper* helper, bool flag)
{
    setId(0);
    TransferTraversal::children(dimensionLines(), helper, flag);
}
