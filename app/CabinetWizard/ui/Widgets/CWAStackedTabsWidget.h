#pragma once

#include <QPoint>
#include <QScrollArea>

class QVBoxLayout;

namespace CabinetBuilder {

class CWASpoilerSectionWidget;

// The scrolling stack of collapsible sections that holds the parameter pages.
class CWAStackedTabsWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit CWAStackedTabsWidget(QWidget* parent = nullptr);

    void clear();
    void addTab(QWidget* page, const QString& title);
    // A negative index, or one past the end, appends.
    void insertTab(int index, QWidget* page, const QString& title);
    void addStretch();
    CWASpoilerSectionWidget* createSection(QWidget* page, const QString& title) const;
    QVBoxLayout* listLayout() const { return m_listLayout; }
    // The sections in list order.
    QList<CWASpoilerSectionWidget*> sections() const;

public slots:
    void expandSection(const QString& title);
    void collapseSection(const QString& title);
    void ensureSectionItemVisible(const QString& title, const QPoint& position);
    void onSectionTogglingAnimationFinished();

private:
    void newList();
    void insertSection(int index, QWidget* page, const QString& title);

    QVBoxLayout* m_listLayout = nullptr;
    bool m_pendingScroll = false;
    QPoint m_pendingPosition;
};

} // namespace CabinetBuilder
