#include "ui/dialogs/PVMessageBox.h"

int PVMessageBox::exec()
{
    ui->layoutMessageButtons->insertStretch(0);
    return QDialog::exec();
}
