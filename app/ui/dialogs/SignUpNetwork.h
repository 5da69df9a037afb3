#pragma once

class QNetworkAccessManager;
class QObject;

// What the sign-up prompt asks of the network: whether it is reachable, and the access manager
// its request goes through. The program's own is used unless another is installed (tests
// install one that answers from memory).
class SignUpNetwork
{
public:
    virtual ~SignUpNetwork() = default;

    virtual bool isReachable() const;
    // Owned by the parent.
    virtual QNetworkAccessManager* createAccessManager(QObject* parent) const;

    static const SignUpNetwork& current();
    // Not owned; null puts the program's own back.
    static void install(const SignUpNetwork* network);
};
