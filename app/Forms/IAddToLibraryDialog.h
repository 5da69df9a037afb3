#pragma once

#include <QPixmap>
#include <QString>

class IEntity;

// The modal dialog in which the user names an item copy before it is stored in the library.
class IAddToLibraryDialog
{
public:
    virtual ~IAddToLibraryDialog() = default;

    virtual void setItem(IEntity* item) = 0;
    // 1 when the user accepts.
    virtual int exec() = 0;
    virtual QString getName() const = 0;
    virtual QString getNotes() const = 0;
    virtual QPixmap getPreview() const = 0;
};
