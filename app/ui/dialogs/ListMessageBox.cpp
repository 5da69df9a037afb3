#include "ui/dialogs/ListMessageBox.h"

#include "ui_ListMessageBox.h"

ListMessageBox::ListMessageBox(const QString& title, const QString& message, const QStringList& lines,
                               QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ListMessageBox)
{
    m_ui->setupUi(this);
    setWindowTitle(title);
    m_ui->messageLabel->setText(message);
    m_ui->listWidget->addItems(lines);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::close);
}

ListMessageBox::~ListMessageBox()
{
    delete m_ui;
}
