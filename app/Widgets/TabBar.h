#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class TabBarViewport;

// One row of checkable pill tabs keyed by the caller's ids, with arrows that scroll the row
// one tab at a time when it does not fit.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);

    void addTab(const QString& text, int id);
    void selectTab(int id);
    int getSelectedTabID() const;
    void setTabVisible(int id, bool visible);

public slots:
    void onTabViewportChanged();

signals:
    void tabSelected(int tabID);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QPushButton> m_leftArrow;
    QPointer<QPushButton> m_rightArrow;
    QPointer<TabBarViewport> m_viewport;
};
