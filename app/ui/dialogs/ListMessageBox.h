#pragma once

#include <QDialog>
#include <QStringList>

namespace Ui
{
class ListMessageBox;
}

// A message over a list of lines (such as the errors met while loading a project).
class ListMessageBox : public QDialog
{
    Q_OBJECT
public:
    ListMessageBox(const QString& title, const QString& message, const QStringList& lines,
                   QWidget* parent = nullptr);
    ~ListMessageBox() override;

private:
    Ui::ListMessageBox* m_ui;
};
