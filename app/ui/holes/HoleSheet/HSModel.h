#pragma once

#include "Model/AttributeIdentifier.h"

#include <QStandardItemModel>

class CHole;
class HSItem;
class IHSItem;

// The rows of the hole sheet: one per hole with its face values, the face's view name and its
// notes; rows of holes that may not stand where they are have a yellow background.
class HSModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit HSModel(QObject* parent = nullptr);

    static QStringList headerNames();

    HSItem* insertHole(AttributeIdentifier* identifier, CHole* hole);
    // Rewrites the hole's row (appends one when it has none).
    void updateHole(AttributeIdentifier* identifier, CHole* hole);
    void deleteHole(AttributeIdentifier* identifier);
    // Paints every row by one check of the listed board's holes.
    void verifyAllItems();
    void setItemBkColor(HSItem& row, const QColor& color);
    IHSItem* itemFromIndex(const QModelIndex& index) const;
    HSItem* rowItem(int row) const;
    HSItem* findRow(const AttributeIdentifier& identifier) const;
    // While deferred, row changes skip the check; ending the deferral checks once.
    void setVerificationDeferred(bool deferred);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void writeRow(HSItem& row, const CHole& hole);

    bool m_deferred = false;
};
