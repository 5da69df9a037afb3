#include "ui/dialogs/TextQuestionDialog.h"

#include "ui/dialogs/BaseDialog.h"

#include <QApplication>
#include <QInputDialog>

std::optional<QString> askTextInBaseDialog(const QString& title, const QString& label, const QString& text)
{
    BaseDialog dialog(QString(), QApplication::activeWindow());
    auto* input = new QInputDialog;
    input->setLabelText(label);
    input->setTextValue(text);
    dialog.setWindowTitle(title);
    dialog.setContentWidget(input, QStringLiteral(":/styles/common"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return input->textValue();
}
