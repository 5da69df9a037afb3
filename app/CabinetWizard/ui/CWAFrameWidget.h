#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <QHash>

class IUserPrompt;
class QStackedWidget;

namespace CabinetBuilder {

class CWAEditorScreen;
class CWASelectionScreen;

// The cabinet wizard's window: the model selection screen and the editor screen, the model
// folders it lists and the import of further models into the user's add-ons folder.
class CWAFrameWidget : public BaseDialog
{
    Q_OBJECT
public:
    explicit CWAFrameWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void addConfigurationRoot(const QString& folder, bool removable);
    void loadConfiguration(const QString& path, bool removable);
    void importConfiguration(const QString& path, bool silent);
    void loadConfigurationByFileName(const QString& fileName, bool addons);

    CWASelectionScreen* selectionScreen() const { return m_selectionScreen; }
    CWAEditorScreen* editorScreen() const { return m_editorScreen; }
    QStackedWidget* stackedWidget() const { return m_stack; }

public slots:
    void onPreviewSelected(int id);
    void onImport();
    void onChangeTemplate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initScreens();
    bool copyModel(const QString& source, const QString& destination);
    void onRemoveFailed(const QString& path);

    IUserPrompt& m_prompt;
    QStackedWidget* m_stack;
    CWASelectionScreen* m_selectionScreen = nullptr;
    CWAEditorScreen* m_editorScreen = nullptr;
    QHash<QString, int> m_modelIndex;
};

} // namespace CabinetBuilder
