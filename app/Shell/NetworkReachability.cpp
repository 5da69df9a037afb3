#include "Shell/NetworkReachability.h"

#include <QNetworkConfigurationManager>

bool NetworkReachability::isReachable()
{
    QNetworkConfigurationManager manager;
    // No known configuration at all: the system cannot say, so the network counts as there.
    return manager.allConfigurations().isEmpty() || manager.isOnline();
}
