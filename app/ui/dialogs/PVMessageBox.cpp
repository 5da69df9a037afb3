#include "ui/dialogs/PVMessageBox.h"

#include "ui_PVMessageBoxBase.h"

int PVMessageBox::exec()
{
    ui->layoutMessageButtons->insertStretch(0);
    return QDialog::exec();
}
