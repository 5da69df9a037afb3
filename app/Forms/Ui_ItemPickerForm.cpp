/*
 * Builds a picker's caption, list and button row under a name given by the caller, and leaves the
 * list empty and the buttons unconnected. The form owns the widgets; the public pointers only
 * refer to them.
 */
#include "Forms/Ui_ItemPickerForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

void Ui_ItemPickerForm::setupUi(QWidget* form, const QString& objectName, const QString& caption)
{
    // The object name doubles as the translation context, so it should be plain Latin-1 and match
    // the translations. The array must outlive the translate calls, which read its buffer.
    const QByteArray context = objectName.toLatin1();
    form->setObjectName(objectName);
    form->resize(322, 264);
    form->setWindowTitle(QCoreApplication::translate(context.constData(), "Form"));
    auto* verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // The caption is shown as passed in, so the caller has to translate it.
    label = new QLabel(caption, form);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    listWidget = new QListWidget(form);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    verticalLayout->addWidget(listWidget);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cancelButton = new QPushButton(QCoreApplication::translate(context.constData(), "Cancel"), form);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAccessibleName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(cancelButton);
    okButton = new QPushButton(QCoreApplication::translate(context.constData(), "Ok"), form);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setAccessibleName(QStringLiteral("primaryButton"));
    horizontalLayout->addWidget(okButton);
    verticalLayout->addLayout(horizontalLayout);
}
