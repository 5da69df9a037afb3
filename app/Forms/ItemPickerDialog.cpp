/*
 * Builds a list dialog in which each row carries the identifier of its item, so the choice is read
 * back from the row and not looked up by name.
 */
#include "Forms/ItemPickerDialog.h"

#include "Model/IEntity.h"

#include <QListWidget>
#include <QPushButton>

ItemPickerDialog::ItemPickerDialog(const QString& helpTopic, const QString& objectName, const QString& caption,
                                   const QString& title, QWidget* parent)
    : BaseDialog(helpTopic, parent)
    , m_form(std::make_unique<Ui_ItemPickerForm>())
{
    m_form->setupUi(contentWidget(), objectName, caption);
    setupContentWidgetStyle(QString());
    setWindowTitle(title);
    connect(m_form->listWidget, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_form->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_form->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_form->listWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_form->listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    m_form->listWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ItemPickerDialog::appendRow(const IEntity& entity, const ItemIdentifier& identifier)
{
    // Passing the list as parent appends the item at once, so rows keep the order of the calls and
    // the list owns them.
    auto* row = new QListWidgetItem(QString::fromStdString(entity.getName()), m_form->listWidget);
    row->setData(kIdentifierRole, QVariant::fromValue(identifier));
}

void ItemPickerDialog::finishList()
{
    QListWidget* list = m_form->listWidget;
    if (list->count() > 0) {
        list->setCurrentRow(0);
        return;
    }
    // With the list and OK both off, neither a double click nor the button can accept while there
    // is nothing to pick.
    list->setEnabled(false);
    m_form->okButton->setEnabled(false);
}

ItemIdentifier ItemPickerDialog::selectedIdentifier() const
{
    const QListWidgetItem* row = m_form->listWidget->currentItem();
    // Without a current row a default identifier is returned, so callers get a value in either
    // case.
    return row ? row->data(kIdentifierRole).value<ItemIdentifier>() : ItemIdentifier();
}
