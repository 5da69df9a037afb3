/*
 * Builds the insert dialog's widgets from top to bottom: name, target container, size and
 * location, then the buttons. Small helpers translate the captions and set the names. The form
 * owns all the widgets through Qt's parent links, so the public pointers are valid only after
 * setupUi and as long as the form lives.
 */
#include "Forms/Ui_InsertObjectWidget.h"

#include "Forms/GeneralDimLocWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kButtonMinimumWidth = 140;
constexpr int kSizeWidgetMaximumHeight = 411;

QString text(const char* source)
{
    // The lookup uses the caption with its "{{object}}" mark still in it, so translations must
    // carry the mark too; without a translation the source text comes back.
    return QCoreApplication::translate("InsertObjectWidget", source);
}

QLabel* sectionLabel(const char* name, const char* caption, QWidget* parent)
{
    auto* label = new QLabel(text(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(QStringLiteral("sectionHeaderLabel"));
    return label;
}

QPushButton* button(const char* name, const char* caption, const char* style, QWidget* parent)
{
    // The object name identifies one button, while the accessible name carries the style, which
    // several buttons may share.
    auto* pushButton = new QPushButton(text(caption), parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    pushButton->setMinimumWidth(kButtonMinimumWidth);
    pushButton->setAccessibleName(QString::fromLatin1(style));
    return pushButton;
}
} // namespace

void Ui_InsertObjectWidget::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("InsertObjectWidget"));
    form->resize(401, 208);
    // The layout installs itself on the form, so setupUi expects a form that has no layout yet and
    // should run once.
    auto* verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    objectNameLabel = sectionLabel("objectNameLabel", "{{object}} name", form);
    verticalLayout->addWidget(objectNameLabel);
    objectNameLineEdit = new QLineEdit(form);
    objectNameLineEdit->setObjectName(QStringLiteral("objectNameLineEdit"));
    verticalLayout->addWidget(objectNameLineEdit);

    // The label and the combo box share a container widget, so hiding or disabling it takes both
    // at once.
    targetContainerSelectionWidget = new QWidget(form);
    targetContainerSelectionWidget->setObjectName(QStringLiteral("targetContainerSelectionWidget"));
    auto* targetLayout = new QVBoxLayout(targetContainerSelectionWidget);
    targetLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    // Without zero margins the nested layout would be indented against the name field above.
    targetLayout->setContentsMargins(0, 0, 0, 0);
    targetContainerLabel = sectionLabel("targetContainerLabel", "Insert into", targetContainerSelectionWidget);
    targetLayout->addWidget(targetContainerLabel);
    targetContainerComboBox = new QComboBox(targetContainerSelectionWidget);
    targetContainerComboBox->setObjectName(QStringLiteral("targetContainerComboBox"));
    targetContainerComboBox->setAccessibleName(QStringLiteral("styledCombo"));
    targetLayout->addWidget(targetContainerComboBox);
    verticalLayout->addWidget(targetContainerSelectionWidget);

    sizeAndLocationWidget = new GeneralDimLocWidget(form);
    sizeAndLocationWidget->setObjectName(QStringLiteral("sizeAndLocationWidget"));
    // The size and location fields start disabled; they take no input until the form's user
    // enables them.
    sizeAndLocationWidget->setEnabled(false);
    sizeAndLocationWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    sizeAndLocationWidget->setMostHeight(kSizeWidgetMaximumHeight);
    verticalLayout->addWidget(sizeAndLocationWidget);
    // The stretch takes spare height, which keeps the buttons at the bottom.
    verticalLayout->addStretch();

    // Made without a parent; addLayout below hands it to the vertical layout.
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    cancelButton = button("cancelButton", "Cancel", "cancelButton", form);
    horizontalLayout->addWidget(cancelButton);
    // The stretch between the buttons holds Cancel at the left edge and Insert at the right.
    horizontalLayout->addStretch();
    insertButton = button("insertButton", "Insert {{object}}", "primaryButton", form);
    horizontalLayout->addWidget(insertButton);
    verticalLayout->addLayout(horizontalLayout);
}
