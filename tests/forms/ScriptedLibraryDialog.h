#pragma once

// The add-to-library dialog as a script: it answers as told and names the item it was shown
// with " kept" appended.

#include "Forms/IAddToLibraryDialog.h"

#include "Model/IEntity.h"

class ScriptedLibraryDialog : public IAddToLibraryDialog
{
public:
    ScriptedLibraryDialog(int answer, QString& shownName) : m_answer(answer), m_shownName(shownName) {}
    void setItem(IEntity* item) override { m_shownName = QString::fromStdString(item->getName()); }
    int exec() override { return m_answer; }
    QString getName() const override { return m_shownName + " kept"; }
    QString getNotes() const override { return "for later"; }
    QPixmap getPreview() const override { return QPixmap(); }

private:
    int m_answer;
    QString& m_shownName;
};
