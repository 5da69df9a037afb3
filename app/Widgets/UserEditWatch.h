#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells whether the user changed anything in the widgets under a root since the last reset: a
// key typed into an editor (the arrow keys' steps too), a paste, a click on a button, a choice in
// a list. What a form writes into its own widgets does not count. It listens only while the root
// is shown.
class UserEditWatch : public QObject
{
    Q_OBJECT
public:
    explicit UserEditWatch(QWidget* root);

    bool touched() const { return m_touched; }
    // Forgets what the user did, as a form does that fills its widgets for another start.
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen(bool on);
    bool isUserChange(QObject* watched, QEvent* event) const;

    QPointer<QWidget> m_root;
    bool m_touched = false;
    bool m_listening = false;
};
