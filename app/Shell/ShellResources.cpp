#include "Shell/ShellResources.h"

#include <QtGlobal>

void initShellResources()
{
    Q_INIT_RESOURCE(shell_resources);
}
