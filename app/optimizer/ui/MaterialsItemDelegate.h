#pragma once

#include "Widgets/EntryCellDelegate.h"

// Paints the material groups' cells: board outlines, fix markers and placeholder texts; only
// the offcut columns (from the first editable section up to the placeholder section) are
// edited, with the length entry in the project's units. A text the entry refuses keeps the
// editor open with its reason and never reaches the cell.
class MaterialsItemDelegate : public EntryCellDelegate
{
    Q_OBJECT

public:
    static constexpr const char* kQuestionIconPath = ":/PV_V21/Resources/optimizer_question.png";
    // The marker's distance from the cell's left edge.
    static constexpr int kMarkerInset = 4;

    MaterialsItemDelegate(int firstEditableSection, int placeholderSection, QObject* parent = nullptr);

    void setFirstEditableSection(int section) { m_firstEditableSection = section; }
    void setPlaceholderSection(int section) { m_placeholderSection = section; }
    void setImperial(bool imperial) { m_imperial = imperial; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FractionSpinBox* offcutField(QWidget* parent, const QModelIndex& index) const;
    void paintPlaceholder(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int m_firstEditableSection;
    int m_placeholderSection;
    bool m_imperial = false;
};
