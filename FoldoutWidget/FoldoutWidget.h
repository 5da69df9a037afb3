#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QStackedWidget;

// A title bar with a label and a check box above a stack of pages; unchecking the box or
// clicking the title folds the pages away.
class FoldoutWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString title READ getTitle WRITE setTitle)
    Q_PROPERTY(bool open READ isOpen WRITE setOpenState)
public:
    static constexpr int kDefaultWidth = 200;
    static constexpr int kDefaultHeight = 150;
    static constexpr int kTitleWidgetHeight = 40;
    static const char* const kTitleWidgetAccessibleName;
    static const char* const kTitleLabelAccessibleName;
    static const char* const kStateCheckBoxAccessibleName;
    static const char* const kContentWidgetAccessibleName;

    explicit FoldoutWidget(QWidget* parent = nullptr);

    QString getTitle() const;
    void setTitle(const QString& title);
    bool isOpen() const;
    void setOpenState(bool open);

    int count() const;
    int currentIndex() const;
    QWidget* widget(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* object, QEvent* event) override;

public slots:
    void addPage(QWidget* page);
    void insertPage(int index, QWidget* page);
    void removePage(int index);
    void setCurrentIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onStateChanged(bool open);

private:
    bool pageDrivesSize() const;

    QWidget* m_titleWidget;
    QLabel* m_titleLabel;
    QCheckBox* m_stateCheckBox;
    QStackedWidget* m_pages;
    // Guarded: a page may be removed and deleted by its owner.
    QPointer<QWidget> m_currentPage;
    QSize m_openSize{kDefaultWidth, kDefaultHeight};
};
