#pragma once

#include "Vec3.h"

#include <QWizardPage>

#include <memory>

class CAssembly;
class CBoard;
class CProject;
class OgreForm;
class QDoubleSpinBox;
class QSlider;

namespace Ui
{
class CAlternativeProjectWizardPage3;
}

// The new-project wizard's first-boards page: boards placed one at a time into the project's
// first assembly, with size, position and thickness axis, in a small 3D preview of its own;
// accepting the page saves the project with its children. The project must be the model's
// current project (the project page makes it so, or this page while none is open).
class CAlternativeProjectWizardPage3 : public QWizardPage
{
    Q_OBJECT
public:
    explicit CAlternativeProjectWizardPage3(QWidget* parent = nullptr);
    ~CAlternativeProjectWizardPage3() override;

    // Refused, with a warning, while another project is open.
    bool setProject(CProject* project);
    void initializePage() override;
    bool validatePage() override;

public slots:
    void onAddBoardButton();
    void onLRbutton();
    void onTBbutton();
    void onBFbutton();
    void onTextureChanged(int index);

private:
    // Spin boxes and sliders in the order width, height, depth, left, bottom, front.
    enum Field
    {
        WidthField,
        HeightField,
        DepthField,
        LeftField,
        BottomField,
        FrontField,
        FieldCount
    };

    void connectFields();
    void onSpinBoxChanged(int field);
    void onSliderChanged(int field);
    void currentBoardChanged();
    void requestOrientation(int axis);
    void orientationChanged(int axis);
    void resetUiToValues(const geometry::Vec3& origin, const geometry::Vec3& size);
    void labelThicknessRow();
    void typedBox(geometry::Vec3& origin, geometry::Vec3& size) const;
    void tellPreview(int source, int action, const CBoard* board);
    static QString nextName(const QString& name);

    std::unique_ptr<Ui::CAlternativeProjectWizardPage3> m_ui;
    OgreForm* m_preview; // owned through the view container
    CProject* m_project = nullptr; // owned by the model
    CAssembly* m_assembly;          // owned by the page until it is put into the project
    std::unique_ptr<CAssembly> m_ownAssembly;
    CBoard* m_board; // owned by the assembly
    int m_orientation = 1;
    QDoubleSpinBox* m_spinBoxes[FieldCount];
    QSlider* m_sliders[FieldCount];
};
