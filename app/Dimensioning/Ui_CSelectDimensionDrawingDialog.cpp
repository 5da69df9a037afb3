/*
 * Builds the widgets and layouts of the drawing list form: the table on the left, and a column
 * with the preview, the name and the buttons on the right. setupUi creates everything and then has
 * retranslateUi fill in the texts. No signals are connected and no rows are added here; that is
 * left to the dialog that owns the form.
 */
#include "Dimensioning/Ui_CSelectDimensionDrawingDialog.h"

#include "ui/widgets/StyledTableView.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int kSpacing = 6;
constexpr int kPreviewMargin = 7;
// Width and height of the preview in pixels.
constexpr int kPreviewSize = 100;

// The button is made without a text, which retranslateUi sets later. The form is its parent and
// deletes it.
QPushButton* button(QWidget* form, const char* name, const char* accessibleName)
{
    auto* made = new QPushButton(form);
    made->setObjectName(QLatin1String(name));
    made->setAccessibleName(QLatin1String(accessibleName));
    return made;
}

} // namespace

void Ui_CSelectDimensionDrawingDialog::setupUi(QWidget* form)
{
    // A name the caller has already given the form is kept, so style rules or lookups that use it
    // go on working.
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("CSelectDimensionDrawingDialog"));
    // Passing the form installs this as its layout. The inner layouts are made without a parent
    // and get their owner when they are added to another layout.
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(kSpacing);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_6 = new QHBoxLayout();
    horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
    horizontalLayout_6->setSpacing(kSpacing);
    tableView = new StyledTableView(form);
    tableView->setObjectName(QStringLiteral("tableView"));
    horizontalLayout_6->addWidget(tableView);

    verticalLayout_3 = new QVBoxLayout();
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(kSpacing);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(kSpacing);
    // Space above and below the preview only; its sides stay flush with the column.
    horizontalLayout_2->setContentsMargins(0, kPreviewMargin, 0, kPreviewMargin);
    labelPreview = new QLabel(form);
    labelPreview->setObjectName(QStringLiteral("labelPreview"));
    labelPreview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The fixed size keeps the column from changing its width or height with the picture shown.
    labelPreview->setFixedSize(kPreviewSize, kPreviewSize);
    labelPreview->setFrameShape(QFrame::Box);
    horizontalLayout_2->addWidget(labelPreview);
    verticalLayout_3->addLayout(horizontalLayout_2);
    selectedDimansionLabel = new QLabel(form);
    selectedDimansionLabel->setObjectName(QStringLiteral("selectedDimansionLabel"));
    selectedDimansionLabel->setAlignment(Qt::AlignCenter);
    verticalLayout_3->addWidget(selectedDimansionLabel);
    // Takes the spare height, so the preview and the name stay at the top and the buttons at the
    // bottom.
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer);
    pushButtonDelete = button(form, "pushButtonDelete", "secondaryButton");
    // Nothing is selected yet, so Delete starts disabled, as OK does below; the owner has to
    // enable them.
    pushButtonDelete->setEnabled(false);
    // Push buttons in a QDialog are auto-default, so Enter could press Delete while it has the
    // focus; this rules that out.
    pushButtonDelete->setAutoDefault(false);
    verticalLayout_3->addWidget(pushButtonDelete);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(kSpacing);
    pushButtonOk = button(form, "pushButtonOk", "primaryButton");
    pushButtonOk->setEnabled(false);
    horizontalLayout->addWidget(pushButtonOk);
    pushButtonCancel = button(form, "pushButtonCancel", "cancelButton");
    horizontalLayout->addWidget(pushButtonCancel);
    verticalLayout_3->addLayout(horizontalLayout);
    horizontalLayout_6->addLayout(verticalLayout_3);
    gridLayout->addLayout(horizontalLayout_6, 0, 0, 1, 1);
    // Comes last because it writes through the button pointers set above.
    retranslateUi(form);
}

void Ui_CSelectDimensionDrawingDialog::retranslateUi(QWidget* form)
{
    // The context string is the key under which translations are looked up; changing it would lose
    // the existing ones.
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("CSelectDimensionDrawingDialog", text);
    };
    form->setWindowTitle(tr("Select Dimensioning Drawing"));
    pushButtonDelete->setText(tr("Delete"));
    pushButtonOk->setText(tr("OK"));
    pushButtonCancel->setText(tr("Cancel"));
}
