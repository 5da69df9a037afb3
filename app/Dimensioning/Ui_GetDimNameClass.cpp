#include "Dimensioning/Ui_GetDimNameClass.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 6;
constexpr int kMargin = 11;

QPalette errorPalette(QPalette palette)
{
    const QColor red(255, 0, 0);
    const QColor grey(120, 120, 120);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, red);
        palette.setColor(group, QPalette::Text, red);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    return palette;
}

} // namespace

void Ui_GetDimNameClass::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("GetDimNameClass"));
    dialog->resize(335, 93);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(kSpacing);
    verticalLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    nameEdit = new QLineEdit(dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    verticalLayout->addWidget(nameEdit);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(kSpacing);
    horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer);
    OKButton = new QPushButton(dialog);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    horizontalLayout->addWidget(OKButton);
    verticalLayout->addLayout(horizontalLayout);
    errorLabel = new QLabel(dialog);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setTextFormat(Qt::PlainText);
    errorLabel->setPalette(errorPalette(errorLabel->palette()));
    verticalLayout->addWidget(errorLabel);
    retranslateUi(dialog);
    QObject::connect(OKButton, &QPushButton::clicked, dialog, &QDialog::accept);
}

void Ui_GetDimNameClass::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("GetDimNameClass", text); };
    dialog->setWindowTitle(tr("Enter Dimension Drawing Name"));
    OKButton->setText(tr("Ok"));
    errorLabel->setText(tr("Error line!"));
}
