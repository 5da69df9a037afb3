#pragma once

#include <QWidget>

class MaterialSizeVisibilityFilter;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The popup of one stock-table column: its distinct texts with check boxes under
// "(Select All)"; Apply hides the sizes whose text is unchecked.
class MaterialSizeFilterWidget : public QWidget
{
    Q_OBJECT

public:
    // The filter state is the caller's and outlives the popup.
    MaterialSizeFilterWidget(MaterialSizeVisibilityFilter* filter, QWidget* parent);

    void fillList(int column);
    QListWidget* list() const { return m_list; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void filterApplied();

public slots:
    void onApplyFilterClicked();
    void onCancelFilterClicked();
    void onItemChanged(QListWidgetItem* item);
    void onItemClicked(QListWidgetItem* item);

private:
    void setAllChecked(Qt::CheckState state);
    bool othersChecked() const;

    MaterialSizeVisibilityFilter* m_filter;
    QListWidget* m_list;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};
