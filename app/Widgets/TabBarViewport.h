#pragma once

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QueueLayout;

// Clips the row of tab buttons and scrolls it one tab at a time.
class TabBarViewport : public QWidget
{
    Q_OBJECT
public:
    explicit TabBarViewport(QWidget* parent = nullptr);

    void addTab(const QString& text, int id);
    void selectTab(int id);
    int getSelectedTabID() const;
    void setTabVisible(int id, bool visible);

    int getFullContentWidth() const;
    int getVisibleContentWidth() const;
    bool isScrolled() const;

    void resetState();
    void scrollContent();
    void resizeContent();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void scrollLeft();
    void scrollRight();

signals:
    void tabSelected(int tabID);
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_content;
    QPointer<QueueLayout> m_layout;
    QButtonGroup* m_buttons;
    int m_firstVisibleIndex = -1;
};
