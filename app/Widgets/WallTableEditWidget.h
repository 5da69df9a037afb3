#pragma once

#include <QWidget>

#include <memory>

class Ui_WallTableEditWidgetClass;

// In-cell editor of a wall's width and depth.
class WallTableEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit WallTableEditWidget(QWidget* parent = nullptr);
    ~WallTableEditWidget() override;

    void setMaxWidth(int maximum);
    void setMaxDepth(int maximum);
    int getWidthValue() const;
    int getDepthValue() const;
    void setWidthValue(int value);
    void setDepthValue(int value);

private:
    std::unique_ptr<Ui_WallTableEditWidgetClass> m_ui;
};
