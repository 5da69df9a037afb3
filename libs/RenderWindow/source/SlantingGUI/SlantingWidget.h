#pragma once

#include <OgreVector.h>

#include <QString>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class OgreSlantingEditor;
class Ui_SlantingWidgetUI;

// The window in which the user slants the side captured in the slanting editor: a horizontal
// and a vertical angle in degrees and three options, previewed live on the board and applied
// through the editor. It shows the angles of the board's current slant, measured on the
// board's slanted corners. A top-level window; the main window deletes it when the mode ends.
class SlantingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SlantingWidget(OgreSlantingEditor* editor);
    ~SlantingWidget() override;

    const Ui_SlantingWidgetUI& ui() const { return *mUi; }

    void generateNonslantedControlPoints();
    // Re-read from the board: coordinates, labels, Apply disabled.
    void onPointSelected();
    void updateCoordinates();
    void updateLabels();
    // The offsets for the angles in the fields, lengths across the captured side.
    void getOffsetsFromAngles(float& horizontal, float& vertical) const;
    // The side edge next to the captured one, from corner k - 1 to corner k.
    void getAnglesPoints(Ogre::Vector3& from, Ogre::Vector3& to, bool nonslanted) const;

public slots:
    void updateAnglesValues();
    void onArcSlantingStateChanged(int state);
    void onTrimEdgesStateChanged(int state);
    void onTrimSelEdgeInOpDirStateChanged(int state);
    void onResetClicked();
    void onApplyClicked();
    // Apply: enabled while what is shown differs from the stored slant and no angle field
    // refuses its text.
    void updateApplyEnableState();
    void updateSingleStepAmount(const QString& text);

signals:
    void onExitSlantingMode();

private:
    struct Shown
    {
        bool arc = false;
        bool trimEdges = false;
        bool trimOpposite = false;
        float horizontal = 0.0f;
        float vertical = 0.0f;
        bool operator==(const Shown& other) const;
    };

    Shown current() const;
    int capturedEdge() const;
    void showStoredSlant();
    void enableTrims();
    void connectForm();

    std::shared_ptr<Ui_SlantingWidgetUI> mUi;
    OgreSlantingEditor* mOwnerEditor;
    Shown mShown;
    std::array<std::vector<Ogre::Vector3>, 2> mNonslantedControlPoints;
};
