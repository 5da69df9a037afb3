#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"

#include "Model/AttributeIdentifier.h"
#include "Model/FaceIdentifier.h"
#include "Model/HoleType.h"

#include "Vec3.h"

#include <QStringList>

#include <memory>

class CBoard;
class CContouring;
class CHole;
class FractionSpinBox;
class IEntity;
class IUserPrompt;
class QLabel;
class QLineEdit;
class QPushButton;
namespace Widgets {
class HolePreview;
} // namespace Widgets

// One form for one hole of a board face: a new hole or an existing one to edit, with its
// sizes, position, notes and a drawing of the face with its other holes. Every change is
// checked at once; OK saves the hole as one undo step, and only a position the board accepts
// reaches the model. Nothing in the program opens it; it is built for a caller that constructs
// it (HoleSetupDialog frames it).
class HoleSetupForm : public CAbstractForm
{
    Q_OBJECT
public:
    // A new hole. The undo count is not used: Cancel never undoes the user's own steps.
    HoleSetupForm(const FaceIdentifier& face, bool edge, HoleType type, QWidget* parent, int cancelUndoCount);
    // An existing hole to edit. Clone mode is not built: the flag is ignored.
    HoleSetupForm(const AttributeIdentifier& hole, bool edge, CHole* edited, HoleType type, QWidget* parent, bool clone,
                  int cancelUndoCount);
    ~HoleSetupForm() override;

    virtual bool isHoleEditor() const { return true; }
    HoleType holeType() const { return m_type; }

signals:
    void cancel();
    void ok();

public slots:
    void on_btnCancel();
    void on_btnOk();
    void on_btnContouring();
    bool validate();
    void onHole2DPositionDimensionsChanged();
    bool validateHolePosition(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions, double depth,
                              double diameter, QStringList& messages);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return true; }
    void EnterNotVierifiedState(std::list<std::string>& messages) override;
    void LeaveNotVierifiedState() override;
    void onBlinking(QColor* color) override;

private:
    void setUp();
    void buildWidgets();
    void setControlsValues();
    void set2DPreview();
    bool checkName(bool ask);
    void faceValues(geometry::Vec3& coordinates, geometry::Vec3& dimensions) const;
    std::unique_ptr<CHole> createUpdatedHole(const geometry::Vec3& coordinates, const geometry::Vec3& dimensions,
                                             double depth, double diameter) const;
    bool execute(ICommand* command);
    bool isEditing() const;
    CHole* editedHole() const;
    CBoard* board() const;
    IEntity* face() const;
    double thickness() const;
    IUserPrompt& prompt() const;

    FaceIdentifier m_face;
    AttributeIdentifier m_holeId;
    bool m_edge = false;
    HoleType m_type = eRoundHole;
    int m_faceIndex = -1;
    std::unique_ptr<CContouring> m_contouring;

    QLineEdit* m_name = nullptr;
    QLabel* m_heightLabel = nullptr;
    QLabel* m_widthLabel = nullptr;
    FractionSpinBox* m_height = nullptr;
    FractionSpinBox* m_width = nullptr;
    FractionSpinBox* m_depth = nullptr;
    FractionSpinBox* m_pointA = nullptr;
    FractionSpinBox* m_pointB = nullptr;
    Widgets::HolePreview* m_preview = nullptr;
    QLineEdit* m_notes = nullptr;
    QPushButton* m_contouringButton = nullptr;
    QLineEdit* m_contouringText = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
