#include "ui/dialogs/MessageBox.h"

#include "ui_MessageBox.h"

MessageBox::MessageBox(QWidget* parent)
    : BaseDialog(QString(), parent)
    , m_ui(new Ui::MessageBoxClass)
{
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    setWindowTitle(tr(""));
    connect(m_ui->btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

MessageBox::~MessageBox()
{
    delete m_ui;
}

void MessageBox::setMessage(const QString& message)
{
    m_ui->lMessage->setText(message);
}

void MessageBox::hideYesButton()
{
    m_ui->btnYes->hide();
}

void MessageBox::hideCancelButton()
{
    m_ui->btnCancel->hide();
}
