#pragma once

#include <QPoint>
#include <QToolButton>

// A tool button whose command text can be dragged onto a 3D view ("text/command").
class CDraggableToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CDraggableToolButton(QWidget* parent = nullptr);

public slots:
    void startDrag();
    void setStringData(const QString& data);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_dragStart;
    QString m_stringData;
};
