#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QString>
#include <QUrl>

#include <memory>

class QCloseEvent;
class QNetworkReply;

namespace Ui
{
class GetUserInfoDialog;
}

// The optional sign-up prompt: a name, an e-mail address and a phone number sent to the sign-up
// form on the web in exchange for a link to training videos. Its one state is the counter
// "registration-attempts-number": each close without signing up adds one, a sign-up stores -1,
// and it is offered while the counter is 0, 1 or 2 (or another negative value than -1). Without
// a configured HTTPS address of the form it is never offered.
class GetUserInfoDialog : public BaseDialog
{
    Q_OBJECT
public:
    explicit GetUserInfoDialog(QWidget* parent = nullptr);
    ~GetUserInfoDialog() override;

    // Whether the counter and the configured address let the prompt be offered at all.
    static bool isOffered();
    // Runs the prompt modally when it is offered and the network is reachable.
    static void launchIfInternetIsReachable(QWidget* parent);
    // The form's address from the settings: HTTPS with a host, path "/proc.php"; empty otherwise.
    static QUrl formEndpoint();

public slots:
    void onSendClicked();
    void validateSendButton();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QUrl requestUrl() const;
    // The reply's error to show, or an empty text when the sign-up went through.
    QString replyError(QNetworkReply& reply) const;

    std::unique_ptr<Ui::GetUserInfoDialog> m_ui;
    QString m_firstName;
    QString m_lastName;
    QString m_email;
    QString m_phone;
    bool m_sent = false;
};
