#pragma once

#include "Model/CDimensionLineMixinCollection.h"
#include "Model/IEntityTraversal.h"
#include "Model/IDimensionDrawing.h"
#include "Model/IEntityCloner.h"

class IDimensionPreviewRenderer;

// A dimension drawing with its lines. It keeps its name in a field of its own; an unnamed
// drawing is never stored.
class CDimensionDrawing : public IDimensionDrawing, public IEntityCloner, public CDimensionLineMixinCollection, public IEntityTraversal
{
public:
    using IClonable<IDimensionDrawing>::clone;

    CDimensionDrawing();
    // No lines, no parent, model id -1 and an owner identifier without item count.
    CDimensionDrawing(const CDimensionDrawing& other);
    // Scalar state and the owner's ids and type; not the lines, parent, model id or the
    // owner identifier's item count.
    CDimensionDrawing& operator=(const CDimensionDrawing& other);

    std::string getName() const override;
    void setName(const std::string& name) override;
    eTable getTable() const override;
    eElementChangeSource getType() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;

    QPixmap getPreviewImage() const override;
    void setPreviewImage(const QPixmap& image) override;
    int getViewNumber() const override;
    void setViewNumber(int number) override;
    int getViewType() const override;
    void setViewType(int type) override;
    std::vector<int> getCommon() const override;
    void setCommon(const std::vector<int>& ids) override;
    int getChangeSource() const override;
    void setChangeSource(int itemType) override;
    QRectF getPrintRect() const override;
    void setPrintRect(const QRectF& rect) override;
    bool getWireframe() const override;
    void setWireframe(bool wireframe) override;
    void setItemIdentifier(const ItemIdentifier& owner) override;
    const ItemIdentifier& itemIdentifier() const;

    // Set while the views refresh the previews, so that the refresh stays out of the history.
    bool isSilentUpdate() const;
    void setSilentUpdate(bool silent);

    // The preview at that size, drawn first when there is none or it has another size.
    QPixmap getPreviewImage(int width, int height);
    // Draws the preview again at its own size, at 100 x 100 when there is none.
    void updatePreviewImage();
    // Draws the preview through the installed renderer; without one, or when it cannot draw,
    // the preview stays as it was.
    void generatePreviewImage(int width, int height);
    // Not owned; null uninstalls.
    static void setPreviewRenderer(IDimensionPreviewRenderer* renderer);

    IDimensionDrawing* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

private:
    std::string m_name;
    QPixmap m_previewImage;
    int m_viewNumber = 0;
    int m_viewType = 0;
    ItemIdentifier m_owner;
    bool m_silentUpdate = false;
    QRectF m_printRect;
    bool m_wireframe = false;

    static IDimensionPreviewRenderer* s_previewRenderer;
};
