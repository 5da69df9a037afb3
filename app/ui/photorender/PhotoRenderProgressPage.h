#pragma once

#include <QPixmap>
#include <QWidget>

class IUserPrompt;
class ImageViewerWidget;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// The second page of the photo render dialog: a progress bar with Abort while a render runs,
// then the picture with its render time, Print, Save and the way back to the settings.
class PhotoRenderProgressPage : public QWidget
{
    Q_OBJECT

public:
    PhotoRenderProgressPage(QWidget* parent, IUserPrompt& prompt);

    static QSize baseSize() { return QSize(1174, 612); }
    // The name the picture is written under for a chosen name: ".png" is added unless it names
    // PNG or JPEG.
    static QString imageFileName(const QString& chosen);

    void displayRenderedImage(const QPixmap& pixmap);
    void setRenderingTime(const QString& text);
    void showBottomButtons(bool show);
    // Paints the shown picture on one page of the printer, scaled to fit.
    void printTo(QPrinter& printer) const;
    // Writes the shown picture; false, with a warning, when it could not be written.
    bool writeImage(const QString& fileName);

public slots:
    void onProgressValueChanged(int value);
    void onProgressRangeChanged(int minimum, int maximum);
    void abortRendering();
    void printImage();
    void saveImage();

signals:
    void renderAbortRequested();
    void adjustSettingsClicked();

public:
    // What every showing of the page does: the state in which a render is started.
    void prepare();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    QWidget* buildProgressPart();
    QWidget* buildResultPart();

    IUserPrompt& m_prompt;
    QStackedWidget* m_stackedWidget = nullptr;
    QLabel* m_renderingLabel = nullptr;
    QProgressBar* m_renderProgressBar = nullptr;
    QPushButton* m_abortRenderButton = nullptr;
    ImageViewerWidget* m_renderResultsLabel = nullptr;
    QLabel* m_renderingTimeLabel = nullptr;
    QPushButton* m_adjustRenderButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPixmap m_pixmap;
};
