#pragma once

#include <QIcon>
#include <QWidget>

class QLayout;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPushButton;
class QVBoxLayout;

namespace CabinetBuilder {

// A collapsible section: a full-width title button that opens and closes the content below
// it with a height animation.
class CWASpoilerSectionWidget : public QWidget
{
    Q_OBJECT
public:
    CWASpoilerSectionWidget(const QString& title, int animationDuration, QWidget* parent = nullptr);

    // The old layout of the content area is deleted.
    void setContentLayout(QLayout& layout);
    QLayout* contentLayout() const;
    QString title() const;
    int titleLabelHeight() const;
    bool isExpanded() const { return m_expanded; }
    QPushButton* toggleButton() const { return m_toggleButton; }
    QWidget* contentArea() const { return m_contentArea; }

public slots:
    void toggleSpoiler();
    void toggleSpoiler(bool expand);

signals:
    void sectionToggled(bool expanded);
    void sectionTogglingAnimationFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateContentHeight();

    QVBoxLayout* m_mainLayout;
    QPushButton* m_toggleButton;
    QWidget* m_contentArea;
    QParallelAnimationGroup* m_animationGroup;
    QPropertyAnimation* m_heightAnimation;
    int m_animationDuration;
    QIcon m_icon;
    bool m_expanded = false;
};

} // namespace CabinetBuilder
