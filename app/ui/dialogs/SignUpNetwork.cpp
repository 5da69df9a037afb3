#include "ui/dialogs/SignUpNetwork.h"

#include "Shell/NetworkReachability.h"

#include <QNetworkAccessManager>

namespace
{
const SignUpNetwork* g_installed = nullptr;
}

bool SignUpNetwork::isReachable() const
{
    return NetworkReachability::isReachable();
}

QNetworkAccessManager* SignUpNetwork::createAccessManager(QObject* parent) const
{
    return new QNetworkAccessManager(parent);
}

const SignUpNetwork& SignUpNetwork::current()
{
    static const SignUpNetwork program;
    return g_installed ? *g_installed : program;
}

void SignUpNetwork::install(const SignUpNetwork* network)
{
    g_installed = network;
}
