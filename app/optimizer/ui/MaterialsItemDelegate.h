#pragma once

#include <QStyledItemDelegate>

// Paints the material groups' cells: board outlines, fix markers and placeholder texts; only
// the offcut columns (from the first editable section up to the placeholder section) are
// edited, with a decimal editor.
class MaterialsItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr const char* kQuestionIconPath = ":/PV_V21/Resources/optimizer_question.png";
    // The marker's distance from the cell's left edge.
    static constexpr int kMarkerInset = 4;

    MaterialsItemDelegate(int firstEditableSection, int placeholderSection, QObject* parent = nullptr);

    void setFirstEditableSection(int section) { m_firstEditableSection = section; }
    void setPlaceholderSection(int section) { m_placeholderSection = section; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    void paintPlaceholder(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int m_firstEditableSection;
    int m_placeholderSection;
};
