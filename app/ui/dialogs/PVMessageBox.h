#pragma once

#include "ui/dialogs/PVMessageBoxBase.h"

// The message box with details as callers run it: the buttons are pushed to the right.
class PVMessageBox : public PVMessageBoxBase
{
    Q_OBJECT
public:
    using PVMessageBoxBase::PVMessageBoxBase;

    int exec() override;
};
