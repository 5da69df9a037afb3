#pragma once

// The form is public: callers hide "Details" or reach the details box through ui.
#include "ui_PVMessageBoxBase.h"

#include <QDialog>
#include <QList>
#include <QSize>

class QPropertyAnimation;
class QPushButton;

// A modal box with an icon, a word-wrapped message, the caller's buttons and a "Details"
// button that slides a read-only details box open and closed. Its size is fixed in each state.
class PVMessageBoxBase : public QDialog
{
    Q_OBJECT
public:
    explicit PVMessageBoxBase(QWidget* parent = nullptr, const Qt::WindowFlags& flags = {});
    ~PVMessageBoxBase() override;

    virtual void setDetailsMessage(const QString& text);
    virtual void setMessage(const QString& text);
    virtual void setMessageIcon(const QPixmap& icon);
    // Inserted in front: buttons added one after the other end up in reverse order.
    virtual void addButton(QPushButton* button);
    void addButtons(QList<QPushButton*> buttons);

    Ui::PVMessageBoxBase* ui;

protected slots:
    virtual void onDetailsButtonClicked();
    virtual void onDetailsAnimationFinished();
    virtual void onDetailsAnimationValueChanged(const QVariant& value);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void takeSizes();

    QPropertyAnimation* m_sizeAnimation;
    QSize m_expandedSize;
    QSize m_collapsedSize;
    bool m_geometryReady = false;
};
