#pragma once

#include "Model/ItemIdentifier.h"

#include <QPointer>
#include <QWidget>

class CAssembly;
class CBoard;
class IUserPrompt;
class QLabel;
class QVBoxLayout;

namespace CabinetBuilder {

class CWAPreviewLayoutWidget;
class CWAProducer;
class Param;

// The editor's 3D preview: the producer's last result, with the parts whose structure
// parameter is off hidden and the selected part highlighted, or a line of text while there is
// no result to show.
class CWACabinetPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    // Action on a part found by name.
    enum eActionTypes { Visibility = 0, Selection = 1 };

    // The producer and the prompt must outlive the widget.
    CWACabinetPreviewWidget(CWAProducer& producer, IUserPrompt& prompt, QWidget* parent = nullptr);

    CWAPreviewLayoutWidget* previewLayout() const { return m_previewLayout; }
    QLabel* messageLabel() const { return m_messageLabel; }

public slots:
    void onConfigurationProcessingCompleted(bool update);
    void onConfigurationProcessingFailed();
    void onConfigurationProcessingStarted();
    void onStructureParameterUpdated(CabinetBuilder::Param* param, int dataRole);
    void onBoardSelectionToggled(const QString& boardName);
    void onBoardSelectionToggled(const ItemIdentifier& identifier);

private:
    void init();
    void hidePreview();
    void setupPreview();
    void displayAssembly(bool update);
    void applyStructure();
    // Each true when such a part exists.
    bool updateBoard(const QString& groupName, const QString& partName, eActionTypes action, bool flag);
    bool updateBoardInAssembly(const QString& partName, eActionTypes action, bool flag);
    bool updateBoardInDoor(const QString& doorName, const QString& partName, eActionTypes action, bool flag);
    bool updateBoardInDrawer(const QString& drawerName, const QString& partName, eActionTypes action, bool flag);
    void applyToBoard(const CBoard& board, eActionTypes action, bool flag);

    CWAProducer& m_producer;
    IUserPrompt& m_prompt;
    CWAPreviewLayoutWidget* m_previewLayout = nullptr;
    QLabel* m_messageLabel = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QPointer<Param> m_lastSelectedParameter;
};

} // namespace CabinetBuilder
