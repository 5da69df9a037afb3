#pragma once

#include "BoardActionData.h"
#include "SlantingActionData.h"
#include "View.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace render {

class ContourPoint;
class IContourEditor;
class ISlantingEditor;
class OgreView;

// The widget that holds the views of one scene and fans every view-level command out to
// them, putting the selection into the state each mode needs. A preview layout leaves the
// selection alone and reaches its hidden views too. The layout owns its views.
class ViewLayout : public QWidget
{
    Q_OBJECT

public:
    ViewLayout(QWidget* parent, bool preview);
    ~ViewLayout() override;

    // The default: a grid of top, front, left and perspective views, each in a frame.
    virtual void initialize();
    virtual void configure();
    virtual void onExplodeModeToggled(bool on);
    virtual void onAbsoluteCoordSysChangedToggled(bool on);
    virtual void setViewLayout(int count);

    // The caller puts the view into the list.
    OgreView* createView(View::ViewType type, bool framed);
    // Between perspective and right on both sides only.
    void setView(int index, View::ViewType type);
    View::ViewType getViewType(int index) const;
    void setViewMode(Project* project);
    void setViewMode(Assembly* assembly);
    void setViewMode(Board* board);
    void resetViewMode();
    // The views share the scene's nodes: a view that leaves a view mode puts its target back in
    // place, also where another shown view still shows it. This puts the targets of the shown
    // views other than the leaving one back in their modes.
    void keepShownViewModes(const View* leaving);
    void onViewObjectDelete(Object* object);
    void updateAllViews();

    void enterAutoFitMode(bool on);
    void enterAutoAdjustMode(bool on);
    void enterSurfaceEditMode(bool on);
    void enterSlantEditMode(bool on, Board* board);
    void enterShrinkStretchMode(bool on);
    void enterSplitMode(bool on);
    void enterTapeMeasureMode(bool on);
    void enterShopDrawingMode(bool on) { mShopDrawingMode = on; }
    void enterExplodeMode(bool on);
    void showDimLinesInAllViews(bool on);
    void maximize(View* view, bool on);

    ISlantingEditor* getCurrentSlantingEditor() const;
    QWidget* getSlantingWidget() const;
    QWidget* getToolBar() const;
    bool checkIntersections(int index, const ContourPoint& point) const;
    void updateContourEditor();
    // The top-left view, the one that edits a board's outline.
    OgreView* firstOgreView() const;
    void setFractionalInfo(bool on);

    bool isPreview() const { return mPreview; }
    // A preview layout leaves the process-wide selection alone.
    void setPreview(bool preview) { mPreview = preview; }
    bool isExplodeMode() const { return mExplodeMode; }
    bool isShopDrawingMode() const { return mShopDrawingMode; }
    int autoFitStep() const { return mAutoFitStep; }
    void setAutoFitStep(int step) { mAutoFitStep = step; }
    const std::vector<View*>& views() const { return mViews; }
    int viewCount() const { return mViewCount; }
    Project* project() const { return mProject; }

public slots:
    // A shape command the model refused: the first view's contour editor takes the edits back.
    void onUndoContourChanged(std::vector<render::BoardActionData> listData, std::string error);

signals:
    // The first view's outline edits and slant steps, for the commands of the main view form.
    void contourChanged(std::vector<render::BoardActionData> listData);
    void slantingChanged(render::SlantingActionData data);

protected:
    void addView(View* view) { mViews.push_back(view); }
    // Deletes the views now; for a layout whose scene must go before the base destructor runs.
    void destroyViews();
    void setViewCount(int count) { mViewCount = count; }
    void setProject(Project* project) { mProject = project; }
    // The first view when it shows the render project in project mode, else null.
    OgreView* firstViewOnTheProject() const;

private:
    template <class Call>
    void forEachView(Call call);
    template <class Call>
    void forShownViews(Call call);
    // Puts the selection into a mode's state; nothing in previews or without a selection.
    void prepareSelection(View::ViewMode mode, bool multiSelection, int buffer, int filter);
    static QWidget* shownWidget(View* view, const QWidget* layout);

    bool mExplodeMode = false;
    bool mShopDrawingMode = false;
    int mAutoFitStep = 0;
    std::vector<View*> mViews;
    int mViewCount = 0;
    Project* mProject = nullptr;
    std::optional<int> mSavedSelectionFilter;
    bool mPreview;
};

} // namespace render
