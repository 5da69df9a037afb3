#pragma once

#include "ui/widgets/StyledRowDelegate.h"

// The rows of the material backup dialog as cards: the backup's name centred, the delete
// control as an icon.
class MaterialBackupStyledDelegate : public StyledRowDelegate
{
    Q_OBJECT
public:
    explicit MaterialBackupStyledDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
