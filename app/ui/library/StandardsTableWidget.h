#pragma once

#include "Library/ILibraryDragSource.h"

#include <QPoint>
#include <QTableWidget>

#include <vector>

class IStandardDataProvider;

// The drag source of the library tables: a left-button drag of at least the platform's start
// distance carries "text/command" with the command text and, as the property "data", the
// first selected item's user-role value (the object's entity pointer once its row was
// selected). It vouches only for pointers its providers hold.
class StandardsTableWidget : public QTableWidget, public ILibraryDragSource
{
    Q_OBJECT

public:
    explicit StandardsTableWidget(QWidget* parent = nullptr);

    const QString& commandText() const { return m_commandText; }
    void setCommandText(const QString& text) { m_commandText = text; }
    // The providers whose entities the table's drags may carry; not owned.
    void setProviders(std::vector<const IStandardDataProvider*> providers) { m_providers = std::move(providers); }

    IEntity* vouchedEntity(const QVariant& data) const override;
    // Null for no items.
    QMimeData* mimeData(const QList<QTableWidgetItem*> items) const override;

    // The value an item's user role holds for an entity.
    static QVariant entityData(IEntity* entity);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QString m_commandText;
    QPoint m_pressPosition;
    std::vector<const IStandardDataProvider*> m_providers;
};
